/*
 * Translates four text items of the settings store into typed import options and back. Both ways
 * of loading hand their raw texts to FromTexts, so a given text yields the same values whichever
 * way it was fetched.
 */
#include "import/import_settings.h"

#include <algorithm>

#include "platform/leading_number.h"
#include "platform/numbers.h"
#include "settings/settings.h"

namespace orvane {

namespace {

const QString kBitrateKey = QStringLiteral("ConvertBitrate");
const QString kSyncFolderKey = QStringLiteral("SyncFolder");
const QString kReplayGainKey = QStringLiteral("ConvertReplayGain");
const QString kConvertOtherKey = QStringLiteral("ConvertOther");

// Rounding comes before the zero test, so "0.4" becomes 0 and gives the default, while "20" is
// raised to 64 and "500" lowered to 192.
int BitrateOf(const QString& text) {
    const double kbps = RoundHalfEven(LeadingNumber(text));
    if (kbps == 0) {
        return kDefaultBitrateKbps;
    }
    // Clamped while still a double: casting a value outside the range of int would be undefined.
    return static_cast<int>(
        std::clamp(kbps, double{kMinimumBitrateKbps}, double{kMaximumBitrateKbps}));
}

ImportSettings FromTexts(const QString& bitrate, const QString& syncFolder,
                         const QString& replayGain, const QString& convertOther) {
    ImportSettings values;
    values.bitrateKbps = BitrateOf(bitrate);
    values.syncFolder = syncFolder;
    // A blank or missing text counts as on; " 0 " is off once trimmed, but "00" stays on.
    values.replayGain = replayGain.trimmed() != u'0';
    values.convertOther = convertOther.trimmed() != u'0';
    return values;
}

}  // namespace

ImportSettings ImportSettings::Read(Settings& settings) {
    // Separate statements fix the order of the GetItem calls; as arguments of one call their order
    // would be unspecified.
    const QString bitrate = settings.GetItem(kBitrateKey);
    const QString syncFolder = settings.GetItem(kSyncFolderKey);
    const QString replayGain = settings.GetItem(kReplayGainKey);
    return FromTexts(bitrate, syncFolder, replayGain, settings.GetItem(kConvertOtherKey));
}

ImportSettings ImportSettings::Peek(const Settings& settings) {
    return FromTexts(settings.PeekItem(kBitrateKey), settings.PeekItem(kSyncFolderKey),
                     settings.PeekItem(kReplayGainKey), settings.PeekItem(kConvertOtherKey));
}

void ImportSettings::Write(Settings& settings) const {
    settings.SetItem(kBitrateKey, QString::number(bitrateKbps));
    settings.SetItem(kSyncFolderKey, syncFolder);
    settings.SetItem(kReplayGainKey, replayGain ? QStringLiteral("1") : QStringLiteral("0"));
    settings.SetItem(kConvertOtherKey, convertOther ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace orvane
