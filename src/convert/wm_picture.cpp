/*
 * Builds the bytes of a WM/Picture value; the length field counts the image alone, so the texts
 * before it must end themselves.
 */
#include "convert/wm_picture.h"

#include "asf/asf_bytes.h"

namespace orvane {

QByteArray EncodeWmPicture(const CoverPicture& picture) {
    QByteArray value;
    value.append(static_cast<char>(picture.type));
    AppendLittleEndian<quint32>(value, static_cast<quint32>(picture.data.size()));
    AppendUtf16z(value, picture.mimeType);
    AppendUtf16z(value, picture.description);
    value.append(picture.data);
    return value;
}

}  // namespace orvane
