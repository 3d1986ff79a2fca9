#pragma once

#include <QString>
#include <optional>

namespace orvane {

class ASFMeta;

// Whether the last header `meta` read is a file the phone plays: exactly one stream, an audio
// one, in Windows Media Audio 2 (format tag 353). The import takes only such files, and the
// conversions must make them.
bool IsAcceptedAudio(const ASFMeta& meta);

// Why the last header `meta` read is not such a file, in words that follow "not a WMA 9 file: "
// ("it is Windows Media Audio 1"); nothing when it is one.
std::optional<QString> WhyNotAcceptedAudio(const ASFMeta& meta);

}  // namespace orvane
