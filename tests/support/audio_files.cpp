/*
 * Makes tone files and images with FFmpeg's encoders and reads files back with its decoders, so
 * that tests can compare what went in with what comes out. Writing sets up the encoder and streams
 * before the header, then writes the cover packet, the tone frame by frame, the encoder's
 * held-back packets and the trailer. The writing side keeps FFmpeg objects in unique_ptrs, because
 * Check throws on errors. Play throws nothing of its own: it returns whatever it had learned when
 * it had to stop.
 */
#include "audio_files.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <tuple>

namespace orvane::test {

namespace {

// avformat_free_context leaves the file handle alone, so it is closed first. It is still null when
// an error came before avio_open.
struct OutputCloser {
    void operator()(AVFormatContext* context) const {
        if (context->pb != nullptr) {
            avio_closep(&context->pb);
        }
        avformat_free_context(context);
    }
};
struct CodecFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using Output = std::unique_ptr<AVFormatContext, OutputCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

// FFmpeg reports errors as negative numbers, so zero and positive results pass. A missing folder
// gives a text like "create file: No such file or directory".
void Check(int result, const char* what) {
    if (result < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE];
        av_strerror(result, text, sizeof text);
        throw std::runtime_error(std::string(what) + ": " + text);
    }
}

// Looks at the first four bytes only. Callers take whatever is not PNG for JPEG, without checking
// it.
bool IsPng(const QByteArray& image) {
    return image.startsWith("\x89PNG");
}

// A FLAC picture block (as Ogg's METADATA_BLOCK_PICTURE comment holds it, base64-encoded).
QByteArray FlacPictureBlock(const QByteArray& image) {
    QByteArray block;
    // FLAC stores these numbers in big-endian order, whatever the machine's own order is.
    const auto u32 = [&](quint32 value) {
        char field[4];
        qToBigEndian(value, field);
        block.append(field, 4);
    };
    // The MIME text has no terminator, so its length goes before it. For a PNG the block is eight
    // 4-byte numbers and 9 characters, 41 bytes, plus the image.
    const QByteArray mime = IsPng(image) ? "image/png" : "image/jpeg";
    u32(3);  // front cover
    u32(mime.size());
    block += mime;
    u32(0);  // no description
    u32(0);  // width, height, depth and colours unknown
    u32(0);
    u32(0);
    u32(0);
    u32(image.size());
    block += image;
    return block;
}

// One sample of a tone per channel (a different pitch each).
double ToneSample(qint64 index, int channel, const AudioFileSpec& spec) {
    // Channel 0 sounds at 440 Hz and channel 1 at 550 Hz, so swapped or mixed channels can be told
    // apart.
    const double frequency = 440.0 * (1 + channel * 0.25);
    const double sine = std::sin(2 * std::numbers::pi * frequency * index / spec.sampleRate);
    // The square wave takes the sign of the sine and counts zero as positive, so each sample is at
    // plus or minus the full amplitude, the first one included.
    return spec.amplitude * (spec.square ? (sine < 0 ? -1 : 1) : sine);
}

// `first` is the frame's position in the whole tone. Counting from it rather than from 0 keeps the
// wave unbroken from one frame to the next.
void FillTone(AVFrame& frame, qint64 first, const AudioFileSpec& spec) {
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const int channels = frame.ch_layout.nb_channels;
    const bool planar = av_sample_fmt_is_planar(format);
    for (int c = 0; c < channels; ++c) {
        for (int i = 0; i < frame.nb_samples; ++i) {
            const double value = ToneSample(first + i, c, spec);
            const int plane = planar ? c : 0;
            // With two channels, sample 3 of channel 1 is item 3 of plane 1 when planar, and item
            // 3 * 2 + 1 = 7 of plane 0 when interleaved.
            const int at = planar ? i : i * channels + c;
            // Reducing to the packed format lets one case serve both layouts, as only the position
            // differs.
            switch (av_get_packed_sample_fmt(format)) {
                case AV_SAMPLE_FMT_FLT:
                    reinterpret_cast<float*>(frame.data[plane])[at] = static_cast<float>(value);
                    break;
                case AV_SAMPLE_FMT_S16:
                    // Scaling by 32767 rather than 32768 keeps +1.0 within 16 bits. It relies on
                    // an amplitude of at most 1.
                    reinterpret_cast<int16_t*>(frame.data[plane])[at] =
                        static_cast<int16_t>(value * 32767);
                    break;
                case AV_SAMPLE_FMT_S32:
                    reinterpret_cast<int32_t*>(frame.data[plane])[at] =
                        static_cast<int32_t>(value * 2147483647.0);
                    break;
                default:
                    throw std::runtime_error("the encoder wants an unusual sample format");
            }
        }
    }
}

AVSampleFormat UsableFormat(const AVCodec& codec) {
    // The list ends with a negative entry and may be null, which leads to the exception below. The
    // encoder's first format that FillTone can write wins, and is returned in its own layout,
    // planar or packed.
    for (const AVSampleFormat* format = codec.sample_fmts; format && *format >= 0; ++format) {
        const AVSampleFormat packed = av_get_packed_sample_fmt(*format);
        if (packed == AV_SAMPLE_FMT_FLT || packed == AV_SAMPLE_FMT_S16 ||
            packed == AV_SAMPLE_FMT_S32) {
            return *format;
        }
    }
    throw std::runtime_error("the encoder takes no usual sample format");
}

// Sends `frame` (nothing: the end) and writes every packet the encoder gives.
void EncodeAndWrite(AVCodecContext& encoder, const AVFrame* frame, AVFormatContext& output,
                    AVStream& stream) {
    // The encoder can accept this frame because the call before took out every packet. One frame
    // may yield no packet, one or several.
    Check(avcodec_send_frame(&encoder, frame), "encode");
    Packet packet(av_packet_alloc());
    for (;;) {
        const int received = avcodec_receive_packet(&encoder, packet.get());
        // EAGAIN means that the encoder wants another frame first, and EOF that it is empty after
        // the final null frame. Neither is an error.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
            return;
        }
        Check(received, "encode");
        // The muxer may have changed the stream's time base while writing the header. Time 44100
        // in units of 1/44100 s becomes 1000 in units of 1/1000 s.
        av_packet_rescale_ts(packet.get(), encoder.time_base, stream.time_base);
        packet->stream_index = stream.index;
        // The muxer takes over the packet's data and leaves the packet blank, so the loop can use
        // it again.
        Check(av_interleaved_write_frame(&output, packet.get()), "write");
    }
}

