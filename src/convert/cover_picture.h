#pragma once

#include <optional>

#include "convert/audio_tags.h"

struct AVStream;

namespace orvane {

// The cover picture of a source's attached-picture stream, made fit for a WM/Picture
// attribute: a JPEG, PNG, GIF or BMP image whose attribute fits its WORD length is taken as it
// is; any other is re-encoded as a JPEG, made smaller until it fits. Nothing when the stream
// holds no picture or it cannot be decoded.
std::optional<CoverPicture> CoverFromAttachedPicture(const AVStream& stream);

}  // namespace orvane
