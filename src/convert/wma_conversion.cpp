#include <algorithm>

#include "asf/accepted_audio.h"
#include "asf/asf_meta.h"
#include "asf/asf_parse_error.h"
#include "convert/audio_source.h"
#include "convert/convert_texts.h"
#include "convert/ffmpeg_conversion.h"
#include "convert/ffmpeg_support.h"
#include "convert/source_tags.h"
#include "convert/tagged_asf_output.h"

namespace orvane {

namespace {

constexpr int kSampleRate = 44100;
constexpr AVSampleFormat kSampleFormat = AV_SAMPLE_FMT_FLTP;  // the encoder's only format
// The ASF muxer puts only whole audio frames in a packet and pads the rest: with its default
// packet size of 3200 bytes, up to a third of a 192 kbit/s file is padding, which readers count
// as playing time. So each packet holds one frame (block_align bytes) behind the packet's own
// header (11 bytes) and the payload's (15), with no room left, as Windows Media's own files hold
// one block a packet.
constexpr int kSinglePayloadPacketOverhead = 26;

// Planar sample buffers for the resampler's output, grown as needed.
class SampleBuffer {
public:
    ~SampleBuffer() { Free(); }

    // False when out of memory.
    bool Reserve(int channels, int samples) {
        if (samples <= capacity_) {
            return true;
        }
        Free();
        if (av_samples_alloc_array_and_samples(&data_, nullptr, channels, samples, kSampleFormat,
                                               0) < 0) {
            return false;
        }
        capacity_ = samples;
        return true;
    }
    uint8_t** data() const { return data_; }

private:
    void Free() {
        if (data_ != nullptr) {
            av_freep(&data_[0]);
            av_freep(&data_);
        }
        capacity_ = 0;
    }

    uint8_t** data_ = nullptr;
    int capacity_ = 0;
};

// One conversion, run once on the thread that made it.
class Conversion {
public:
    Conversion(const QString& source, const QString& target, const ConversionOptions& options,
               const std::atomic<bool>& cancel)
        : source_(source), target_(target), options_(options), cancel_(cancel) {}
    ~Conversion() { av_channel_layout_uninit(&resamplerFrameLayout_); }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    ConvertStatus Run() {
        if (cancel_) {
            return Cancelled();
        }
        ConvertStatus status = OpenSource();
        if (status.ok()) {
            status = OpenEncoder();
        }
        if (status.ok()) {
            status = OpenOutput(ReadSourceTags(*input_, audioStream_));
        }
        if (status.ok()) {
            status = Transcode();
        }
        if (status.ok() && cancel_) {
            status = Cancelled();
        }
        if (status.ok()) {
            status = file_.Finish();
        }
        if (status.ok()) {
            status = Verify();
        }
        if (!status.ok()) {
            file_.Discard();
        }
        return status;
    }

private:
    ConvertStatus OpenSource() {
        AudioSource source;
        if (ConvertStatus opened = OpenAudioSource(source_, log_, source); !opened.ok()) {
            return opened;
        }
        input_ = std::move(source.input);
        audioStream_ = source.audioStream;
        const AVCodec* codec = source.codec;
        AVFormatContext* input = input_.get();
        decoder_.reset(avcodec_alloc_context3(codec));
        if (!decoder_) {
            return Undecodable(AVERROR(ENOMEM));
        }
        const AVStream& stream = *input->streams[audioStream_];
        int ready = avcodec_parameters_to_context(decoder_.get(), stream.codecpar);
        // The batch runs one conversion per core already.
        decoder_->thread_count = 1;
        decoder_->pkt_timebase = stream.time_base;
        if (ready >= 0) {
            ready = avcodec_open2(decoder_.get(), codec, nullptr);
        }
        return ready < 0 ? Undecodable(ready) : ConvertStatus();
    }

