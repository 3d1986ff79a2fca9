/*
 * Removes songs, playlists, albums, artists and genres from the library database and hands over
 * the song files for later deletion. Each song goes through RemoveSong, which hands over the file
 * and then deletes the records in a transaction of its own. Group removals gather song keys with a
 * query, pass them on one at a time and delete the group's record last. Each step returns a
 * RemovalReport, which Add folds into the caller's. Host events run between steps, so a key
 * collected earlier may name nothing by the time it is used.
 */
#include "library/removal.h"

#include <optional>

#include "library/card_layout.h"
#include "library/entities.h"
#include "library/library_db.h"
#include "library/library_session.h"
#include "library/library_texts.h"
#include "platform/host.h"

namespace orvane {

namespace {

// What a group removal runs. The two queries take the group's key as their one parameter and
// list song keys and album keys; an empty query is skipped.
struct GroupShape {
    QString songQuery;
    QString albumQuery;
    QString finalDelete;
};

const GroupShape kPlaylistWithTracks{
    QStringLiteral("SELECT DB_Song_ID FROM playlist_item WHERE Playlist_ID = ?"),
    {},
    QStringLiteral("DELETE FROM playlist WHERE Playlist_ID = ?")};
// Copies its statement from kPlaylistWithTracks, so it must stay below it: these constants are
// initialized in the order they are written.
const GroupShape kPlaylistOnly{{}, {}, kPlaylistWithTracks.finalDelete};
const GroupShape kAlbum{QStringLiteral("SELECT DB_Song_ID FROM songinfo WHERE FK_Album_ID = ?"),
                        {},
                        QStringLiteral("DELETE FROM album WHERE FK_Album_ID = ?")};
// The song query finds the artist's songs on any album; the album query finds albums that name the
// artist, whose remaining songs may name others.
const GroupShape kArtist{QStringLiteral("SELECT DB_Song_ID FROM songinfo WHERE FK_Artist_ID = ?"),
                         QStringLiteral("SELECT FK_Album_ID FROM album WHERE FK_Artist_ID = ?"),
                         QStringLiteral("DELETE FROM artist WHERE FK_Artist_ID = ?")};
const GroupShape kGenre{QStringLiteral("SELECT DB_Song_ID FROM songinfo WHERE FK_Genre_ID = ?"),
                        QStringLiteral("SELECT FK_Album_ID FROM album WHERE FK_Genre_ID = ?"),
                        QStringLiteral("DELETE FROM genre WHERE FK_Genre_ID = ?")};

void NoteFailure(RemovalReport& report, const QString& message) {
    if (report.filesNotDeleted++ == 0) {
        report.firstFailure = message;
    }
}

// The message is taken over before the counts are added, while a zero in the total still means no
// failure so far. `cancelled` is not carried over: the parts come from RemoveSong and from
// RemoveGroup, which do not set it.
void Add(RemovalReport& total, const RemovalReport& part) {
    if (total.filesNotDeleted == 0) {
        total.firstFailure = part.firstFailure;
    }
    total.songsRemoved += part.songsRemoved;
    total.filesNotDeleted += part.filesNotDeleted;
}

void DeleteSongFile(RemovalContext& context, const DbRow& stored, RemovalReport& report) {
    const QString rootPath = stored.at(0).toString();
    const QString fileName = stored.at(1).toString();
    const std::optional<QString> path = SongFilePath(context.cardFolder, rootPath, fileName);
    if (!path) {
        NoteFailure(report, texts::kPathOutsideSongFolder.arg(fileName, rootPath));
        return;
    }
    context.deleteAfterCommit(*path);
}

// Returns the complete list before the caller removes anything, so deletions cannot disturb a
// query still being read.
QList<qint32> CollectKeys(LibraryDb& db, const QString& query, qint32 key) {
    QList<qint32> keys;
    for (const DbRow& row : db.QueryRows(query, {key})) {
        keys.append(row.at(0).toInt32());
    }
    return keys;
}

// Removes the songs one by one, showing "Removing..."; with `cancellable`, stops before the
// next one once the host reports a cancel request.
void RemoveEach(RemovalContext& context, const QList<qint32>& songs, bool cancellable,
                RemovalReport& report) {
    // A key may occur twice, as when a playlist holds a song twice. The second RemoveSong finds no
    // row and adds nothing: keys 7, 7, 9 show progress up to 3 of 3 but count 2 songs removed.
    for (qsizetype i = 0; i < songs.size(); ++i) {
        if (cancellable && context.host.CancelRequested()) {
            report.cancelled = true;
            return;
        }
        Add(report, RemoveSong(context, songs[i]));
        Progress progress{texts::kProgressRemoving, static_cast<quint64>(i + 1),
                          static_cast<quint64>(songs.size())};
        progress.cancellable = cancellable;
        context.host.ShowProgress(progress);
        context.host.ProcessEvents();
    }
}

RemovalReport RemoveGroup(RemovalContext& context, const GroupShape& shape, qint32 key) {
    // For an artist or genre these calls nest: each album's call ends the progress itself, and its
    // songs are counted from 1 again.
    EndProgressOnExit endProgress(context.host);
    RemovalReport report;
    if (!shape.songQuery.isEmpty()) {
        // Not cancellable, because the code below would go on to delete the group's record even
        // after a stop.
        RemoveEach(context, CollectKeys(context.db, shape.songQuery, key), false, report);
    }
    if (!shape.albumQuery.isEmpty()) {
        // Queried only now, after the group's own songs are gone, so albums dropped along with
        // them are not listed.
        for (const qint32 album : CollectKeys(context.db, shape.albumQuery, key)) {
            Add(report, RemoveGroup(context, kAlbum, album));
            context.host.ProcessEvents();
        }
    }
    // Matches no row when removing the last song has already dropped the record as unused.
    context.db.QueryRow(shape.finalDelete, {key});
    return report;
}

}  // namespace

// The context holds references into the session, also inside the lambda, so it must not outlive
// the session.
RemovalContext SessionRemovalContext(LibrarySession& session) {
    return RemovalContext{
        session.Db(), session.Services().host, session.ConnectedCardFolder(),
        [&session](const QString& file) { session.Card().DeleteAfterCommit(file); }};
}

RemovalReport RemoveSong(RemovalContext& context, qint32 songKey) {
    LibraryDb& db = context.db;
    RemovalReport report;
    const QueryResult stored = db.QueryRow(
        QStringLiteral(
            "SELECT DB_Song_RootPath, DB_Song_FileName FROM songinfo WHERE DB_Song_ID = ?"),
        {songKey});
    if (stored.isEmpty()) {
        return report;
    }
    DeleteSongFile(context, stored.list(), report);
    context.host.ProcessEvents();

    // Begun after the events have run, so nothing the window does falls inside it. The keys are
    // read here and not with the path above, because those events may have changed the row.
    Transaction transaction(db);
    const QueryResult keys = db.QueryRow(
        QStringLiteral(
            "SELECT FK_Artist_ID, FK_Album_ID, FK_Genre_ID FROM songinfo WHERE DB_Song_ID = ?"),
        {songKey});
    if (keys.isEmpty()) {
        // Removed by something the window ran meanwhile.
        return report;
    }
    const qint32 artistKey = keys.list().at(0).toInt32();
    const qint32 albumKey = keys.list().at(1).toInt32();
    const qint32 genreKey = keys.list().at(2).toInt32();
    // The keys had to be read before this, and the checks for unused records must follow it: while
    // the row exists it still refers to its album, artist and genre.
    db.QueryRow(QStringLiteral("DELETE FROM songinfo WHERE DB_Song_ID = ?"), {songKey});
    db.QueryRow(QStringLiteral("DELETE FROM playlist_item WHERE DB_Song_ID = ?"), {songKey});
    // The album first: an artist or genre that only this album kept in use goes too.
    RemoveAlbumIfUnused(db, albumKey);
    RemoveArtistIfUnused(db, artistKey);
    RemoveGenreIfUnused(db, genreKey);
    transaction.Commit();
    report.songsRemoved = 1;
    return report;
}

RemovalReport RemoveSongs(RemovalContext& context, const QList<qint32>& songKeys) {
    EndProgressOnExit endProgress(context.host);
    RemovalReport report;
    RemoveEach(context, songKeys, true, report);
    return report;
}

RemovalReport RemovePlaylist(RemovalContext& context, qint32 playlistKey, bool withTracks) {
    return RemoveGroup(context, withTracks ? kPlaylistWithTracks : kPlaylistOnly, playlistKey);
}

RemovalReport RemoveAlbum(RemovalContext& context, qint32 albumKey) {
    return RemoveGroup(context, kAlbum, albumKey);
}

RemovalReport RemoveArtist(RemovalContext& context, qint32 artistKey) {
    return RemoveGroup(context, kArtist, artistKey);
}

RemovalReport RemoveGenre(RemovalContext& context, qint32 genreKey) {
    return RemoveGroup(context, kGenre, genreKey);
}

}  // namespace orvane