QByteArray MakeImage(AVCodecID codecId, AVPixelFormat pixelFormat, int width, int height,
                     bool noise) {
    const AVCodec* codec = avcodec_find_encoder(codecId);
    if (codec == nullptr) {
        throw std::runtime_error("no image encoder");
    }
    Codec encoder(avcodec_alloc_context3(codec));
    encoder->width = width;
    encoder->height = height;
    encoder->pix_fmt = pixelFormat;
    // A single image has no timing, but a video encoder still wants a time base before it opens.
    encoder->time_base = {1, 1};
    Check(avcodec_open2(encoder.get(), codec, nullptr), "open image encoder");
    Frame frame(av_frame_alloc());
    frame->width = width;
    frame->height = height;
    frame->format = pixelFormat;
    Check(av_frame_get_buffer(frame.get(), 0), "image buffer");
    // The fixed seed gives the same noise in every run, so image sizes stay repeatable.
    quint32 seed = 12345;
    const auto pixel = [&](int x, int y, int plane) {
        if (noise) {
            // The multiplication wraps at 32 bits by design. The top byte is used because the low
            // bits of such a generator repeat quickly.
            seed = seed * 1664525u + 1013904223u;
            return static_cast<uint8_t>(seed >> 24);
        }
        return static_cast<uint8_t>((x * 3 + y * 5 + plane * 60) & 0xFF);
    };
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(pixelFormat);
    for (int plane = 0; plane < 4 && frame->data[plane] != nullptr; ++plane) {
        const bool chroma = plane > 0 && descriptor->nb_components > 1 &&
                            (descriptor->flags & AV_PIX_FMT_FLAG_PLANAR);
        // Subsampled chroma planes have fewer rows, rounded up: a height of 101 gives 51 rows in
        // 4:2:0. Writing `height` rows there would run past the plane.
        const int rows = chroma ? AV_CEIL_RSHIFT(height, descriptor->log2_chroma_h) : height;
        // Counts bytes of a row, padding included, not pixels, so `x` advances three times per
        // RGB24 pixel.
        const int bytes = std::abs(frame->linesize[plane]);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < bytes; ++x) {
                frame->data[plane][y * frame->linesize[plane] + x] = pixel(x, y, plane);
            }
        }
    }
    Check(avcodec_send_frame(encoder.get(), frame.get()), "encode image");
    // The null frame ends the input, so an encoder that holds frames back must now give the
    // packet.
    Check(avcodec_send_frame(encoder.get(), nullptr), "encode image");
    Packet packet(av_packet_alloc());
    Check(avcodec_receive_packet(encoder.get(), packet.get()), "encode image");
    return QByteArray(reinterpret_cast<const char*>(packet->data), packet->size);
}

