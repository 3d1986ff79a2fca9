/*
 * Reads a file's tags by opening its audio source and skipping the cover; the tags are assigned
 * after the opening succeeded, and no decoder is set up.
 */
#include "convert/audio_source.h"
#include "convert/ffmpeg_conversion.h"
#include "convert/ffmpeg_support.h"
#include "convert/source_tags.h"

namespace orvane::ffmpeg {

ConvertStatus ReadConvertibleTags(const QString& path, AudioTags& tags) {
    const FfmpegErrorLog log;
    AudioSource source;
    if (ConvertStatus opened = OpenAudioSource(path, log, source); !opened.ok()) {
        return opened;
    }
    tags = ReadSourceTags(*source.input, source.audioStream, CoverRead::No);
    return {};
}

}  // namespace orvane::ffmpeg
