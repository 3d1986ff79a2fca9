/*
 * Decides from the properties of a parsed ASF header whether a file is playable audio, and words
 * the reason when it is not. The checks go from header to stream count, stream type and format
 * tag, and the first that fails supplies the reason. The yes-or-no form is the negation of that
 * answer, so the two cannot disagree.
 */
#include "asf/accepted_audio.h"

#include "asf/asf_meta.h"
#include "asf/asf_texts.h"
#include "asf/property_matches.h"
#include "platform/leading_number.h"

namespace orvane {

namespace {

// 0x161 in hexadecimal, between the 0x160 and 0x162 named below.
constexpr double kWindowsMediaAudio2 = 353;

// The Windows Media formats the phone does not play, by their format tag.
QString FormatName(double formatTag) {
    switch (static_cast<qint64>(formatTag)) {
        case 0x160:
            return texts::kFormatWma1;
        case 0x162:
            return texts::kFormatWmaPro;
        case 0x163:
            return texts::kFormatWmaLossless;
        case 0x00A:
            return texts::kFormatWmaVoice;
        default:
            // Keeps the low 16 bits and pads to four hex digits: tag 85 is shown as 0055.
            return texts::kFormatOther.arg(static_cast<qint64>(formatTag) & 0xFFFF, 4, 16,
                                           QLatin1Char('0'));
    }
}

}  // namespace

bool IsAcceptedAudio(const ASFMeta& meta) {
    return !WhyNotAcceptedAudio(meta);
}

std::optional<QString> WhyNotAcceptedAudio(const ASFMeta& meta) {
    if (meta.fstate != 1) {
        return texts::kNoWindowsMediaHeader;
    }
    const PropertyMatches streams = FindPropertyMatches(meta, "streamtype");
    // No stream at all is refused here too, with the count in the reason.
    if (streams.count != 1) {
        return texts::kStreamCount.forCount(streams.count);
    }
    if (streams.first != QStringLiteral("Audio")) {
        return texts::kStreamNotAudio;
    }
    const std::optional<QString> format = FirstPropertyMatch(meta, {"formattag"});
    if (!format) {
        return texts::kNoAudioFormat;
    }
    const double tag = LeadingNumber(*format);
    if (tag == kWindowsMediaAudio2) {
        return std::nullopt;
    }
    return texts::kAudioFormatIs.arg(FormatName(tag));
}

}  // namespace orvane
