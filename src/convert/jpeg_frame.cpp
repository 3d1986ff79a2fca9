/*
 * Finds the size and kind of a JPEG picture by walking its marker segments up to the first frame
 * header, without decoding the picture. The length of each segment leads to the next marker. At
 * and Word check no bounds themselves, so the walk checks the size before it reads.
 */
#include "convert/jpeg_frame.h"

namespace orvane {

namespace {

constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kBaselineFrame = 0xC0;

unsigned char At(QByteArrayView bytes, qsizetype i) {
    return static_cast<unsigned char>(bytes[i]);
}

int Word(QByteArrayView bytes, qsizetype i) {
    // Big-endian: the bytes 0x02 0x58 give 2 * 256 + 88 = 600.
    return At(bytes, i) << 8 | At(bytes, i + 1);
}

// SOF0 to SOF15, less the markers that share their range: DHT, JPG and DAC.
bool IsFrameMarker(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers without a length: TEM, RST0 to RST7.
bool StandsAlone(unsigned char marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

}  // namespace

std::optional<JpegFrame> ReadJpegFrame(QByteArrayView bytes) {
    if (bytes.size() < 4 || At(bytes, 0) != 0xFF || At(bytes, 1) != kStartOfImage) {
        return std::nullopt;
    }
    qsizetype i = 2;
    while (i + 4 <= bytes.size()) {
        if (At(bytes, i) != 0xFF) {
            return std::nullopt;
        }
        const unsigned char marker = At(bytes, i + 1);
        if (marker == 0xFF) {  // fill byte
            // Moving on by one byte lets the last 0xFF of a run serve as the marker's own prefix.
            ++i;
            continue;
        }
        if (StandsAlone(marker)) {
            i += 2;
            continue;
        }
        const int length = Word(bytes, i + 2);
        if (length < 2) {
            return std::nullopt;
        }
        if (IsFrameMarker(marker)) {
            // Precision, height, width, components.
            if (length < 8 || i + 10 > bytes.size()) {
                return std::nullopt;
            }
            JpegFrame frame;
            frame.baseline = marker == kBaselineFrame && At(bytes, i + 4) == 8;
            frame.height = Word(bytes, i + 5);
            frame.width = Word(bytes, i + 7);
            frame.components = At(bytes, i + 9);
            return frame;
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next marker at 20.
        i += 2 + length;
    }
    return std::nullopt;
}

}  // namespace orvane
