#pragma once

#include <cstdint>  // before FFmpeg's headers, which want its constant macros in C++

extern "C" {
#include <libavcodec/codec_id.h>
}

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace orvane::test {

// Audio files made with FFmpeg's own encoders and muxers, so that tests and benchmarks need no
// sample files: a sine or square tone, tags, and a cover picture where the format keeps one.

// Whether this FFmpeg has the encoder (e.g. "libmp3lame", "libvorbis").
bool HasEncoder(const char* name);

struct AudioFileSpec {
    const char* encoder = "libmp3lame";
    const char* muxer = "mp3";  // "mp3", "flac", "ogg", "ipod" (.m4a), "adts" (.aac), "wav"
    int channels = 2;
    int sampleRate = 44100;
    double seconds = 1.5;
    int bitrate = 0;         // the encoder's default when 0
    double amplitude = 0.4;  // of the tone's peak, 1 being full scale
    bool square = false;     // a square wave rather than a sine
    // Written as the container's tags under FFmpeg's generic names ("title", "album_artist").
    QList<std::pair<QByteArray, QByteArray>> tags;
    // A JPEG or PNG image: an attached picture, or in Ogg a METADATA_BLOCK_PICTURE comment.
    QByteArray cover;
};

// Writes the file at `path` and returns the samples a channel it was given to encode. Throws
// std::runtime_error saying why it could not.
qint64 WriteAudioFile(const QString& path, const AudioFileSpec& spec);

// A JPEG or PNG image of `width` x `height`: a smooth gradient, or with `noise`, random pixels
// that compress badly. Throws std::runtime_error when it cannot be encoded.
QByteArray MakeJpeg(int width, int height, bool noise = false);
QByteArray MakePng(int width, int height, bool noise = false);

// What FFmpeg itself makes of a file: its streams and the audio it decodes from them.
struct Playback {
    int streams = 0;
    AVCodecID codec = AV_CODEC_ID_NONE;
    int sampleRate = 0;
    int channels = 0;
    qint64 samples = 0;
    int decodeErrors = 0;
    float peak = 0;          // of every sample, 1 being full scale
    qint64 atFullScale = 0;  // samples that reach full scale as 16-bit samples: clipped ones
};

Playback Play(const QString& path);

}  // namespace orvane::test
