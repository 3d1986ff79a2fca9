/*
 * Opens a media file with FFmpeg and picks the stream to decode. The reader passes to the caller's
 * source as soon as it is open, so it is also released there when a later step fails.
 */
#include "convert/audio_source.h"

#include <QFile>

#include "convert/convert_texts.h"

namespace orvane {

ConvertStatus OpenAudioSource(const QString& path, const FfmpegErrorLog& log, AudioSource& source) {
    AVDictionary* options = nullptr;
    // A playlist-like source must not send FFmpeg to the network or other files' readers.
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* input = nullptr;
    // The "file:" prefix keeps a path with a colon, such as "a:b.mp3", from being read as a
    // protocol name.
    const int opened = avformat_open_input(
        &input, QFile::encodeName(QStringLiteral("file:") + path).constData(), nullptr, &options);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    av_dict_free(&options);
    if (opened < 0) {
        return ConvertStatus::Failure(ConvertStatus::Code::Undecodable,
                                      texts::kNotAudio.arg(path, log.Reason(opened)));
    }
    source.input.reset(input);
    int found = avformat_find_stream_info(input, nullptr);
    if (found >= 0) {
        found = av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, &source.codec, 0);
    }
    if (found == AVERROR_STREAM_NOT_FOUND) {
        return ConvertStatus::Failure(ConvertStatus::Code::Undecodable, texts::kNoAudio.arg(path));
    }
    if (found < 0) {
        return ConvertStatus::Failure(ConvertStatus::Code::Undecodable,
                                      texts::kCouldNotDecode.arg(path, log.Reason(found)));
    }
    source.audioStream = found;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        // The demuxer may then skip packets of covers, video and other tracks.
        if (static_cast<int>(i) != found) {
            input->streams[i]->discard = AVDISCARD_ALL;
        }
    }
    return {};
}

}  // namespace orvane
