#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
}

#include <QString>
#include <memory>

namespace orvane {

// Owners of FFmpeg's objects, each freed by its own call.
struct InputFormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct OutputFormatFreer {
    void operator()(AVFormatContext* context) const { avformat_free_context(context); }
};
struct CodecContextFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ResamplerFreer {
    void operator()(SwrContext* context) const { swr_free(&context); }
};
struct AudioFifoFreer {
    void operator()(AVAudioFifo* fifo) const { av_audio_fifo_free(fifo); }
};
using InputFormat = std::unique_ptr<AVFormatContext, InputFormatCloser>;
using OutputFormat = std::unique_ptr<AVFormatContext, OutputFormatFreer>;
using CodecContext = std::unique_ptr<AVCodecContext, CodecContextFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;
using Resampler = std::unique_ptr<SwrContext, ResamplerFreer>;
using AudioFifo = std::unique_ptr<AVAudioFifo, AudioFifoFreer>;

// FFmpeg's text for an error code, e.g. "Invalid data found when processing input".
QString FfmpegErrorText(int error);

// While one lives, the error messages FFmpeg logs on this thread are kept instead of printed,
// so that a failure can name the decoder's own reason. Messages on other threads, and lesser
// ones, go on as before.
class FfmpegErrorLog {
public:
    FfmpegErrorLog();
    ~FfmpegErrorLog();
    FfmpegErrorLog(const FfmpegErrorLog&) = delete;
    FfmpegErrorLog& operator=(const FfmpegErrorLog&) = delete;

    // FFmpeg's text for `error`, followed by the last message logged, in brackets, when there
    // is one that says more: "Invalid argument (Failed to read frame size: ...)".
    QString Reason(int error) const;

private:
    QString last_;
    QString* outer_;
};

}  // namespace orvane
