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

int BitrateOf(const QString& text) {
    const double kbps = RoundHalfEven(LeadingNumber(text));
    if (kbps == 0) {
        return kDefaultBitrateKbps;
    }
    return static_cast<int>(
        std::clamp(kbps, double{kMinimumBitrateKbps}, double{kMaximumBitrateKbps}));
}

ImportSettings FromTexts(const QString& bitrate, const QString& syncFolder,
                         const QString& replayGain) {
    ImportSettings values;
    values.bitrateKbps = BitrateOf(bitrate);
    values.syncFolder = syncFolder;
    values.replayGain = replayGain.trimmed() != u'0';
    return values;
}

}  // namespace

ImportSettings ImportSettings::Read(Settings& settings) {
    const QString bitrate = settings.GetItem(kBitrateKey);
    const QString syncFolder = settings.GetItem(kSyncFolderKey);
    return FromTexts(bitrate, syncFolder, settings.GetItem(kReplayGainKey));
}

ImportSettings ImportSettings::Peek(const Settings& settings) {
    return FromTexts(settings.PeekItem(kBitrateKey), settings.PeekItem(kSyncFolderKey),
                     settings.PeekItem(kReplayGainKey));
}

void ImportSettings::Write(Settings& settings) const {
    settings.SetItem(kBitrateKey, QString::number(bitrateKbps));
    settings.SetItem(kSyncFolderKey, syncFolder);
    settings.SetItem(kReplayGainKey, replayGain ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace orvane
