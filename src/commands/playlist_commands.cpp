/*
 * Makes, fills, thins out and reorders playlists in the library's working copy. Each command asks
 * the gate first and returns empty-handed when held off, before it opens a LibraryChange, so a
 * refused call starts no change. The commands that take positions from a displayed list also
 * compare that list with the stored playlist, inside the same transaction as the edit.
 */
#include "commands/playlist_commands.h"

#include "browser/row_songs.h"
#include "commands/commands_texts.h"
#include "library/library_db.h"
#include "library/library_history.h"
#include "library/library_session.h"
#include "library/playlists.h"
#include "platform/error.h"

namespace orvane {

namespace {

// Refuses a change aimed at entries the list shows when the playlist holds others there.
void CheckListed(LibraryDb& db, qint32 playlistKey, const QList<qsizetype>& positions,
                 const QList<qint32>& listedSongs) {
    // No listed songs means the caller wants no comparison, and the positions go on unchecked from
    // here.
    if (listedSongs.isEmpty()) {
        return;
    }
    const QList<qint32> songs = PlaylistSongs(db, playlistKey);
    for (qsizetype i = 0; i < positions.size(); ++i) {
        // With entries 10, 20, 30, position 1 and listed song 20 pass. Once entry 10 is gone,
        // position 1 holds 30 and the call throws. The range test must come first, because it
        // guards the index into songs.
        if (positions[i] < 0 || positions[i] >= songs.size() ||
            songs[positions[i]] != listedSongs.value(i)) {
            throw Error(texts::kPlaylistChanged);
        }
    }
}

}  // namespace

std::optional<MadePlaylist> MakePlaylist(LibrarySession& session, const QString& name) {
    if (session.Gate().HoldOff()) {
        return std::nullopt;
    }
    LibraryChange change(session, {ChangeKind::Playlist});
    LibraryDb& db = session.Db();
    MadePlaylist made;
    // Counted before the playlist is created, or the new one would count as its own namesake.
    made.nameTaken = PlaylistsNamed(db, name) > 0;
    made.key = CreatePlaylist(db, name);
    return made;
}

std::optional<qsizetype> AddRowsToPlaylist(LibrarySession& session, qint32 playlistKey,
                                           const QStringList& rowKeys, qsizetype position) {
    if (session.Gate().HoldOff()) {
        return std::nullopt;
    }
    LibraryChange change(session, {ChangeKind::Playlist});
    LibraryDb& db = session.Db();
    QList<qint32> songs;
    for (const QString& key : rowKeys) {
        // Rows are expanded in order and repeats are kept, so the same row given twice adds its
        // songs twice.
        songs.append(SongsOfRow(db, key));
    }
    InsertPlaylistEntries(db, playlistKey, songs, position);
    return songs.size();
}

bool RemoveFromPlaylist(LibrarySession& session, qint32 playlistKey,
                        const QList<qsizetype>& positions, const QList<qint32>& listedSongs) {
    if (session.Gate().HoldOff()) {
        return false;
    }
    LibraryChange change(session, {ChangeKind::Playlist});
    LibraryDb& db = session.Db();
    // Opened before the check, so that the check and the removal belong to one transaction; a
    // throw from either skips the commit. Being declared after the change, it is also destroyed
    // before it.
    Transaction transaction(db);
    CheckListed(db, playlistKey, positions, listedSongs);
    RemovePlaylistEntries(db, playlistKey, positions);
    transaction.Commit();
    return true;
}

bool MoveInPlaylist(LibrarySession& session, qint32 playlistKey, const QList<qsizetype>& positions,
                    qsizetype to, const QList<qint32>& listedSongs) {
    if (session.Gate().HoldOff()) {
        return false;
    }
    LibraryChange change(session, {ChangeKind::Playlist});
    LibraryDb& db = session.Db();
    Transaction transaction(db);
    // Must run before the move, since positions and listed songs describe the order as it was
    // displayed.
    CheckListed(db, playlistKey, positions, listedSongs);
    MovePlaylistEntries(db, playlistKey, positions, to);
    transaction.Commit();
    return true;
}

}  // namespace orvane
