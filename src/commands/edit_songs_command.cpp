/*
 * Gives one set of new values to several songs. The values the songs share are collected first and
 * offered to the question; what comes back goes through one commit, recorded as a single library
 * change. The gate is asked before the question and again before the commit, because EditSongs is
 * also an entry of its own.
 */
#include "commands/edit_songs_command.h"

#include "library/library_db.h"
#include "library/library_session.h"

namespace orvane {

bool RunEditSongsCommand(LibrarySession& session, SongValuesQuestion& question,
                         const QList<qint32>& songIds) {
    if (!session.IsConnected() || session.Gate().HoldOff() || songIds.isEmpty()) {
        return false;
    }
    // A cancelled question gives no value and a confirmed one may have no field set; neither
    // reaches EditSongs, so no change is begun for them.
    const std::optional<SongFieldValues> typed = question.AskSongValues(
        static_cast<int>(songIds.size()), SharedSongValues(session.Db(), songIds));
    return typed && !typed->IsEmpty() && EditSongs(session, songIds, *typed);
}

bool EditSongs(LibrarySession& session, const QList<qint32>& songIds,
               const SongFieldValues& values) {
    if (session.Gate().HoldOff()) {
        return false;
    }
    LibraryChange change(session, {ChangeKind::Edit, static_cast<int>(songIds.size())});
    try {
        CommitSongsEdit(session.Db(), songIds, values);
    } catch (const Error&) {
        // Discarded before the rethrow, so that the failed edit does not stay behind as a step to
        // undo.
        change.Discard();
        throw;
    }
    return true;
}

// Only the first song found can set a field; the first one that differs resets it for good. Genres
// Rock, Rock, Pop end unset, while Rock, Rock stay Rock.
SongFieldValues SharedSongValues(LibraryDb& db, const QList<qint32>& songIds) {
    // In the order of the query's columns.
    std::optional<QString> SongFieldValues::*const fields[] = {
        &SongFieldValues::title, &SongFieldValues::artist, &SongFieldValues::album,
        &SongFieldValues::albumArtist, &SongFieldValues::genre};
    SongFieldValues shared;
    bool differs[std::size(fields)] = {};
    bool first = true;
    for (const qint32 song : songIds) {
        // The LEFT JOINs keep a song whose artist, album or genre row is missing; inner joins
        // would return no row, and the song would be passed over below as if it were gone.
        const QList<DbRow> rows = db.QueryRows(
            QStringLiteral(
                "SELECT DB_Song_Title, Artist_Name, Album_Name, Album_Artist_Name, Genre_Name "
                "FROM songinfo "
                "LEFT JOIN artist ON artist.FK_Artist_ID = songinfo.FK_Artist_ID "
                "LEFT JOIN album ON album.FK_Album_ID = songinfo.FK_Album_ID "
                "LEFT JOIN albumartist "
                "ON albumartist.FK_Album_Artist_ID = album.FK_Album_Artist_ID "
                "LEFT JOIN genre ON genre.FK_Genre_ID = songinfo.FK_Genre_ID "
                "WHERE DB_Song_ID = ?"),
            {song});
        if (rows.isEmpty()) {
            continue;
        }
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            const QString value = rows.first().at(static_cast<qsizetype>(i)).toString();
            std::optional<QString>& field = shared.*fields[i];
            if (first) {
                field = value;
            } else if (!differs[i] && field != value) {
                differs[i] = true;
                field.reset();
            }
        }
        first = false;
    }
    return shared;
}

}  // namespace orvane
