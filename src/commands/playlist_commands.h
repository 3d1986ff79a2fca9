#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvane {

class LibrarySession;

// Making, filling and ordering playlists, as the window and orvane-cli both do it. Each
// changes the working copy of the card transaction in one database transaction, kept as one
// step of the history, and is held off (nothing, with a short notice) while another operation
// runs. Positions count a
// playlist's entries from 0. REQUIRES (all): a connected session; a failing statement throws
// DbError, a position that names no entry throws Error, both leaving the playlist as it was.

struct MadePlaylist {
    qint32 key = 0;
    bool nameTaken = false;  // another playlist had this name already: allowed, but say so
};

// An empty playlist named `name`.
std::optional<MadePlaylist> MakePlaylist(LibrarySession& session, const QString& name);

// Puts the songs the rows stand for (SongsOfRow, row after row) in the playlist at
// `position` (-1: after its last entry). The number of entries added.
std::optional<qsizetype> AddRowsToPlaylist(LibrarySession& session, qint32 playlistKey,
                                           const QStringList& rowKeys, qsizetype position = -1);

// Takes the entries at `positions` out of the playlist. With `listedSongs` (the songs the
// list shows at those positions), nothing changes when the playlist holds other songs there
// now: Error kPlaylistChanged.
bool RemoveFromPlaylist(LibrarySession& session, qint32 playlistKey,
                        const QList<qsizetype>& positions, const QList<qint32>& listedSongs = {});

// Moves the entries at `positions` to stand together from `to` on (MovePlaylistEntries), with
// the same check as RemoveFromPlaylist.
bool MoveInPlaylist(LibrarySession& session, qint32 playlistKey, const QList<qsizetype>& positions,
                    qsizetype to, const QList<qint32>& listedSongs = {});

}  // namespace orvane