// The width and height of an encoded image, read by decoding it.
std::pair<int, int> ImageSize(const QByteArray& image) {
    const AVCodec* codec = avcodec_find_decoder(IsPng(image) ? AV_CODEC_ID_PNG : AV_CODEC_ID_MJPEG);
    Codec decoder(avcodec_alloc_context3(codec));
    Check(avcodec_open2(decoder.get(), codec, nullptr), "open image decoder");
    Packet packet(av_packet_alloc());
    // av_new_packet adds the zeroed padding that FFmpeg's decoders may read beyond the data, which
    // the QByteArray does not promise.
    Check(av_new_packet(packet.get(), static_cast<int>(image.size())), "image packet");
    std::memcpy(packet->data, image.constData(), image.size());
    Check(avcodec_send_packet(decoder.get(), packet.get()), "decode image");
    Check(avcodec_send_packet(decoder.get(), nullptr), "decode image");
    Frame frame(av_frame_alloc());
    Check(avcodec_receive_frame(decoder.get(), frame.get()), "decode image");
    return {frame->width, frame->height};
}

}  // namespace

bool HasEncoder(const char* name) {
    return avcodec_find_encoder_by_name(name) != nullptr;
}

QByteArray MakeJpeg(int width, int height, bool noise) {
    return MakeImage(AV_CODEC_ID_MJPEG, AV_PIX_FMT_YUVJ420P, width, height, noise);
}

QByteArray MakePng(int width, int height, bool noise) {
    return MakeImage(AV_CODEC_ID_PNG, AV_PIX_FMT_RGB24, width, height, noise);
}

qint64 WriteAudioFile(const QString& path, const AudioFileSpec& spec) {
    // The encoders' notes on their own settings are no test's business; errors still show.
    av_log_set_level(AV_LOG_ERROR);
    const QByteArray nativePath = QFile::encodeName(path);
    AVFormatContext* made = nullptr;
    Check(avformat_alloc_output_context2(&made, nullptr, spec.muxer, nativePath.constData()),
          "output format");
    Output output(made);

    const AVCodec* codec = avcodec_find_encoder_by_name(spec.encoder);
    if (codec == nullptr) {
        throw std::runtime_error(std::string("no encoder ") + spec.encoder);
    }
    Codec encoder(avcodec_alloc_context3(codec));
    encoder->sample_fmt = UsableFormat(*codec);
    encoder->sample_rate = spec.sampleRate;
    av_channel_layout_default(&encoder->ch_layout, spec.channels);
    encoder->time_base = {1, spec.sampleRate};
    if (spec.bitrate > 0) {
        encoder->bit_rate = spec.bitrate;
    }
    // Containers such as M4A keep the codec's setup in their header instead of in the stream. The
    // encoder must know this before it is opened.
    if (output->oformat->flags & AVFMT_GLOBALHEADER) {
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    Check(avcodec_open2(encoder.get(), codec, nullptr), "open encoder");

    AVStream* audio = avformat_new_stream(output.get(), nullptr);
    // Copied only after opening, when the encoder has settled its frame size and setup data.
    Check(avcodec_parameters_from_context(audio->codecpar, encoder.get()), "stream");
    audio->time_base = encoder->time_base;

    // Set on both the file and the stream, as muxers differ in which of the two they write.
    for (const auto& [key, value] : spec.tags) {
        av_dict_set(&output->metadata, key.constData(), value.constData(), 0);
        av_dict_set(&audio->metadata, key.constData(), value.constData(), 0);
    }
    // Stays null without a cover and for Ogg, where the picture travels as a tag, so no picture
    // packet is written later.
    AVStream* picture = nullptr;
    const bool ogg = qstrcmp(spec.muxer, "ogg") == 0;
    if (!spec.cover.isEmpty() && ogg) {
        const QByteArray block = FlacPictureBlock(spec.cover).toBase64();
        av_dict_set(&audio->metadata, "METADATA_BLOCK_PICTURE", block.constData(), 0);
    } else if (!spec.cover.isEmpty()) {
        picture = avformat_new_stream(output.get(), nullptr);
        picture->disposition = AV_DISPOSITION_ATTACHED_PIC;
        picture->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
        picture->codecpar->codec_id = IsPng(spec.cover) ? AV_CODEC_ID_PNG : AV_CODEC_ID_MJPEG;
        picture->time_base = {1, 90000};
        // Many muxers refuse a video stream without dimensions, and the caller gives only the
        // encoded bytes.
        std::tie(picture->codecpar->width, picture->codecpar->height) = ImageSize(spec.cover);
    }

    Check(avio_open(&output->pb, nativePath.constData(), AVIO_FLAG_WRITE), "create file");
    Check(avformat_write_header(output.get(), nullptr), "write header");
    // The picture goes ahead of the audio as its stream's single packet. The MP3 muxer, for one,
    // holds audio back until the picture has come.
    if (picture != nullptr) {
        Packet packet(av_packet_alloc());
        Check(av_new_packet(packet.get(), static_cast<int>(spec.cover.size())), "picture");
        std::memcpy(packet->data, spec.cover.constData(), spec.cover.size());
        packet->stream_index = picture->index;
        packet->flags |= AV_PKT_FLAG_KEY;
        packet->pts = 0;
        packet->dts = 0;
        Check(av_interleaved_write_frame(output.get(), packet.get()), "write picture");
    }

    // A frame size of 0 means the encoder takes any number of samples, as PCM does. Otherwise each
    // frame but the last must have exactly this many.
    const int frameSize = encoder->frame_size > 0 ? encoder->frame_size : 1024;
    const qint64 total = static_cast<qint64>(spec.seconds * spec.sampleRate);
    qint64 written = 0;
    for (qint64 done = 0; done < total; done += frameSize) {
        Frame frame(av_frame_alloc());
        frame->format = encoder->sample_fmt;
        frame->sample_rate = spec.sampleRate;
        av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout);
        frame->nb_samples = static_cast<int>(std::min<qint64>(frameSize, total - done));
        // 1.5 s at 44100 Hz is 66150 samples: 57 frames of 1152 and 486 left over. An encoder that
        // takes no short last frame never gets those 486, and the function returns 65664.
        if (frame->nb_samples < frameSize &&
            !(codec->capabilities &
              (AV_CODEC_CAP_SMALL_LAST_FRAME | AV_CODEC_CAP_VARIABLE_FRAME_SIZE))) {
            break;
        }
        // The format, channel layout and sample count must be set by now, as they decide the
        // buffer's size.
        Check(av_frame_get_buffer(frame.get(), 0), "frame buffer");
        FillTone(*frame, done, spec);
        // The encoder's time base is one sample, so the sample index is the timestamp.
        frame->pts = done;
        EncodeAndWrite(*encoder, frame.get(), *output, *audio);
        written += frame->nb_samples;
    }
    // Without this the samples still inside the encoder would be lost. It must come before the
    // trailer, which ends the file.
    EncodeAndWrite(*encoder, nullptr, *output, *audio);
    Check(av_write_trailer(output.get()), "write trailer");
    return written;
}

