#pragma once

#include <QByteArray>

#include "asf/asf_picture.h"
#include "convert/audio_tags.h"

namespace orvane {

// The value of a WM/Picture attribute, as DecodeWmPicture reads it: the picture type byte,
// the image's length as a DWORD, the MIME type and the description as NUL-terminated UTF-16LE
// texts, then the image bytes.
QByteArray EncodeWmPicture(const CoverPicture& picture);

}  // namespace orvane
