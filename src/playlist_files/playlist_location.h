#pragma once

#include <QString>

#include "playlist_files/playlist_file.h"

namespace orvane {

// The local file an entry of an M3U or PLS playlist names, as other players write them: an
// absolute path, a path relative to `playlistFolder`, a "file:" URL (percent-encoded), or any
// of these with Windows' "\" (tried as written first). Absolute, with "/"; empty for a URL of
// another kind (a stream) or an empty location.
QString LocalPathOfEntry(const QString& location, const QString& playlistFolder,
                         const FileExists& exists);

// The same for an XSPF location, a URI: "file:" URLs and references relative to the
// playlist's folder, percent-encoded.
QString LocalPathOfUri(const QString& uri, const QString& playlistFolder);

}  // namespace orvane