    ConvertStatus OpenEncoder() {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_WMAV2);
        if (codec == nullptr) {
            return Failed(texts::kNoWmaEncoder);
        }
        encoder_.reset(avcodec_alloc_context3(codec));
        if (!encoder_) {
            return Failed(FfmpegErrorText(AVERROR(ENOMEM)));
        }
        channels_ = decoder_->ch_layout.nb_channels == 1 ? 1 : 2;
        av_channel_layout_default(&encoder_->ch_layout, channels_);
        encoder_->sample_rate = kSampleRate;
        encoder_->sample_fmt = kSampleFormat;
        encoder_->bit_rate =
            std::clamp(options_.bitrateKbps, kMinimumBitrateKbps, kMaximumBitrateKbps) * 1000;
        encoder_->time_base = {1, kSampleRate};
        // The muxer asks for the codec's set-up in the stream header.
        encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (const int opened = avcodec_open2(encoder_.get(), codec, nullptr); opened < 0) {
            return Failed(log_.Reason(opened));
        }
        fifo_.reset(av_audio_fifo_alloc(kSampleFormat, channels_, encoder_->frame_size));
        toEncode_.reset(av_frame_alloc());
        decoded_.reset(av_frame_alloc());
        packet_.reset(av_packet_alloc());
        encoded_.reset(av_packet_alloc());
        if (!fifo_ || !toEncode_ || !decoded_ || !packet_ || !encoded_) {
            return Failed(FfmpegErrorText(AVERROR(ENOMEM)));
        }
        toEncode_->nb_samples = encoder_->frame_size;
        toEncode_->format = kSampleFormat;
        toEncode_->sample_rate = kSampleRate;
        av_channel_layout_copy(&toEncode_->ch_layout, &encoder_->ch_layout);
        if (const int made = av_frame_get_buffer(toEncode_.get(), 0); made < 0) {
            return Failed(FfmpegErrorText(made));
        }
        return {};
    }

    ConvertStatus OpenOutput(const AudioTags& tags) {
        AVFormatContext* output = nullptr;
        if (const int made = avformat_alloc_output_context2(&output, nullptr, "asf", nullptr);
            made < 0) {
            return Failed(log_.Reason(made));
        }
        output_.reset(output);
        if (ConvertStatus created = file_.Create(target_); !created.ok()) {
            return created;
        }
        output->pb = file_.Context();
        // Keeps the muxer from adding its own name as a tag.
        output->flags |= AVFMT_FLAG_BITEXACT;
        // The file's creation date, which the muxer takes from this tag.
        av_dict_set(&output->metadata, "creation_time", "now", 0);
        AVStream* stream = avformat_new_stream(output, nullptr);
        if (stream == nullptr) {
            return Failed(FfmpegErrorText(AVERROR(ENOMEM)));
        }
        stream->time_base = encoder_->time_base;
        int written = avcodec_parameters_from_context(stream->codecpar, encoder_.get());
        if (written >= 0) {
            AVDictionary* options = nullptr;
            av_dict_set_int(&options, "packet_size",
                            encoder_->block_align + kSinglePayloadPacketOverhead, 0);
            written = avformat_write_header(output, &options);
            av_dict_free(&options);
        }
        if (written < 0) {
            return Failed(log_.Reason(written));
        }
        return file_.BeginData(tags);
    }

    ConvertStatus Transcode() {
        for (;;) {
            if (cancel_.load(std::memory_order_relaxed)) {
                return Cancelled();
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
                status = Decode(packet_.get());
            }
            av_packet_unref(packet_.get());
            if (!status.ok()) {
                return status;
            }
        }
        ConvertStatus status = Decode(nullptr);
        if (status.ok() && (framesDecoded_ == 0 || damagedPackets_ * 2 > packetsSent_)) {
            status = lastDecodeError_ == 0
                         ? Failure(ConvertStatus::Code::Undecodable, texts::kNoAudio.arg(source_))
                         : Undecodable(lastDecodeError_);
        }
        if (status.ok()) {
            status = Resample(nullptr);
        }
        if (status.ok()) {
            status = EncodeFromFifo(true);
        }
        if (status.ok()) {
            status = Encode(nullptr);
        }
        if (status.ok()) {
            if (const int ended = av_write_trailer(output_.get()); ended < 0) {
                status = Failed(log_.Reason(ended));
            }
        }
        return status;
    }

