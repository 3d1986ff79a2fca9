#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "convert/audio_tags.h"

namespace orvane {

// The value of a WM/Picture attribute: the picture type byte, the image's length as a DWORD,
// the MIME type and the description as NUL-terminated UTF-16LE texts, then the image bytes.
QByteArray EncodeWmPicture(const CoverPicture& picture);

// The picture in a WM/Picture value; nothing when the value is cut short or a text lacks its
// terminator. Bytes after the image are ignored.
std::optional<CoverPicture> DecodeWmPicture(QByteArrayView value);

// The first WM/Picture attribute of the Extended Content Description Object of the ASF file
// at `path`; nothing when the file cannot be read, has none or holds a malformed one.
std::optional<CoverPicture> ReadWmPicture(const QString& path);

}  // namespace orvane
