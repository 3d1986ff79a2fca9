#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace orvane {

// The levels of the library's virtual folders.
enum class BrowserLevel {
    Root,
    AllSongs,
    Artists,
    ArtistAlbums,
    ArtistAlbumSongs,
    ArtistSongs,
    Albums,
    AlbumSongs,
    Genres,
    GenreSongs,
    Playlists,
    PlaylistSongs,
};

// A path of the list, read: its level and the ids it names. `firstId` is the artist, album,
// genre or playlist; `secondId` the album of ArtistAlbumSongs. Ids are numbers only, so that
// nothing of the path's own text ever reaches a statement.
struct VirtualPath {
    BrowserLevel level = BrowserLevel::Root;
    qint64 firstId = 0;
    qint64 secondId = 0;
};

// Stands in the album position of a path for all songs of the artist.
inline const QString kAllSongsMarker = QStringLiteral(">QDHSNK<");

// The level `path` names, or nothing when it names none ("/Artists", "/artist", "").
std::optional<VirtualPath> ParseVirtualPath(const QString& path);

// The number formed by the text's leading decimal digits; 0 when it does not begin with one.
// Digits beyond what 64 bits hold give the largest 64-bit number, which names no record.
qint64 ReadId(QStringView text);

// The id after the last "/" of a row key.
qint64 ReadKeyId(QStringView key);

// The playlist whose entries `path` lists ("/Playlist/12"); nothing for any other level and
// for an id that is no 32-bit key.
std::optional<qint32> PlaylistOfPath(const QString& path);

}  // namespace orvane