    // Sends one packet (nothing: the end) to the decoder and takes every frame it gives. A
    // packet the decoder refuses is counted as damaged and skipped.
    ConvertStatus Decode(const AVPacket* packet) {
        if (packet != nullptr) {
            ++packetsSent_;
        }
        if (const int sent = avcodec_send_packet(decoder_.get(), packet); sent < 0) {
            if (packet != nullptr) {
                Damaged(sent);
            }
            return {};
        }
        for (;;) {
            const int received = avcodec_receive_frame(decoder_.get(), decoded_.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
                return {};
            }
            if (received < 0) {
                Damaged(received);
                return {};
            }
            ++framesDecoded_;
            ConvertStatus status = Resample(decoded_.get());
            av_frame_unref(decoded_.get());
            if (status.ok()) {
                status = EncodeFromFifo(false);
            }
            if (!status.ok()) {
                return status;
            }
        }
    }

    void Damaged(int error) {
        ++damagedPackets_;
        lastDecodeError_ = error;
    }

    // Resamples one decoded frame (nothing: what the resampler still holds) into the FIFO. A
    // frame whose layout, format or rate differs from the one before gets a new resampler.
    ConvertStatus Resample(const AVFrame* frame) {
        if (frame != nullptr && !ResamplerTakes(*frame)) {
            ConvertStatus status = Resample(nullptr);
            if (status.ok()) {
                status = SetUpResampler(*frame);
            }
            if (!status.ok()) {
                return status;
            }
        }
        if (!resampler_) {
            return {};
        }
        const int in = frame != nullptr ? frame->nb_samples : 0;
        const int capacity = swr_get_out_samples(resampler_.get(), in);
        if (capacity < 0) {
            return Failed(FfmpegErrorText(capacity));
        }
        if (!buffer_.Reserve(channels_, std::max(capacity, 1))) {
            return Failed(FfmpegErrorText(AVERROR(ENOMEM)));
        }
        const int out = swr_convert(
            resampler_.get(), buffer_.data(), capacity,
            frame != nullptr ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, in);
        if (out < 0) {
            return Failed(log_.Reason(out));
        }
        if (av_audio_fifo_write(fifo_.get(), reinterpret_cast<void**>(buffer_.data()), out) < out) {
            return Failed(FfmpegErrorText(AVERROR(ENOMEM)));
        }
        return {};
    }

    bool ResamplerTakes(const AVFrame& frame) const {
        return resampler_ && frame.format == resamplerFormat_ &&
               frame.sample_rate == resamplerRate_ &&
               av_channel_layout_compare(&frame.ch_layout, &resamplerFrameLayout_) == 0;
    }

