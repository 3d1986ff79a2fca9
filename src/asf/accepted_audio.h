#pragma once

namespace orvane {

class ASFMeta;

// Whether the last header `meta` read is a file the phone plays: exactly one stream, an audio
// one, in Windows Media Audio 2 (format tag 353). The import takes only such files, and the
// conversions must make them.
bool IsAcceptedAudio(const ASFMeta& meta);

}  // namespace orvane
