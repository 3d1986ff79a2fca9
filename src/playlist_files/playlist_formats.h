#pragma once

#include <QByteArray>
#include <QString>

#include "playlist_files/playlist_file.h"

namespace orvane {

// The readers behind ReadPlaylistFile: M3U and PLS over decoded text, XSPF over its bytes,
// which say their own encoding. `folder` is the playlist's folder.

PlaylistFile ParseM3u(const QString& text, const QString& folder, const FileExists& exists);
PlaylistFile ParsePls(const QString& text, const QString& folder, const FileExists& exists);
// Throws Error when the bytes are not well-formed XML.
PlaylistFile ParseXspf(const QByteArray& bytes, const QString& folder);

// Sets the entry's artist and title from the "Artist - Title" that M3U and PLS files show;
// a text without " - " is the title alone.
void SetArtistAndTitle(PlaylistFileEntry& entry, QStringView shown);

}  // namespace orvane
