#pragma once

#include <QString>

#include "convert/wma_conversion.h"

namespace orvane {

class Settings;

// What imports keep in "settings.ini", beside the window's eight keys: the conversions' bit
// rate ("ConvertBitrate", in kbit/s), the folder last synchronized with ("SyncFolder") and
// whether conversions apply a source's ReplayGain ("ConvertReplayGain", 1 or 0).
struct ImportSettings {
    int bitrateKbps = kDefaultBitrateKbps;
    QString syncFolder;
    bool replayGain = true;

    // Reads the three keys, in that order. A bit rate that is missing or no number reads as the
    // default, one outside 64 to 192 as the nearer bound. The folder is taken as stored: like
    // every value, a comma cuts it short. ReplayGain is off only for "0".
    static ImportSettings Read(Settings& settings);
    // The same, without adding the keys to the items the store will save.
    static ImportSettings Peek(const Settings& settings);
    void Write(Settings& settings) const;

    ConversionOptions Conversion() const { return {bitrateKbps, replayGain}; }
};

}  // namespace orvane
