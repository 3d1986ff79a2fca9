#pragma once

#include <QString>

#include "convert/wma_conversion.h"

namespace orvane {

class Settings;

// What imports keep in "settings.ini", beside the window's eight keys: the conversions' bit
// rate ("ConvertBitrate", in kbit/s), the folder last synchronized with ("SyncFolder"),
// whether conversions apply a source's ReplayGain ("ConvertReplayGain", 1 or 0) and whether
// music other than the phone's WMA is converted at all ("ConvertOther", 1 or 0).
struct ImportSettings {
    int bitrateKbps = kDefaultBitrateKbps;
    QString syncFolder;
    bool replayGain = true;
    bool convertOther = true;

    // Reads the four keys, in that order. A bit rate that is missing or no number reads as the
    // default, one outside 64 to 192 as the nearer bound. The folder is taken as stored: like
    // every value, a comma cuts it short. ReplayGain and conversion are off only for "0".
    static ImportSettings Read(Settings& settings);
    // The same, without adding the keys to the items the store will save.
    static ImportSettings Peek(const Settings& settings);
    void Write(Settings& settings) const;

    ConversionOptions Conversion() const { return {bitrateKbps, replayGain}; }
};

}  // namespace orvane
