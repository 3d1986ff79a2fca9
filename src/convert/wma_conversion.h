#pragma once

#include <QString>
#include <atomic>
#include <cmath>

#include "convert/convert_status.h"
#include "platform/file_system.h"

namespace orvane {

inline constexpr int kMinimumBitrateKbps = 64;
inline constexpr int kMaximumBitrateKbps = 192;
inline constexpr int kDefaultBitrateKbps = 128;

inline constexpr int kConvertedSampleRate = 44100;

struct ConversionOptions {
    // Kilobits per second for a stereo file, half of it for a mono one; a value outside 64 to
    // 192 is taken as the nearer bound.
    int bitrateKbps = kDefaultBitrateKbps;
    // Whether a source's track ReplayGain (REPLAYGAIN_TRACK_GAIN) sets its loudness.
    bool replayGain = true;
};

// What a conversion made of its source's audio.
struct ConvertedAudio {
    // Samples of the source's audio at 44.1 kHz, as decoded: the encoder's padding not counted.
    qint64 samples = 0;
    // Packets the decoder refused, skipped.
    int damagedPackets = 0;
    // The play time the source's header gives; -1 when it gives none, or only an estimate.
    qint64 declaredMs = -1;

    qint32 DurationMs() const {
        return static_cast<qint32>(std::llround(samples * 1000.0 / kConvertedSampleRate));
    }
    // The declared time that could not be decoded; 0 below half a second, which the
    // encoders' own padding and delay never reach.
    qint64 MissingMs() const {
        const qint64 missing = declaredMs - DurationMs();
        return missing >= 500 ? missing : 0;
    }
    bool Damaged() const { return damagedPackets > 0 || MissingMs() > 0; }
};

// Where ConvertToWma writes `target` until it is complete: beside it, under a name that no
// import or check takes for a song.
inline QString ConversionTemporaryPath(const QString& target) {
    return target + QStringLiteral(".part");
}

// Decodes the audio of `source` (any file FFmpeg reads; its best audio stream) and writes it
// to `target` as Windows Media Audio 2 (WMA 9, format tag 353) in an ASF file with that one
// stream: 44.1 kHz, mono for a mono source, otherwise stereo (more channels are mixed down),
// at the options' bit rate. Its loudness is the source's, or with the options' replayGain the
// track gain the source's tags give, lowered where needed so that the decoded file never
// reaches full scale: the encoder's output peaks higher than its input. The source's title, artist,
// album, album artist, genre, year, track number, copyright and cover picture go into the header as
// WithAsfTags places them; no other stream is kept. The file is written through `files` at
// ConversionTemporaryPath(target) and renamed to `target` only once it is complete, flushed to the
// device and accepted by the import's reader (IsAcceptedAudio): a stop at any moment leaves no
// song-shaped file. Ok once it is there. Damaged packets are skipped; a source with no decodable
// audio, or more damaged packets than good ones, is Undecodable. When the file is made and
// `converted` is given, it receives what the conversion made of the source. `target` must not
// exist (it is never replaced); its folder must. On any failure, and when `cancel` is found set
// (it is read between packets), the temporary file is removed. Conversions may run at the same
// time on different threads.
ConvertStatus ConvertToWma(FileSystem& files, const QString& source, const QString& target,
                           const ConversionOptions& options, const std::atomic<bool>& cancel,
                           ConvertedAudio* converted = nullptr);

}  // namespace orvane
