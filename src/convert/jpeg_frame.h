#pragma once

#include <QByteArrayView>
#include <optional>

namespace orvane {

// What a JPEG file's frame header says of its picture.
struct JpegFrame {
    bool baseline = false;  // baseline sequential with 8-bit samples, which every viewer shows
    int width = 0;
    int height = 0;
    int components = 0;
};

// The frame header (SOFn) of the JPEG file `bytes`; nothing when it is no JPEG file or has none
// before its data ends.
std::optional<JpegFrame> ReadJpegFrame(QByteArrayView bytes);

}  // namespace orvane
