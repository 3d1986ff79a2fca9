#include <cstddef>
#include <cstdint>

#include "asf/asf_picture.h"

// Any bytes may arrive as a song's header, or as a WM/Picture value: the album-art reader
// must answer with a picture or nothing, and never read outside its buffers, crash or hang.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const std::optional<orvane::CoverPicture> picture = orvane::FindWmPicture(bytes)) {
        volatile qsizetype seen = picture->data.size() + picture->mimeType.size();
        static_cast<void>(seen);
    }
    orvane::DecodeWmPicture(bytes);
    return 0;
}