    ConvertStatus SetUpResampler(const AVFrame& frame) {
        av_channel_layout_uninit(&resamplerFrameLayout_);
        av_channel_layout_copy(&resamplerFrameLayout_, &frame.ch_layout);
        resamplerFormat_ = frame.format;
        resamplerRate_ = frame.sample_rate;
        // A layout that names no channels (raw PCM, some WAV files) is taken as the usual one
        // for its channel count.
        AVChannelLayout in{};
        if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&in, frame.ch_layout.nb_channels);
        } else {
            av_channel_layout_copy(&in, &frame.ch_layout);
        }
        SwrContext* resampler = nullptr;
        int made = swr_alloc_set_opts2(&resampler, &encoder_->ch_layout, kSampleFormat, kSampleRate,
                                       &in, static_cast<AVSampleFormat>(frame.format),
                                       frame.sample_rate, 0, nullptr);
        av_channel_layout_uninit(&in);
        resampler_.reset(resampler);
        if (made >= 0) {
            made = swr_init(resampler);
        }
        if (made < 0) {
            resampler_.reset();
            return Failed(log_.Reason(made));
        }
        return {};
    }

    // Encodes whole frames from the FIFO; with `last`, the rest too, padded with silence.
    ConvertStatus EncodeFromFifo(bool last) {
        const int frameSize = encoder_->frame_size;
        for (;;) {
            const int held = av_audio_fifo_size(fifo_.get());
            if (held == 0 || (held < frameSize && !last)) {
                return {};
            }
            if (const int writable = av_frame_make_writable(toEncode_.get()); writable < 0) {
                return Failed(FfmpegErrorText(writable));
            }
            const int taken = av_audio_fifo_read(
                fifo_.get(), reinterpret_cast<void**>(toEncode_->data), frameSize);
            if (taken < frameSize) {
                av_samples_set_silence(toEncode_->data, taken, frameSize - taken, channels_,
                                       kSampleFormat);
            }
            toEncode_->pts = samplesEncoded_;
            samplesEncoded_ += frameSize;
            if (ConvertStatus status = Encode(toEncode_.get()); !status.ok()) {
                return status;
            }
        }
    }

    // Sends one frame (nothing: the end) to the encoder and writes every packet it gives.
    ConvertStatus Encode(const AVFrame* frame) {
        if (const int sent = avcodec_send_frame(encoder_.get(), frame); sent < 0) {
            return Failed(log_.Reason(sent));
        }
        for (;;) {
            const int received = avcodec_receive_packet(encoder_.get(), encoded_.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
                return {};
            }
            if (received < 0) {
                return Failed(log_.Reason(received));
            }
            av_packet_rescale_ts(encoded_.get(), encoder_->time_base,
                                 output_->streams[0]->time_base);
            encoded_->stream_index = 0;
            const int written = av_write_frame(output_.get(), encoded_.get());
            av_packet_unref(encoded_.get());
            if (written < 0) {
                return Failed(log_.Reason(written));
            }
        }
    }

    ConvertStatus Verify() const {
        ASFMeta meta;
        try {
            meta.ASF(target_);
        } catch (const AsfParseError& error) {
            return Failed(error.message());
        }
        if (!IsAcceptedAudio(meta)) {
            return Failed(texts::kNotWma2);
        }
        return {};
    }

    static ConvertStatus Failure(ConvertStatus::Code code, QString message) {
        return ConvertStatus::Failure(code, std::move(message));
    }
    ConvertStatus Undecodable(int error) const {
        return Failure(ConvertStatus::Code::Undecodable,
                       texts::kCouldNotDecode.arg(source_, log_.Reason(error)));
    }
    ConvertStatus Failed(const QString& reason) const {
        return Failure(ConvertStatus::Code::Failed,
                       texts::kCouldNotConvert.arg(source_, target_, reason));
    }
    ConvertStatus Cancelled() const {
        return Failure(ConvertStatus::Code::Cancelled, texts::kConversionCancelled.arg(source_));
    }

    const QString& source_;
    const QString& target_;
    const ConversionOptions& options_;
    const std::atomic<bool>& cancel_;
    FfmpegErrorLog log_;  // first: it must catch every message of the objects below

    InputFormat input_;
    int audioStream_ = -1;
    CodecContext decoder_;
    CodecContext encoder_;
    int channels_ = 2;
    TaggedAsfOutput file_;
    OutputFormat output_;  // after file_, whose output it writes to
    Resampler resampler_;
    AVChannelLayout resamplerFrameLayout_{};
    int resamplerFormat_ = -1;
    int resamplerRate_ = 0;
    SampleBuffer buffer_;
    AudioFifo fifo_;
    Frame decoded_;
    Frame toEncode_;
    Packet packet_;
    Packet encoded_;
    qint64 samplesEncoded_ = 0;
    int packetsSent_ = 0;
    int damagedPackets_ = 0;
    int framesDecoded_ = 0;
    int lastDecodeError_ = 0;
};

}  // namespace

namespace ffmpeg {

ConvertStatus ConvertToWma(const QString& source, const QString& target,
                           const ConversionOptions& options, const std::atomic<bool>& cancel) {
    return Conversion(source, target, options, cancel).Run();
}

}  // namespace ffmpeg

}  // namespace orvane
