#pragma once

#include <QString>

#include "convert/convert_status.h"
#include "convert/ffmpeg_support.h"

namespace orvane {

// A source file opened for its audio: FFmpeg's reader, its best audio stream (every other
// stream discarded) and that stream's decoder.
struct AudioSource {
    InputFormat input;
    int audioStream = -1;
    const AVCodec* codec = nullptr;
};

// Opens the file at `path` (a plain path; the file alone is read, never the network or other
// files a playlist names) and finds its best audio stream. Undecodable, with the reader's
// reason as `log` caught it, when it is not audio FFmpeg reads.
ConvertStatus OpenAudioSource(const QString& path, const FfmpegErrorLog& log, AudioSource& source);

}  // namespace orvane
