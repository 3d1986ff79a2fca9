/*
 * Turns a stream's attached picture into a cover that fits an ASF attribute. A JPEG that already
 * suits is passed on byte for byte, which avoids a second lossy encoding. Otherwise the picture is
 * decoded once and encoded at shrinking sizes until one fits, each time from the full decoded
 * frame, so losses do not add up.
 */
#include "convert/cover_picture.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "convert/asf_header_tags.h"
#include "convert/ffmpeg_support.h"
#include "convert/jpeg_frame.h"
#include "convert/wm_picture.h"

namespace orvane {

namespace {

struct ScalerFreer {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};
using Scaler = std::unique_ptr<SwsContext, ScalerFreer>;

// The longest side of a cover; phones show far smaller ones.
constexpr int kLargestSide = 500;
// From 500, each try takes three quarters of the last, rounded down: 500, 375, 281, 210, 157, 117,
// 87, 65. The next would be 48, below this limit, so the search ends.
constexpr int kSmallestSide = 64;
// The JPEG quantizer: 2 (best) to 31.
constexpr int kJpegQuality = 4;

// A JPEG every phone shows as it is: baseline, grey or colour, kLargestSide a side at most.
bool ShowsAsItIs(const QByteArray& image) {
    const std::optional<JpegFrame> frame = ReadJpegFrame(image);
    return frame && frame->baseline && (frame->components == 1 || frame->components == 3) &&
           frame->width > 0 && frame->height > 0 && frame->width <= kLargestSide &&
           frame->height <= kLargestSide;
}

// Decodes the stream's single attached packet with a decoder of its own. Null stands for any
// failure.
Frame DecodePicture(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    CodecContext decoder(codec != nullptr ? avcodec_alloc_context3(codec) : nullptr);
    Frame frame(av_frame_alloc());
    if (!decoder || !frame || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0) {
        return nullptr;
    }
    decoder->thread_count = 1;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0 ||
        avcodec_send_packet(decoder.get(), &stream.attached_pic) < 0) {
        return nullptr;
    }
    // The empty packet marks the end, so a decoder that holds frames back gives up the picture.
    avcodec_send_packet(decoder.get(), nullptr);
    if (avcodec_receive_frame(decoder.get(), frame.get()) < 0) {
        return nullptr;
    }
    return frame;
}

// `picture` as a JPEG whose longest side is at most `side`; empty when it cannot be made.
QByteArray JpegOf(const AVFrame& picture, int side) {
    // Never enlarges: at side 500, a 1000 x 600 picture becomes 500 x 300, and a 300 x 200 one
    // keeps its size. The lower bound of 1 keeps a very narrow picture from losing a side to
    // rounding.
    const double scale =
        std::min(1.0, static_cast<double>(side) / std::max(picture.width, picture.height));
    const int width = std::max(1, static_cast<int>(picture.width * scale));
    const int height = std::max(1, static_cast<int>(picture.height * scale));

    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    CodecContext encoder(codec != nullptr ? avcodec_alloc_context3(codec) : nullptr);
    Frame scaled(av_frame_alloc());
    Packet packet(av_packet_alloc());
    Scaler scaler(sws_getContext(picture.width, picture.height,
                                 static_cast<AVPixelFormat>(picture.format), width, height,
                                 AV_PIX_FMT_YUVJ420P, SWS_AREA, nullptr, nullptr, nullptr));
    if (!encoder || !scaled || !packet || !scaler) {
        return {};
    }
    encoder->width = width;
    encoder->height = height;
    encoder->pix_fmt = AV_PIX_FMT_YUVJ420P;
    encoder->time_base = {1, 1};
    // Asks for a fixed quantizer instead of a bit rate; the value is given in FFmpeg's lambda
    // units and set on the frame as well.
    encoder->flags |= AV_CODEC_FLAG_QSCALE;
    encoder->global_quality = FF_QP2LAMBDA * kJpegQuality;
    scaled->width = width;
    scaled->height = height;
    scaled->format = AV_PIX_FMT_YUVJ420P;
    if (avcodec_open2(encoder.get(), codec, nullptr) < 0 ||
        av_frame_get_buffer(scaled.get(), 0) < 0 ||
        sws_scale(scaler.get(), picture.data, picture.linesize, 0, picture.height, scaled->data,
                  scaled->linesize) != height) {
        return {};
    }
    scaled->quality = encoder->global_quality;
    scaled->pts = 0;
    if (avcodec_send_frame(encoder.get(), scaled.get()) < 0 ||
        avcodec_send_frame(encoder.get(), nullptr) < 0 ||
        avcodec_receive_packet(encoder.get(), packet.get()) < 0) {
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(packet->data), packet->size);
}

// Measures the whole encoded attribute, so the MIME type and description count beside the image
// bytes.
bool Fits(const CoverPicture& picture) {
    return EncodeWmPicture(picture).size() <= kLargestAsfAttribute;
}

}  // namespace

std::optional<CoverPicture> CoverFromAttachedPicture(const AVStream& stream) {
    if (stream.attached_pic.size <= 0) {
        return std::nullopt;
    }
    CoverPicture cover;
    if (const AVDictionaryEntry* title = av_dict_get(stream.metadata, "title", nullptr, 0)) {
        cover.description = QString::fromUtf8(title->value);
    }
    cover.mimeType = QStringLiteral("image/jpeg");
    cover.data = QByteArray(reinterpret_cast<const char*>(stream.attached_pic.data),
                            stream.attached_pic.size);
    if (ShowsAsItIs(cover.data) && Fits(cover)) {
        return cover;
    }
    const Frame picture = DecodePicture(stream);
    // JpegOf divides by the longer side, which therefore must not be zero.
    if (!picture || picture->width <= 0 || picture->height <= 0) {
        return std::nullopt;
    }
    for (int side = kLargestSide; side >= kSmallestSide; side = side * 3 / 4) {
        cover.data = JpegOf(*picture, side);
        // A failed encoding ends the search, since only a result that is too large calls for a
        // smaller side.
        if (cover.data.isEmpty()) {
            return std::nullopt;
        }
        if (Fits(cover)) {
            return cover;
        }
    }
    return std::nullopt;
}

}  // namespace orvane
