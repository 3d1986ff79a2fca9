/*
 * Reads and edits playlists through SQL on the `playlist` and `playlist_item` tables. An entry's
 * place is held only by its rowid, so reading sorts by rowid, appending inserts new rows, and a
 * change further forward goes through Rewrite, which deletes the tail and writes it again. The
 * three functions that edit entries share one course: open a Transaction, read the rows, check the
 * positions against that reading, change the rows, and commit last, so that an exception skips the
 * commit.
 */
#include "library/playlists.h"

#include <QSet>
#include <algorithm>

#include "library/library_db.h"
#include "library/library_keys.h"
#include "library/library_texts.h"
#include "platform/error.h"

namespace orvane {

namespace {

// The rowid singles out one entry; the song key cannot, since a playlist may hold a song twice.
struct EntryRow {
    qint64 rowId = 0;
    qint32 songKey = 0;
};

// The playlist's rows in the phone's order.
QList<EntryRow> ReadEntryRows(LibraryDb& db, qint32 playlistKey) {
    QList<EntryRow> rows;
    for (const DbRow& row : db.QueryRows(QStringLiteral("SELECT rowid, DB_Song_ID FROM "
                                                        "playlist_item WHERE Playlist_ID = ? "
                                                        "ORDER BY rowid"),
                                         {playlistKey})) {
        rows.append({row[0].toInt64(), row[1].toInt32()});
    }
    return rows;
}

// Appends one entry, taking its key from the counter as the import's entries do.
void AppendEntry(LibraryDb& db, qint32 playlistKey, qint32 songKey) {
    // The key is dropped because the row has no column for it; the call is made for the counter.
    NextLibraryKey(db);
    db.QueryRow(QStringLiteral("INSERT INTO playlist_item VALUES (?, ?)"), {playlistKey, songKey});
}

Error NoEntry(qsizetype position, qsizetype entries) {
    // Positions count from 0 but the message counts from 1: position 5 in a playlist of 5 is
    // reported as entry 6.
    return Error(texts::kNoPlaylistEntry.forCount(entries).arg(position + 1));
}

// Runs before any row is touched; an empty list passes.
void CheckPositions(const QList<qsizetype>& positions, qsizetype entries) {
    for (const qsizetype position : positions) {
        if (position < 0 || position >= entries) {
            throw NoEntry(position, entries);
        }
    }
}

// Puts the entries in the order `songs` gives, rewriting the rows from the first that
// changes: rows keep their order only by being written in it. Moved entries take no new key.
void Rewrite(LibraryDb& db, qint32 playlistKey, const QList<EntryRow>& rows,
             const QList<qint32>& songs) {
    // `first` becomes the length of the shared beginning. For rows A B C D and songs A C B D it is
    // 1, so B C D are deleted and C B D inserted; with equal lists nothing is written.
    qsizetype first = 0;
    while (first < rows.size() && first < songs.size() && rows[first].songKey == songs[first]) {
        ++first;
    }
    for (qsizetype i = first; i < rows.size(); ++i) {
        db.QueryRow(QStringLiteral("DELETE FROM playlist_item WHERE rowid = ?"), {rows[i].rowId});
    }
    // Inserting only after the old tail is gone gives the new rows rowids above those of the rows
    // kept.
    for (qsizetype i = first; i < songs.size(); ++i) {
        db.QueryRow(QStringLiteral("INSERT INTO playlist_item VALUES (?, ?)"),
                    {playlistKey, songs[i]});
    }
}

QList<qint32> SongsOf(const QList<EntryRow>& rows) {
    QList<qint32> songs;
    songs.reserve(rows.size());
    for (const EntryRow& row : rows) {
        songs.append(row.songKey);
    }
    return songs;
}

}  // namespace

qint32 CreatePlaylist(LibraryDb& db, const QString& name) {
    // The key and the record that uses it are committed together.
    Transaction transaction(db);
    const qint32 key = NextLibraryKey(db);
    db.QueryRow(QStringLiteral("INSERT INTO playlist (Playlist_ID, Playlist_Name) VALUES (?, ?)"),
                {key, name});
    transaction.Commit();
    return key;
}

QList<PlaylistSummary> ReadPlaylists(LibraryDb& db) {
    QList<PlaylistSummary> playlists;
    for (const DbRow& row : db.QueryRows(QStringLiteral(
             "SELECT Playlist_ID, Playlist_Name FROM playlist ORDER BY Playlist_Name ASC"))) {
        playlists.append({row[0].toInt32(), row[1].toString()});
    }
    return playlists;
}

bool PlaylistExists(LibraryDb& db, qint32 playlistKey) {
    // count(*) yields a row even when nothing matches, so there is a value to read.
    return db.QueryRow(QStringLiteral("SELECT count(*) FROM playlist WHERE Playlist_ID = ?"),
                       {playlistKey})
               .value()
               .toInt32() > 0;
}

QString PlaylistName(LibraryDb& db, qint32 playlistKey) {
    return db
        .QueryRow(QStringLiteral("SELECT Playlist_Name FROM playlist WHERE Playlist_ID = ?"),
                  {playlistKey})
        .value()
        .toString();
}

qint32 PlaylistsNamed(LibraryDb& db, const QString& name) {
    return db
        .QueryRow(QStringLiteral("SELECT count(*) FROM playlist WHERE Playlist_Name = ?"), {name})
        .value()
        .toInt32();
}

QList<qint32> PlaylistSongs(LibraryDb& db, qint32 playlistKey) {
    return SongsOf(ReadEntryRows(db, playlistKey));
}

void InsertPlaylistEntries(LibraryDb& db, qint32 playlistKey, const QList<qint32>& songKeys,
                           qsizetype position) {
    Transaction transaction(db);
    const QList<EntryRow> rows = ReadEntryRows(db, playlistKey);
    if (position > rows.size()) {
        throw NoEntry(position, rows.size());
    }
    // A negative position, the default -1 among them, means the end, where the existing rows can
    // stay as they are.
    if (position < 0 || position == rows.size()) {
        for (const qint32 song : songKeys) {
            AppendEntry(db, playlistKey, song);
        }
    } else {
        // Rewrite takes no keys, so one is taken here for each new entry.
        for (qsizetype i = 0; i < songKeys.size(); ++i) {
            NextLibraryKey(db);
        }
        QList<qint32> songs = SongsOf(rows);
        // Opens a gap and then fills it: 8 9 put at 1 into 1 2 3 gives 1 0 0 2 3, then 1 8 9 2 3.
        songs.insert(position, songKeys.size(), 0);
        std::copy(songKeys.begin(), songKeys.end(), songs.begin() + position);
        Rewrite(db, playlistKey, rows, songs);
    }
    transaction.Commit();
}

void RemovePlaylistEntries(LibraryDb& db, qint32 playlistKey, const QList<qsizetype>& positions) {
    Transaction transaction(db);
    const QList<EntryRow> rows = ReadEntryRows(db, playlistKey);
    CheckPositions(positions, rows.size());
    // The set makes a repeated position count once. Positions index the rows as read, so the order
    // of deletion does not matter, and the remaining rows keep their order without a rewrite.
    for (const qsizetype position : QSet<qsizetype>(positions.begin(), positions.end())) {
        db.QueryRow(QStringLiteral("DELETE FROM playlist_item WHERE rowid = ?"),
                    {rows[position].rowId});
    }
    transaction.Commit();
}

void MovePlaylistEntries(LibraryDb& db, qint32 playlistKey, const QList<qsizetype>& positions,
                         qsizetype to) {
    Transaction transaction(db);
    const QList<EntryRow> rows = ReadEntryRows(db, playlistKey);
    CheckPositions(positions, rows.size());
    const QSet<qsizetype> moving(positions.begin(), positions.end());
    QList<qint32> staying;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!moving.contains(i)) {
            staying.append(rows[i].songKey);
        }
    }
    // `to` is measured against the entries that stay: moving 2 of 5 leaves 3, so 0 to 3 are valid.
    if (to < 0 || to > staying.size()) {
        throw NoEntry(to, rows.size());
    }
    // A QSet has no order, so sorting restores the playlist's own.
    QList<qsizetype> ordered(moving.begin(), moving.end());
    std::sort(ordered.begin(), ordered.end());
    // For A B C D E with positions 3 and 1 and `to` 1, A C E stay and the result is A B D C E;
    // Rewrite then replaces only the last three rows.
    QList<qint32> songs = staying.mid(0, to);
    for (const qsizetype position : ordered) {
        songs.append(rows[position].songKey);
    }
    songs.append(staying.mid(to));
    Rewrite(db, playlistKey, rows, songs);
    transaction.Commit();
}

}  // namespace orvane
