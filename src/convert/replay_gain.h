#pragma once

#include <optional>

struct AVFormatContext;

namespace orvane {

// The track gain in decibels that an opened source's ReplayGain tag (REPLAYGAIN_TRACK_GAIN,
// "-6.48 dB", in any letter case) gives, from the container's metadata or else its audio
// stream's `audioStream`. Nothing without one, or when it holds no number.
std::optional<double> ReadTrackGainDb(const AVFormatContext& source, int audioStream);

}  // namespace orvane
