#pragma once

#include "convert/audio_tags.h"

struct AVFormatContext;

namespace orvane {

enum class CoverRead { Yes, No };

// The tags of an opened source: each text from the container's metadata, else from the
// metadata of its audio stream `audioStream` (Ogg keeps them there); the year as the first
// four digits in a row of the date (none without them); the track number as the leading
// number of "3/12"; with CoverRead::Yes, the cover from the first attached-picture stream
// (CoverFromAttachedPicture). FFmpeg turns pictures kept as tags (Ogg's
// METADATA_BLOCK_PICTURE, WM/Picture) into such streams.
AudioTags ReadSourceTags(const AVFormatContext& source, int audioStream,
                         CoverRead cover = CoverRead::Yes);

}  // namespace orvane
