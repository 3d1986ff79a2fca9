/*
 * Decodes a file's audio and hands it to a sink as float samples at one fixed rate, in mono or
 * stereo. Open() must succeed first, as it creates the reader, decoder and output layout the rest
 * relies on. DecodeInto() then drives the work: packets go through Decode(), and the frames they
 * give through Resample() to the sink. At the end the decoder is drained before the resampler,
 * because its last frames still have to pass through it. A failure from the sink travels back up
 * the same way and stops the loop.
 */
#include "convert/decoded_source.h"

#include <algorithm>

#include "convert/audio_source.h"
#include "convert/convert_texts.h"
#include "convert/wma_conversion.h"

namespace orvane {

// Planar sample buffers for the resampler's output, grown as needed.
class DecodedSource::SampleBuffer {
public:
    ~SampleBuffer() { Free(); }

    // False when out of memory.
    bool Reserve(int channels, int samples) {
        // Capacity is compared by samples alone, which holds because the channel count is set once
        // in Open(), before any buffer is made.
        if (samples <= capacity_) {
            return true;
        }
        // The old samples are not copied over: each conversion fills the buffer afresh.
        Free();
        if (av_samples_alloc_array_and_samples(&data_, nullptr, channels, samples,
                                               kConvertedSampleFormat, 0) < 0) {
            return false;
        }
        capacity_ = samples;
        return true;
    }
    uint8_t** data() const { return data_; }

private:
    void Free() {
        if (data_ != nullptr) {
            // One block holds the samples of all channels and starts at the first plane; the array
            // of plane pointers is a second allocation.
            av_freep(&data_[0]);
            av_freep(&data_);
        }
        capacity_ = 0;
    }

    uint8_t** data_ = nullptr;
    int capacity_ = 0;
};

DecodedSource::DecodedSource(const QString& path, const FfmpegErrorLog& log,
                             const std::atomic<bool>& cancel)
    : path_(path), log_(log), cancel_(cancel), buffer_(std::make_unique<SampleBuffer>()) {}

DecodedSource::~DecodedSource() {
    av_channel_layout_uninit(&layout_);
    av_channel_layout_uninit(&resamplerFrameLayout_);
}

ConvertStatus DecodedSource::Open() {
    AudioSource source;
    if (ConvertStatus opened = OpenAudioSource(path_, log_, source); !opened.ok()) {
        return opened;
    }
    input_ = std::move(source.input);
    audioStream_ = source.audioStream;
    decoder_.reset(avcodec_alloc_context3(source.codec));
    decoded_.reset(av_frame_alloc());
    packet_.reset(av_packet_alloc());
    if (!decoder_ || !decoded_ || !packet_) {
        return Undecodable(AVERROR(ENOMEM));
    }
    const AVStream& stream = *input_->streams[audioStream_];
    int ready = avcodec_parameters_to_context(decoder_.get(), stream.codecpar);
    // The batch runs one conversion per core already.
    decoder_->thread_count = 1;
    // Tells the decoder the unit of the packets' timestamps. Like the thread count, it is set
    // before the decoder is opened.
    decoder_->pkt_timebase = stream.time_base;
    if (ready >= 0) {
        ready = avcodec_open2(decoder_.get(), source.codec, nullptr);
    }
    if (ready < 0) {
        return Undecodable(ready);
    }
    // Mono stays mono; any other count, such as 6 for 5.1 sound, is mixed to stereo.
    channels_ = decoder_->ch_layout.nb_channels == 1 ? 1 : 2;
    av_channel_layout_default(&layout_, channels_);
    return {};
}

// The length the file states, in milliseconds, or -1 when it is unknown or merely estimated from
// the bit rate. FFmpeg counts in microseconds, so 2500000 gives 2500.
qint64 DecodedSource::DeclaredMs() const {
    if (input_->duration == AV_NOPTS_VALUE || input_->duration <= 0 ||
        input_->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE) {
        return -1;
    }
    return av_rescale(input_->duration, 1000, AV_TIME_BASE);
}

ConvertStatus DecodedSource::DecodeInto(const Sink& sink) {
    for (;;) {
        if (cancel_.load(std::memory_order_relaxed)) {
            return ConvertStatus::Failure(ConvertStatus::Code::Cancelled,
                                          texts::kConversionCancelled.arg(path_));
        }
        const int read = av_read_frame(input_.get(), packet_.get());
        if (read == AVERROR_EOF) {
            break;
        }
        if (read < 0) {
            return Undecodable(read);
        }
        ConvertStatus status;
        if (packet_->stream_index == audioStream_) {
            status = Decode(packet_.get(), sink);
        }
        // Comes before the status check, so the packet's data is released when decoding failed
        // too.
        av_packet_unref(packet_.get());
        if (!status.ok()) {
            return status;
        }
    }
    ConvertStatus status = Decode(nullptr, sink);
    // Some damage is tolerated: with 10 packets sent, 5 damaged still pass and 6 fail. Without a
    // single decoded frame the source fails in any case.
    if (status.ok() && (framesDecoded_ == 0 || damagedPackets_ * 2 > packetsSent_)) {
        status = lastDecodeError_ == 0 ? ConvertStatus::Failure(ConvertStatus::Code::Undecodable,
                                                                texts::kNoAudio.arg(path_))
                                       : Undecodable(lastDecodeError_);
    }
    if (status.ok()) {
        status = Resample(nullptr, sink);
    }
    return status;
}

// Sends one packet (nothing: the end) to the decoder and takes every frame it gives. A packet
// the decoder refuses is counted as damaged and skipped.
ConvertStatus DecodedSource::Decode(const AVPacket* packet, const Sink& sink) {
    if (packet != nullptr) {
        ++packetsSent_;
    }
    if (const int sent = avcodec_send_packet(decoder_.get(), packet); sent < 0) {
        // A refused end marker is no damaged packet and is not counted.
        if (packet != nullptr) {
            Damaged(sent);
        }
        return {};
    }
    for (;;) {
        const int received = avcodec_receive_frame(decoder_.get(), decoded_.get());
        // EAGAIN means the decoder wants another packet, EOF that it is fully drained; neither is
        // an error.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
            return {};
        }
        if (received < 0) {
            Damaged(received);
            return {};
        }
        ++framesDecoded_;
        const ConvertStatus status = Resample(decoded_.get(), sink);
        av_frame_unref(decoded_.get());
        if (!status.ok()) {
            return status;
        }
    }
}

