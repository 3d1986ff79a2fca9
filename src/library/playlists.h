#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace orvane {

class LibraryDb;

// The phone's playlists: a `playlist` record (a key from the shared counter and a name) and
// one `playlist_item` row per entry, holding the playlist's key and the song's. An entry's
// place is the order of the rows, which is the order the phone plays them in. Each entry
// added takes a key from the counter although its row has no key column, as an import's
// entries do. A playlist may hold a song more than once, and several playlists may share a
// name. Positions count from 0.
// REQUIRES (all): an open library. A failing statement throws DbError, leaving the playlist
// as it was.

// Creates an empty playlist and returns its key.
qint32 CreatePlaylist(LibraryDb& db, const QString& name);

struct PlaylistSummary {
    qint32 key = 0;
    QString name;

    bool operator==(const PlaylistSummary&) const = default;
};

// Every playlist, in the order of the Playlists level (by name).
QList<PlaylistSummary> ReadPlaylists(LibraryDb& db);
bool PlaylistExists(LibraryDb& db, qint32 playlistKey);
// The playlist's name; empty when there is no such playlist.
QString PlaylistName(LibraryDb& db, qint32 playlistKey);
// How many playlists are named exactly `name`.
qint32 PlaylistsNamed(LibraryDb& db, const QString& name);

// The songs of the playlist's entries, in order.
QList<qint32> PlaylistSongs(LibraryDb& db, qint32 playlistKey);

// Puts entries for `songKeys`, in their order, at `position` (the entry count, or -1: after
// the last). Throws Error when the position is past the end.
void InsertPlaylistEntries(LibraryDb& db, qint32 playlistKey, const QList<qint32>& songKeys,
                           qsizetype position = -1);
// Takes out the entries at `positions` (in any order); their songs stay in the library.
// Throws Error, changing nothing, when a position names no entry.
void RemovePlaylistEntries(LibraryDb& db, qint32 playlistKey, const QList<qsizetype>& positions);
// Moves the entries at `positions` so that they stand together, in the playlist's order, from
// `to` on: `to` counts the entries that stay in front of them. Throws Error, changing nothing,
// when a position names no entry or `to` lies past the entries that stay.
void MovePlaylistEntries(LibraryDb& db, qint32 playlistKey, const QList<qsizetype>& positions,
                         qsizetype to);

}  // namespace orvane
