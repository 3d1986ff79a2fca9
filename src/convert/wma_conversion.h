#pragma once

#include <QString>
#include <atomic>

#include "convert/convert_status.h"

namespace orvane {

inline constexpr int kMinimumBitrateKbps = 64;
inline constexpr int kMaximumBitrateKbps = 192;
inline constexpr int kDefaultBitrateKbps = 128;

struct ConversionOptions {
    // Kilobits per second; a value outside 64 to 192 is taken as the nearer bound.
    int bitrateKbps = kDefaultBitrateKbps;
};

// Decodes the audio of `source` (any file FFmpeg reads; its best audio stream) and writes it
// to `target` as Windows Media Audio 2 (WMA 9, format tag 353) in an ASF file with that one
// stream: 44.1 kHz, mono for a mono source, otherwise stereo (more channels are mixed down),
// at the options' bit rate. The source's title, artist, album, album artist, genre, year,
// track number, copyright and cover picture go into the header as WithAsfTags places them; no
// other stream is kept. Ok only once the file is complete, flushed to the device and accepted
// by the import's reader (IsAcceptedAudio).
// Damaged packets are skipped; a source with no decodable audio, or more damaged packets than
// good ones, is Undecodable. `target` must not exist (it is never replaced); its folder must.
// On any failure, and when `cancel` is found set (it is read between packets), the target is
// removed. Conversions may run at the same time on different threads.
ConvertStatus ConvertToWma(const QString& source, const QString& target,
                           const ConversionOptions& options, const std::atomic<bool>& cancel);

}  // namespace orvane
