#include "asf/accepted_audio.h"

#include "asf/asf_meta.h"
#include "asf/property_matches.h"
#include "platform/leading_number.h"

namespace orvane {

namespace {

constexpr double kWindowsMediaAudio2 = 353;

}  // namespace

bool IsAcceptedAudio(const ASFMeta& meta) {
    if (meta.fstate != 1) {
        return false;
    }
    const PropertyMatches streams = FindPropertyMatches(meta, "streamtype");
    if (streams.count != 1 || streams.first != QStringLiteral("Audio")) {
        return false;
    }
    const std::optional<QString> format = FirstPropertyMatch(meta, {"formattag"});
    return format && LeadingNumber(*format) == kWindowsMediaAudio2;
}

}  // namespace orvane
