#include <algorithm>
#include <cmath>
#include <optional>

#include "asf/accepted_audio.h"
#include "asf/asf_meta.h"
#include "asf/asf_parse_error.h"
#include "convert/convert_texts.h"
#include "convert/decoded_source.h"
#include "convert/ffmpeg_conversion.h"
#include "convert/ffmpeg_support.h"
#include "convert/replay_gain.h"
#include "convert/source_tags.h"
#include "convert/tagged_asf_output.h"

namespace orvane {

namespace {

// The ASF muxer puts only whole audio frames in a packet and pads the rest: with its default
// packet size of 3200 bytes, up to a third of a 192 kbit/s file is padding, which readers count
// as playing time. So each packet holds one frame (block_align bytes) behind the packet's own
// header (11 bytes) and the payload's (15), with no room left, as Windows Media's own files hold
// one block a packet.
constexpr int kSinglePayloadPacketOverhead = 26;

// A decoded file that peaks above this clips on some player: a little below full scale, as
// decoders round differently.
constexpr float kLoudestPeak = 0.99F;
// The peak a source is brought down to before encoding (-1 dBFS): the encoder's output often
// peaks above its input, a loud tone's by up to 0.7 dB. A file that still peaks too high is
// encoded again, quieter.
constexpr double kHeadroomPeak = 0.891;
// After an encoded file peaked too high, the next attempt aims here. The encoder's overshoot
// grows a little as the gain falls: square waves take three attempts.
constexpr double kRetryPeak = 0.95;
constexpr int kAttempts = 4;

float Peak(const float* samples, int count) {
    float peak = 0;
    for (int i = 0; i < count; ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

// The gain a source is encoded with at first: its track ReplayGain (with `replayGain`), lowered
// so that its loudest sample stays kHeadroomPeak at most. Decodes the whole source to find it.
ConvertStatus ChooseGain(const QString& path, bool replayGain, const std::atomic<bool>& cancel,
                         double& gain) {
    const FfmpegErrorLog log;
    DecodedSource source(path, log, cancel);
    ConvertStatus status = source.Open();
    float peak = 0;
    if (status.ok()) {
        status = source.DecodeInto([&](float* const* planes, int count) {
            for (int c = 0; c < source.Channels(); ++c) {
                peak = std::max(peak, Peak(planes[c], count));
            }
            return ConvertStatus();
        });
    }
    if (!status.ok()) {
        return status;
    }
    gain = 1;
    if (const std::optional<double> trackGain =
            replayGain ? ReadTrackGainDb(source.Input(), source.AudioStream()) : std::nullopt) {
        gain = std::pow(10.0, *trackGain / 20);
    }
    if (peak * gain > kHeadroomPeak) {
        gain = kHeadroomPeak / peak;
    }
    return {};
}

// One attempt at a conversion with one gain, run once on the thread that made it.
class Conversion {
public:
    Conversion(FileSystem& files, const QString& source, const QString& target,
               const ConversionOptions& options, const std::atomic<bool>& cancel, double gain)
        : files_(files),
          source_(source),
          target_(target),
          temporary_(ConversionTemporaryPath(target)),
          options_(options),
          cancel_(cancel),
          gain_(static_cast<float>(gain)),
          decoded_(source, log_, cancel),
          file_(files) {}
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    // Nothing when the encoded file peaked too high and this is not the `last` attempt: then
    // its file is gone, and QuieterGain() is the gain to try next.
    std::optional<ConvertStatus> Run(bool last) {
        if (cancel_) {
            return Cancelled();
        }
        ConvertStatus status = decoded_.Open();
        if (status.ok()) {
            status = OpenEncoder();
        }
        if (status.ok()) {
            status = OpenOutput(ReadSourceTags(decoded_.Input(), decoded_.AudioStream()));
        }
        if (status.ok()) {
            status = Transcode();
        }
        if (status.ok() && cancel_) {
            status = Cancelled();
        }
        if (status.ok() && !last && outputPeak_ > kLoudestPeak) {
            file_.Discard();
            return std::nullopt;
        }
        if (status.ok()) {
            status = file_.Finish();
        }
        if (status.ok()) {
            status = Verify();
        }
        if (status.ok()) {
            status = MoveIntoPlace();
        }
        if (status.code() == ConvertStatus::Code::Failed && !file_.WriteError().ok()) {
            status = Failed(file_.WriteError().message());  // the cause, not what it led to
        }
        if (!status.ok()) {
            file_.Discard();
        }
        return status;
    }

    double QuieterGain() const { return gain_ * kRetryPeak / outputPeak_; }

    ConvertedAudio Converted() const {
        return {decoded_.Samples(), decoded_.DamagedPackets(), decoded_.DeclaredMs()};
    }

private:
    ConvertStatus OpenEncoder() {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_WMAV2);
        if (codec == nullptr) {
            return Failed(texts::kNoWmaEncoder);
        }
        encoder_.reset(avcodec_alloc_context3(codec));
        if (!encoder_) {
            return Failed(FfmpegErrorText(AVERROR(ENOMEM)));
        }
        channels_ = decoded_.Channels();
        av_channel_layout_default(&encoder_->ch_layout, channels_);
        encoder_->sample_rate = kConvertedSampleRate;
        encoder_->sample_fmt = kConvertedSampleFormat;
        // A mono file needs half a stereo file's bits for the same sound.
        encoder_->bit_rate =
            std::clamp(options_.bitrateKbps, kMinimumBitrateKbps, kMaximumBitrateKbps) * 1000 *
            channels_ / 2;
        encoder_->time_base = {1, kConvertedSampleRate};
        // The muxer asks for the codec's set-up in the stream header.
        encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (const int opened = avcodec_open2(encoder_.get(), codec, nullptr); opened < 0) {
            return Failed(log_.Reason(opened));
        }
        fifo_.reset(av_audio_fifo_alloc(kConvertedSampleFormat, channels_, encoder_->frame_size));
        toEncode_.reset(av_frame_alloc());
        encoded_.reset(av_packet_alloc());
        played_.reset(av_frame_alloc());
        if (!fifo_ || !toEncode_ || !encoded_ || !played_) {
            return Failed(FfmpegErrorText(AVERROR(ENOMEM)));
        }
        toEncode_->nb_samples = encoder_->frame_size;
        toEncode_->format = kConvertedSampleFormat;
        toEncode_->sample_rate = kConvertedSampleRate;
        av_channel_layout_copy(&toEncode_->ch_layout, &encoder_->ch_layout);
        if (const int made = av_frame_get_buffer(toEncode_.get(), 0); made < 0) {
            return Failed(FfmpegErrorText(made));
        }
        return OpenPlayer();
    }

    // A decoder of the encoder's packets, to find the peak a player of the file will meet.
    ConvertStatus OpenPlayer() {
        const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_WMAV2);
        if (codec == nullptr) {
            return Failed(texts::kNoWmaDecoder);
        }
        player_.reset(avcodec_alloc_context3(codec));
        if (!player_) {
            return Failed(FfmpegErrorText(AVERROR(ENOMEM)));
        }
        AVCodecParameters* parameters = avcodec_parameters_alloc();
        int opened = parameters != nullptr
                         ? avcodec_parameters_from_context(parameters, encoder_.get())
                         : AVERROR(ENOMEM);
        if (opened >= 0) {
            opened = avcodec_parameters_to_context(player_.get(), parameters);
        }
        avcodec_parameters_free(&parameters);
        player_->thread_count = 1;
        if (opened >= 0) {
            opened = avcodec_open2(player_.get(), codec, nullptr);
        }
        return opened < 0 ? Failed(log_.Reason(opened)) : ConvertStatus();
    }

    ConvertStatus OpenOutput(const AudioTags& tags) {
        AVFormatContext* output = nullptr;
        if (const int made = avformat_alloc_output_context2(&output, nullptr, "asf", nullptr);
            made < 0) {
            return Failed(log_.Reason(made));
        }
        output_.reset(output);
        if (files_.Stat(target_)) {
            return Failed(texts::kTargetTaken);
        }
        if (ConvertStatus created = file_.Create(temporary_); !created.ok()) {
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
        ConvertStatus status = decoded_.DecodeInto(
            [this](float* const* planes, int count) { return Take(planes, count); });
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

    // Decoded samples, at the conversion's gain, into the FIFO, and the whole frames there to
    // the encoder.
    ConvertStatus Take(float* const* planes, int count) {
        if (gain_ != 1) {
            for (int c = 0; c < channels_; ++c) {
                std::for_each(planes[c], planes[c] + count, [this](float& x) { x *= gain_; });
            }
        }
        // The FIFO only reads them.
        void** samples = reinterpret_cast<void**>(const_cast<float**>(planes));
        if (av_audio_fifo_write(fifo_.get(), samples, count) < count) {
            return Failed(FfmpegErrorText(AVERROR(ENOMEM)));
        }
        return EncodeFromFifo(false);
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
                                       kConvertedSampleFormat);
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
            Play(*encoded_);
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

    // Decodes an encoded packet as a player would and notes its loudest sample.
    void Play(const AVPacket& packet) {
        if (avcodec_send_packet(player_.get(), &packet) < 0) {
            return;
        }
        while (avcodec_receive_frame(player_.get(), played_.get()) >= 0) {
            for (int c = 0; c < played_->ch_layout.nb_channels; ++c) {
                outputPeak_ = std::max(
                    outputPeak_, Peak(reinterpret_cast<const float*>(played_->extended_data[c]),
                                      played_->nb_samples));
            }
            av_frame_unref(played_.get());
        }
    }

    ConvertStatus Verify() const {
        ASFMeta meta;
        try {
            meta.ASF(temporary_);
        } catch (const AsfParseError& error) {
            return Failed(error.message());
        }
        if (!IsAcceptedAudio(meta)) {
            return Failed(texts::kNotWma2);
        }
        return {};
    }

    // Never over a file that came meanwhile: the target was chosen free, and stays another's.
    ConvertStatus MoveIntoPlace() {
        if (const IoStatus moved = files_.Rename(temporary_, target_, RenameMode::Keep);
            !moved.ok()) {
            return Failed(moved.message());
        }
        return {};
    }

    static ConvertStatus Failure(ConvertStatus::Code code, QString message) {
        return ConvertStatus::Failure(code, std::move(message));
    }
    ConvertStatus Failed(const QString& reason) const {
        return Failure(ConvertStatus::Code::Failed,
                       texts::kCouldNotConvert.arg(source_, target_, reason));
    }
    ConvertStatus Cancelled() const {
        return Failure(ConvertStatus::Code::Cancelled, texts::kConversionCancelled.arg(source_));
    }

    FileSystem& files_;
    const QString& source_;
    const QString& target_;
    const QString temporary_;
    const ConversionOptions& options_;
    const std::atomic<bool>& cancel_;
    const float gain_;
    FfmpegErrorLog log_;  // before the objects whose messages it must catch
    DecodedSource decoded_;
    CodecContext encoder_;
    CodecContext player_;
    int channels_ = 2;
    TaggedAsfOutput file_;
    OutputFormat output_;  // after file_, whose output it writes to
    AudioFifo fifo_;
    Frame toEncode_;
    Packet encoded_;
    Frame played_;
    qint64 samplesEncoded_ = 0;
    float outputPeak_ = 0;
};

}  // namespace

namespace ffmpeg {

ConvertStatus ConvertToWma(FileSystem& files, const QString& source, const QString& target,
                           const ConversionOptions& options, const std::atomic<bool>& cancel,
                           ConvertedAudio* converted) {
    double gain = 1;
    if (ConvertStatus chosen = ChooseGain(source, options.replayGain, cancel, gain); !chosen.ok()) {
        return chosen;
    }
    for (int attempt = 1;; ++attempt) {
        Conversion conversion(files, source, target, options, cancel, gain);
        if (const std::optional<ConvertStatus> status = conversion.Run(attempt == kAttempts)) {
            if (status->ok() && converted != nullptr) {
                *converted = conversion.Converted();
            }
            return *status;
        }
        gain = conversion.QuieterGain();
    }
}

}  // namespace ffmpeg

}  // namespace orvane
