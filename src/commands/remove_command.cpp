/*
 * Removes library items together with their songs, either one item or a whole selection, and
 * answers questions about items by kind and key. A table ties each kind to its name and its place
 * in the database, and two switches choose the song query and the removal function. The single
 * removal leaves its database work to the Remove functions. The removal of a selection wraps
 * everything in one transaction and also puts back the card's pending work when it is cancelled or
 * fails. Both take the session's gate before they open a LibraryChange, so the change ends before
 * the gate is released.
 */
#include "commands/remove_command.h"

#include <QSet>

#include "commands/commands_texts.h"
#include "library/library_db.h"
#include "library/library_session.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"

namespace orvane {

namespace {

struct KindInfo {
    LibraryItemKind kind;
    const char* name;
    const char* table;
    const char* keyColumn;
};

// One row for each enumerator. InfoOf reaches Q_UNREACHABLE, which is undefined behaviour, for a
// kind without a row, so a new kind needs one here as well as a case in both switches below.
const KindInfo kKinds[] = {
    {LibraryItemKind::Song, "song", "songinfo", "DB_Song_ID"},
    {LibraryItemKind::Album, "album", "album", "FK_Album_ID"},
    {LibraryItemKind::Artist, "artist", "artist", "FK_Artist_ID"},
    {LibraryItemKind::Genre, "genre", "genre", "FK_Genre_ID"},
    {LibraryItemKind::Playlist, "playlist", "playlist", "Playlist_ID"},
};

const KindInfo& InfoOf(LibraryItemKind kind) {
    for (const KindInfo& info : kKinds) {
        if (info.kind == kind) {
            return info;
        }
    }
    Q_UNREACHABLE();
}

// The songs an item takes with it; its key is the query's one parameter.
QString SongsSql(LibraryItemKind kind) {
    switch (kind) {
        case LibraryItemKind::Song:
            return QStringLiteral("SELECT DB_Song_ID FROM songinfo WHERE DB_Song_ID = ?");
        case LibraryItemKind::Album:
            return QStringLiteral("SELECT DB_Song_ID FROM songinfo WHERE FK_Album_ID = ?");
        // The song's own artist and its album's artist may differ: a song by artist 7 on an album
        // of artist 3 is found for either key. The numbered ?1 lets the one bound key serve both
        // places; plain question marks would need two values.
        case LibraryItemKind::Artist:
            return QStringLiteral(
                "SELECT DB_Song_ID FROM songinfo WHERE FK_Artist_ID = ?1 OR FK_Album_ID IN "
                "(SELECT FK_Album_ID FROM album WHERE FK_Artist_ID = ?1)");
        case LibraryItemKind::Genre:
            return QStringLiteral(
                "SELECT DB_Song_ID FROM songinfo WHERE FK_Genre_ID = ?1 OR FK_Album_ID IN "
                "(SELECT FK_Album_ID FROM album WHERE FK_Genre_ID = ?1)");
        // Selecting from songinfo rather than from playlist_item gives a song once even if the
        // playlist holds it twice, and drops items whose song has no record.
        case LibraryItemKind::Playlist:
            return QStringLiteral(
                "SELECT DB_Song_ID FROM songinfo WHERE DB_Song_ID IN "
                "(SELECT DB_Song_ID FROM playlist_item WHERE Playlist_ID = ?)");
    }
    Q_UNREACHABLE();
}

RemovalReport Remove(RemovalContext& context, LibraryItemKind kind, qint32 key, bool withTracks) {
    switch (kind) {
        case LibraryItemKind::Song:
            return RemoveSong(context, key);
        case LibraryItemKind::Album:
            return RemoveAlbum(context, key);
        case LibraryItemKind::Artist:
            return RemoveArtist(context, key);
        case LibraryItemKind::Genre:
            return RemoveGenre(context, key);
        case LibraryItemKind::Playlist:
            return RemovePlaylist(context, key, withTracks);
    }
    Q_UNREACHABLE();
}

}  // namespace

// The comparison is exact, letter case included: "song" is found, "Song" gives nothing.
std::optional<LibraryItemKind> LibraryItemKindNamed(const QString& name) {
    for (const KindInfo& info : kKinds) {
        if (name == QLatin1String(info.name)) {
            return info.kind;
        }
    }
    return std::nullopt;
}

bool LibraryItemExists(LibrarySession& session, LibraryItemKind kind, qint32 key) {
    return LibraryItemExists(session.Db(), kind, key);
}

bool LibraryItemExists(LibraryDb& db, LibraryItemKind kind, qint64 key) {
    // Table and column names cannot be bound as SQL parameters, so they are put into the text.
    // They come from the constant table above, and the key alone is bound. A count gives one row
    // even when nothing matches, so there is a value to read.
    const KindInfo& info = InfoOf(kind);
    const QString sql = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?")
                            .arg(QLatin1String(info.table), QLatin1String(info.keyColumn));
    return db.QueryRow(sql, {key}).value().toInt32() > 0;
}

std::optional<RemovalReport> RemoveLibraryItem(LibrarySession& session, LibraryItemKind kind,
                                               qint32 key, bool withTracks) {
    if (session.Gate().HoldOff()) {
        return std::nullopt;
    }
    OperationGate::BusyScope busy(session.Gate());
    LibraryChange change(session, {ChangeKind::Delete});
    RemovalContext context = SessionRemovalContext(session);
    const RemovalReport report = Remove(context, kind, key, withTracks);
    change.SetSongs(report.songsRemoved);
    return report;
}

// The set decides whether a song is new and the list keeps the order of finding. An album with
// songs 4 and 9 followed by an artist with 9 and 12 gives 4, 9, 12.
QList<qint32> SongsOfItems(LibraryDb& db, const QList<LibraryItem>& items) {
    QList<qint32> songs;
    QSet<qint32> listed;
    for (const LibraryItem& item : items) {
        for (const DbRow& row : db.QueryRows(SongsSql(item.kind), {item.key})) {
            const qint32 song = row.at(0).toInt32();
            if (!listed.contains(song)) {
                listed.insert(song);
                songs.append(song);
            }
        }
    }
    return songs;
}

std::optional<RemovalReport> RemoveLibraryItems(LibrarySession& session,
                                                const QList<LibraryItem>& items, bool withTracks) {
    if (session.Gate().HoldOff()) {
        return std::nullopt;
    }
    OperationGate::BusyScope busy(session.Gate());
    LibraryChange change(session, {ChangeKind::Delete});
    // Taken before anything is removed, because this is the state takeBack returns to: a database
    // rollback does not reach the card's list of pending work.
    const CardTransaction::PendingWork pending = session.Card().Pending();
    // Called once the transaction is rolled back: the files wait for nothing either.
    const auto takeBack = [&] {
        session.Card().RestorePending(pending);
        change.Discard();
    };
    RemovalContext context = SessionRemovalContext(session);
    // A playlist removed without its tracks adds no songs here, so they stay in the library. The
    // playlist itself is still removed by the loop over all items below.
    QList<LibraryItem> withSongs;
    for (const LibraryItem& item : items) {
        if (withTracks || item.kind != LibraryItemKind::Playlist) {
            withSongs.append(item);
        }
    }
    RemovalReport report;
    try {
        // Lives inside the try block so that it is destroyed before the handler or the cancel
        // branch runs. Leaving the block without Commit, by an exception or a cancel, is what
        // rolls the database back ahead of takeBack.
        Transaction transaction(session.Db());
        report = RemoveSongs(context, SongsOfItems(session.Db(), withSongs));
        if (!report.cancelled) {
            // What the songs left of the items themselves.
            for (const LibraryItem& item : items) {
                // The result is dropped: the report returned is the one RemoveSongs made for the
                // songs of all the items together.
                Remove(context, item.kind, item.key, withTracks);
            }
            transaction.Commit();
        }
    } catch (const Error&) {
        takeBack();
        // Rethrows the same exception object, so a DbError reaches the caller as a DbError.
        throw;
    }
    if (report.cancelled) {
        takeBack();
        // The old report may count songs that the rollback has just brought back, so a fresh one
        // replaces it and carries only the cancelled flag.
        report = RemovalReport{};
        report.cancelled = true;
    }
    change.SetSongs(report.songsRemoved);
    return report;
}

void WarnAboutFilesLeft(Prompt& prompt, const RemovalReport& report) {
    if (report.filesNotDeleted == 0) {
        return;
    }
    prompt.Warn(texts::kTitleOrvane,
                texts::kFilesNotDeleted.forCount(report.filesNotDeleted).arg(report.firstFailure));
}

}  // namespace orvane
