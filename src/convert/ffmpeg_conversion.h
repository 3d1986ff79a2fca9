#pragma once

#include <QString>
#include <atomic>

#include "convert/audio_tags.h"
#include "convert/convert_status.h"
#include "convert/wma_conversion.h"

// The code that uses FFmpeg's libraries. It is built as a module of its own, loaded on the
// first conversion (FfmpegModule): linked into the programs, those libraries and the hundred
// more they bring would slow every start by tens of milliseconds.

namespace orvane {

namespace ffmpeg {

// ConvertToWma and ReadConvertibleTags as the module does them.
ConvertStatus ConvertToWma(FileSystem& files, const QString& source, const QString& target,
                           const ConversionOptions& options, const std::atomic<bool>& cancel,
                           ConvertedAudio* converted);
ConvertStatus ReadConvertibleTags(const QString& path, AudioTags& tags);

}  // namespace ffmpeg

// What the module hands the programs. Its entry point, kFfmpegEntry, returns it.
struct FfmpegFunctions {
    decltype(&ffmpeg::ConvertToWma) convertToWma;
    decltype(&ffmpeg::ReadConvertibleTags) readConvertibleTags;
};
using FfmpegEntry = const FfmpegFunctions* (*)();
inline constexpr char kFfmpegEntry[] = "orvane_ffmpeg_functions";

}  // namespace orvane