// A file that cannot be opened gives the default Playback. One without audio still reports its
// streams, with no codec and no samples.
Playback Play(const QString& path) {
    Playback playback;
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, QFile::encodeName(path).constData(), nullptr, nullptr) < 0) {
        return playback;
    }
    // Closes the input on every return below, the early ones included.
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> closer(
        input, [](AVFormatContext* c) { avformat_close_input(&c); });
    if (avformat_find_stream_info(input, nullptr) < 0) {
        return playback;
    }
    // FFmpeg shows a WM/Picture attribute as a stream of its own: it is not one in the file.
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        if (!(input->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
            ++playback.streams;
        }
    }
    const int audio = av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (audio < 0) {
        return playback;
    }
    const AVCodecParameters* parameters = input->streams[audio]->codecpar;
    playback.codec = parameters->codec_id;
    playback.sampleRate = parameters->sample_rate;
    playback.channels = parameters->ch_layout.nb_channels;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, parameters);
    avcodec_open2(decoder, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto drain = [&] {
        while (avcodec_receive_frame(decoder, frame) >= 0) {
            // Counted for every sample format, while `peak` and `atFullScale` grow only from
            // planar float frames and otherwise stay 0.
            playback.samples += frame->nb_samples;
            // The WMA decoder gives planar floats.
            for (int c = 0; frame->format == AV_SAMPLE_FMT_FLTP && c < playback.channels; ++c) {
                const auto* samples = reinterpret_cast<const float*>(frame->extended_data[c]);
                for (int i = 0; i < frame->nb_samples; ++i) {
                    playback.peak = std::max(playback.peak, std::abs(samples[i]));
                    // The comparison adds 0 or 1. The limit, about 0.99997, is the highest
                    // positive 16-bit sample, and abs makes it hold for negative peaks too.
                    playback.atFullScale += std::abs(samples[i]) >= 32767.0F / 32768;
                }
            }
        }
    };
    while (av_read_frame(input, packet) >= 0) {
        // A packet the decoder rejects is counted and reading goes on, so one damaged spot does
        // not hide the rest.
        if (packet->stream_index == audio && avcodec_send_packet(decoder, packet) < 0) {
            ++playback.decodeErrors;
        }
        av_packet_unref(packet);
        drain();
    }
    // The null packet makes the decoder hand out the frames it still holds, which the second drain
    // counts.
    avcodec_send_packet(decoder, nullptr);
    drain();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    return playback;
}

}  // namespace orvane::test
