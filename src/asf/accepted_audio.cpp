#include "asf/accepted_audio.h"

#include <QStringList>

#include "asf/asf_meta.h"
#include "platform/leading_number.h"

namespace orvane {

namespace {

constexpr double kWindowsMediaAudio2 = 353;

}  // namespace

bool IsAcceptedAudio(const ASFMeta& meta) {
    if (meta.fstate != 1) {
        return false;
    }
    QStringList prms;
    if (meta.RetvParamsByName(QStringLiteral("StreamType"), prms) != 1 ||
        prms[1] != QStringLiteral("Audio")) {
        return false;
    }
    return meta.RetvParamsByName(QStringLiteral("FormatTag"), prms) > 0 &&
           LeadingNumber(prms[1]) == kWindowsMediaAudio2;
}

}  // namespace orvane
