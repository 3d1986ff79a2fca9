#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "convert/convert_status.h"
#include "convert/ffmpeg_support.h"

namespace orvane {

// The encoder's sample format, and so the one a DecodedSource gives.
inline constexpr AVSampleFormat kConvertedSampleFormat = AV_SAMPLE_FMT_FLTP;

// A source's audio as the encoder takes it: decoded, mixed down to stereo (a mono source stays
// mono) and resampled to 44.1 kHz planar floats. Damaged packets are skipped and counted. Used
// by one thread.
class DecodedSource {
public:
    // `log` must outlive this; `cancel` is read between packets.
    DecodedSource(const QString& path, const FfmpegErrorLog& log, const std::atomic<bool>& cancel);
    ~DecodedSource();
    DecodedSource(const DecodedSource&) = delete;
    DecodedSource& operator=(const DecodedSource&) = delete;

    // Opens the file and its audio stream's decoder. Undecodable when it is not audio FFmpeg
    // reads.
    ConvertStatus Open();

    // REQUIRES: Open succeeded.
    const AVFormatContext& Input() const { return *input_; }
    int AudioStream() const { return audioStream_; }
    int Channels() const { return channels_; }  // 1 or 2
    // The play time the source's header gives, in milliseconds; -1 when it gives none or only
    // an estimate from its bit rate.
    qint64 DeclaredMs() const;

    // Takes `count` samples a channel, one plane of floats each; it may change them. A failure
    // ends the decoding with it.
    using Sink = std::function<ConvertStatus(float* const* planes, int count)>;
    // Decodes the whole source once, in order, into `sink`. Undecodable when nothing could be
    // decoded or more packets were damaged than not; Cancelled when `cancel` was found set.
    // REQUIRES: Open succeeded.
    ConvertStatus DecodeInto(const Sink& sink);

    // Samples a channel handed to the sink.
    qint64 Samples() const { return samples_; }
    int DamagedPackets() const { return damagedPackets_; }

private:
    class SampleBuffer;

    ConvertStatus Decode(const AVPacket* packet, const Sink& sink);
    ConvertStatus Resample(const AVFrame* frame, const Sink& sink);
    bool ResamplerTakes(const AVFrame& frame) const;
    ConvertStatus SetUpResampler(const AVFrame& frame);
    void Damaged(int error);
    ConvertStatus Undecodable(int error) const;

    const QString& path_;
    const FfmpegErrorLog& log_;
    const std::atomic<bool>& cancel_;
    InputFormat input_;
    int audioStream_ = -1;
    CodecContext decoder_;
    int channels_ = 2;
    AVChannelLayout layout_{};  // the output's
    Resampler resampler_;
    AVChannelLayout resamplerFrameLayout_{};
    int resamplerFormat_ = -1;
    int resamplerRate_ = 0;
    std::unique_ptr<SampleBuffer> buffer_;
    Frame decoded_;
    Packet packet_;
    qint64 samples_ = 0;
    int packetsSent_ = 0;
    int damagedPackets_ = 0;
    int framesDecoded_ = 0;
    int lastDecodeError_ = 0;
};

}  // namespace orvane
