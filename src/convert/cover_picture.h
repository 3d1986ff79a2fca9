#pragma once

#include <optional>

#include "convert/audio_tags.h"

struct AVStream;

namespace orvane {

// The cover picture of a source's attached-picture stream as a JPEG a phone shows, fit for a
// WM/Picture attribute: a baseline JPEG of at most 500 x 500 pixels whose attribute fits its
// WORD length is taken as it is; any other picture (PNG, progressive JPEG, larger) is
// re-encoded as a baseline JPEG of at most 500 x 500, made smaller until it fits. Nothing when
// the stream holds no picture or it cannot be decoded.
std::optional<CoverPicture> CoverFromAttachedPicture(const AVStream& stream);

}  // namespace orvane