void DecodedSource::Damaged(int error) {
    ++damagedPackets_;
    lastDecodeError_ = error;
}

// Resamples one decoded frame (nothing: what the resampler still holds) into the sink. A frame
// whose layout, format or rate differs from the one before gets a new resampler.
ConvertStatus DecodedSource::Resample(const AVFrame* frame, const Sink& sink) {
    if (frame != nullptr && !ResamplerTakes(*frame)) {
        // Samples still held in the old resampler go out first, or they would be lost at the
        // change of format. The nested call passes no frame, so it cannot recurse further.
        ConvertStatus status = Resample(nullptr, sink);
        if (status.ok()) {
            status = SetUpResampler(*frame);
        }
        if (!status.ok()) {
            return status;
        }
    }
    // Reached without a resampler when there is nothing to flush, as before the very first frame.
    if (!resampler_) {
        return {};
    }
    const int in = frame != nullptr ? frame->nb_samples : 0;
    // An upper bound that includes samples held from earlier calls; swr_convert may give fewer.
    const int capacity = swr_get_out_samples(resampler_.get(), in);
    if (capacity < 0) {
        return Undecodable(capacity);
    }
    // At least one sample is reserved, so the buffer's planes exist even when the bound is 0.
    if (!buffer_->Reserve(channels_, std::max(capacity, 1))) {
        return Undecodable(AVERROR(ENOMEM));
    }
    const int out = swr_convert(
        resampler_.get(), buffer_->data(), capacity,
        frame != nullptr ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, in);
    if (out < 0) {
        return Undecodable(out);
    }
    if (out == 0) {
        return {};
    }
    // Counts samples per channel at the output rate, so a stereo pair adds one.
    samples_ += out;
    return sink(reinterpret_cast<float* const*>(buffer_->data()), out);
}

bool DecodedSource::ResamplerTakes(const AVFrame& frame) const {
    return resampler_ && frame.format == resamplerFormat_ && frame.sample_rate == resamplerRate_ &&
           av_channel_layout_compare(&frame.ch_layout, &resamplerFrameLayout_) == 0;
}

// Records the frame's own layout, not the one substituted below, because ResamplerTakes() compares
// later frames with it. Storing the substitute would make each frame without named channels look
// like a change.
ConvertStatus DecodedSource::SetUpResampler(const AVFrame& frame) {
    av_channel_layout_uninit(&resamplerFrameLayout_);
    av_channel_layout_copy(&resamplerFrameLayout_, &frame.ch_layout);
    resamplerFormat_ = frame.format;
    resamplerRate_ = frame.sample_rate;
    // A layout that names no channels (raw PCM, some WAV files) is taken as the usual one for
    // its channel count.
    AVChannelLayout in{};
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&in, frame.ch_layout.nb_channels);
    } else {
        av_channel_layout_copy(&in, &frame.ch_layout);
    }
    SwrContext* resampler = nullptr;
    int made = swr_alloc_set_opts2(
        &resampler, &layout_, kConvertedSampleFormat, kConvertedSampleRate, &in,
        static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in);
    resampler_.reset(resampler);
    if (made >= 0) {
        made = swr_init(resampler);
    }
    if (made < 0) {
        // Without this, ResamplerTakes() could accept the next frame for a resampler that was
        // never initialised.
        resampler_.reset();
        return Undecodable(made);
    }
    return {};
}

ConvertStatus DecodedSource::Undecodable(int error) const {
    return ConvertStatus::Failure(ConvertStatus::Code::Undecodable,
                                  texts::kCouldNotDecode.arg(path_, log_.Reason(error)));
}

}  // namespace orvane
