/*
 * Writes what the user typed into the in-place editor, or chose for several songs at once, to the
 * library database. FieldEditSession keeps the state of one open edit from Begin to Finish; Finish
 * checks that the edit may be written, passes it to CommitFieldEdit and then updates the visible
 * cell. Both commit functions wrap their statements in one transaction and share the same helpers.
 * Those helpers either rename a record in place or point a song or album at another record and
 * drop the one left without users. Failures travel as exceptions, which Finish turns into a
 * warning.
 */
#include "browser/field_edit.h"

#include <optional>

#include "browser/browser_list.h"
#include "browser/browser_texts.h"
#include "browser/row_keys.h"
#include "browser/song_details.h"
#include "library/entities.h"
#include "library/library_db.h"
#include "library/library_session.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"
#include "platform/text.h"

namespace orvane {

namespace {

// The edited song or album went (another row of it was deleted) while the editor was open:
// `gone` says so of the record `key`.
[[noreturn]] void Gone(const TrText& gone, qint32 key) {
    throw FieldEditError(gone.arg(key));
}

// How a song or an album is pointed at an artist or genre record by name: the old one read
// (a record that is gone refuses the edit before anything is created), the new one found or
// created, and the old one dropped when nothing uses it any more.
struct Repointing {
    qint32 (*findOrCreate)(LibraryDb&, const QString&);
    void (*removeIfUnused)(LibraryDb&, qint32);
    TrText gone;
    QString selectOld;
    QString update;
};

void Repoint(LibraryDb& db, const Repointing& how, qint32 id, const QString& name) {
    // Besides proving that the record exists, this keeps the old key, which can't be read any more
    // once the update has run.
    const QueryResult old = db.QueryRow(how.selectOld, {id});
    if (old.isEmpty()) {
        Gone(how.gone, id);
    }
    const qint32 key = how.findOrCreate(db, name);
    // The update has to precede the removal: until then the edited record itself still uses the
    // old artist or genre, which would therefore stay. If the name is unchanged, the old and new
    // keys are equal and the record is kept because it is still in use.
    db.QueryRow(how.update, {key, id});
    how.removeIfUnused(db, old.value().toInt32());
}

const Repointing kSongArtist{
    FindOrCreateArtist, RemoveArtistIfUnused, texts::kSongGone,
    QStringLiteral("SELECT FK_Artist_ID FROM songinfo WHERE DB_Song_ID = ?"),
    QStringLiteral("UPDATE songinfo SET FK_Artist_ID = ? WHERE songinfo.DB_Song_ID = ?")};
const Repointing kSongGenre{
    FindOrCreateGenre, RemoveGenreIfUnused, texts::kSongGone,
    QStringLiteral("SELECT FK_Genre_ID FROM songinfo WHERE DB_Song_ID = ?"),
    QStringLiteral("UPDATE songinfo SET FK_Genre_ID = ? WHERE songinfo.DB_Song_ID = ?")};
const Repointing kAlbumGenre{
    FindOrCreateGenre, RemoveGenreIfUnused, texts::kAlbumGone,
    QStringLiteral("SELECT FK_Genre_ID FROM album WHERE album.FK_Album_ID = ?"),
    QStringLiteral("UPDATE album SET FK_Genre_ID = ? WHERE FK_Album_ID = ?")};

void RenameSong(LibraryDb& db, qint32 songId, const QString& title) {
    // An UPDATE that matches no row succeeds silently, so a missing song has to be detected
    // beforehand.
    if (db.QueryRow(QStringLiteral("SELECT count(*) FROM songinfo WHERE DB_Song_ID = ?"), {songId})
            .value()
            .toInt32() == 0) {
        Gone(texts::kSongGone, songId);
    }
    db.QueryRow(
        QStringLiteral("UPDATE songinfo SET DB_Song_Title = ? WHERE songinfo.DB_Song_ID = ?"),
        {title, songId});
}

// Points the song at the album named `name`, over all artists, and at that album's album
// artist; with none of that name, a new album of the song's own artist, genre, release date
// and copyright.
void MoveSongToAlbum(LibraryDb& db, qint32 songId, const QString& name) {
    // The result is -1 when no album has that name. Nothing is created until the song has been
    // read, so a missing song leaves no stray album behind.
    qint32 album = FindAlbum(db, name);
    const QueryResult song = db.QueryRow(
        QStringLiteral("SELECT FK_Album_ID, songinfo.FK_Artist_ID, FK_Genre_ID, "
                       "DB_Song_OriginalReleaseDate, DB_Song_Copyright, artist.Artist_Name FROM "
                       "songinfo INNER JOIN artist ON songinfo.FK_Artist_ID=artist.FK_Artist_ID "
                       "WHERE songinfo.DB_Song_ID = ?"),
        {songId});
    // The inner join also yields no row when the song exists but its artist record doesn't, hence
    // a message that covers both.
    if (song.isEmpty()) {
        throw FieldEditError(texts::kSongOrArtistGone.arg(songId));
    }
    const DbRow& values = song.list();
    DbValue albumArtist;
    if (album == -1) {
        albumArtist = FindOrCreateAlbumArtist(db, values.at(5).toString());
        // A release date or copyright the song lacks (NULL) becomes empty text.
        album =
            CreateAlbum(db, name, albumArtist.toInt32(), values.at(1).toInt32(),
                        values.at(2).toInt32(), values.at(3).toString(), values.at(4).toString());
    } else {
        albumArtist = db.QueryRow(QStringLiteral("SELECT FK_Album_Artist_ID FROM album WHERE "
                                                 "album.FK_Album_ID = ?"),
                                  {album})
                          .value();
    }
    db.QueryRow(QStringLiteral("UPDATE songinfo SET FK_Album_ID = ? WHERE songinfo.DB_Song_ID = ?"),
                {album, songId});
    // The old album may take its album artist with it: the song must not keep naming that.
    db.QueryRow(
        QStringLiteral("UPDATE songinfo SET FK_Album_Artist_ID = ? WHERE songinfo.DB_Song_ID = ?"),
        {albumArtist, songId});
    // This runs last because the song counts as a user of its old album until it has been moved.
    // Moving a song to the album it is already in leaves that album in use, so it stays.
    RemoveAlbumIfUnused(db, values.at(0).toInt32());
}

// Runs the statements for one kind and returns the kind whose column shows the result. It opens no
// transaction, so the caller has to hold one around it.
EditKind RunEdit(LibraryDb& db, EditKind kind, qint32 itemId, qint32 songId, const QString& text) {
    switch (kind) {
        case EditKind::SongTitle:
            RenameSong(db, songId, text);
            return kind;
        case EditKind::SongArtist:
            Repoint(db, kSongArtist, songId, text);
            return kind;
        case EditKind::SongAlbum:
            MoveSongToAlbum(db, songId, text);
            return kind;
        case EditKind::SongGenre:
            Repoint(db, kSongGenre, songId, text);
            return kind;
        case EditKind::AlbumTitle:
            db.QueryRow(QStringLiteral("UPDATE album SET Album_Name = ? WHERE FK_Album_ID = ?"),
                        {text, itemId});
            // A folder's name stands in column 2, which is SongTitle (0) + 2; returning AlbumTitle
            // (4) would address column 6.
            return EditKind::SongTitle;
        case EditKind::ArtistName:
            db.QueryRow(QStringLiteral("UPDATE artist SET Artist_Name = ? WHERE FK_Artist_ID = ?"),
                        {text, itemId});
            return EditKind::SongTitle;
        case EditKind::AlbumGenre:
            Repoint(db, kAlbumGenre, itemId, text);
            // The genre in an album row is shown in column 3, which is SongArtist (1) + 2.
            return EditKind::SongArtist;
        case EditKind::GenreTitle:
            db.QueryRow(QStringLiteral("UPDATE genre SET Genre_Name = ? WHERE FK_Genre_ID = ?"),
                        {text, itemId});
            return EditKind::SongTitle;
        case EditKind::PlaylistTitle:
            db.QueryRow(
                QStringLiteral("UPDATE playlist SET Playlist_Name = ? WHERE Playlist_ID = ?"),
                {text, itemId});
            return EditKind::SongTitle;
    }
    Q_UNREACHABLE();
}

}  // namespace

QString SeedEditText(const SongDetails& details, int column, const QString& currentText) {
    // The switch only picks the getter, so the check for a found song is written once for the four
    // columns. Any other column returns before the pointer is used.
    DbValue (SongDetails::*value)() const = nullptr;
    switch (column) {
        case 2:
            value = &SongDetails::Title;
            break;
        case 3:
            value = &SongDetails::Artist;
            break;
        case 4:
            value = &SongDetails::Album;
            break;
        case 5:
            value = &SongDetails::Genre;
            break;
        default:
            return currentText;
    }
    return details.HasRow() ? (details.*value)().toString() : QString();
}

QStringList NamesToComplete(LibraryDb& db, EditKind kind) {
    QString sql;
    switch (kind) {
        case EditKind::SongArtist:
            // DISTINCT folds records that share a name into one suggestion, and ORDER BY 1 sorts
            // by the single selected column.
            sql = QStringLiteral("SELECT DISTINCT Artist_Name FROM artist ORDER BY 1");
            break;
        case EditKind::SongAlbum:
            sql = QStringLiteral("SELECT DISTINCT Album_Name FROM album ORDER BY 1");
            break;
        case EditKind::SongGenre:
        case EditKind::AlbumGenre:
            sql = QStringLiteral("SELECT DISTINCT Genre_Name FROM genre ORDER BY 1");
            break;
        default:
            return {};
    }
    QStringList names;
    for (const DbRow& row : db.QueryRows(sql)) {
        names.append(row.at(0).toString());
    }
    return names;
}

EditKind CommitFieldEdit(LibraryDb& db, EditKind kind, qint32 itemId, qint32 songId,
                         const QString& text) {
    // If RunEdit throws, Commit() is not reached and the statements run so far do not take effect.
    Transaction transaction(db);
    const EditKind shown = RunEdit(db, kind, itemId, songId, TrimSpaces(text));
    transaction.Commit();
    return shown;
}

void CommitSongsEdit(LibraryDb& db, const QList<qint32>& songIds, const SongFieldValues& values) {
    Transaction transaction(db);
    QList<qint32> albums;
    for (const qint32 songId : songIds) {
        // The artist goes before the album because MoveSongToAlbum reads the song's artist back:
        // an album it has to create then belongs to the new artist.
        if (values.artist) {
            Repoint(db, kSongArtist, songId, TrimSpaces(*values.artist));
        }
        if (values.album) {
            MoveSongToAlbum(db, songId, TrimSpaces(*values.album));
        }
        if (values.genre) {
            Repoint(db, kSongGenre, songId, TrimSpaces(*values.genre));
        }
        if (values.title) {
            RenameSong(db, songId, TrimSpaces(*values.title));
        }
        if (values.albumArtist) {
            // Read after any move above, so this is the album the song ends up in. Songs 4, 5 and
            // 6 in albums 9, 9 and 12 leave the list {9, 12}.
            const QueryResult album = db.QueryRow(
                QStringLiteral("SELECT FK_Album_ID FROM songinfo WHERE DB_Song_ID = ?"), {songId});
            if (album.isEmpty()) {
                Gone(texts::kSongGone, songId);
            }
            if (!albums.contains(album.value().toInt32())) {
                albums.append(album.value().toInt32());
            }
        }
    }
    if (values.albumArtist) {
        const qint32 key = FindOrCreateAlbumArtist(db, TrimSpaces(*values.albumArtist));
        for (const qint32 album : std::as_const(albums)) {
            // The previous album artist has to be read before the update overwrites it.
            const QueryResult old = db.QueryRow(
                QStringLiteral("SELECT FK_Album_Artist_ID FROM album WHERE FK_Album_ID = ?"),
                {album});
            db.QueryRow(
                QStringLiteral("UPDATE album SET FK_Album_Artist_ID = ? WHERE FK_Album_ID = ?"),
                {key, album});
            db.QueryRow(
                QStringLiteral("UPDATE songinfo SET FK_Album_Artist_ID = ? WHERE FK_Album_ID = ?"),
                {key, album});
            // The removal waits until both the album and its songs name the new key. If albums 9
            // and 12 share album artist 3, it survives the first pass because 12 still names it,
            // and goes in the second.
            if (!old.isEmpty() && old.value().toInt32() != key) {
                RemoveAlbumArtistIfUnused(db, old.value().toInt32());
            }
        }
    }
    transaction.Commit();
}

void FieldEditSession::Begin(EditKind kind, qint32 itemId, const QString& rowKey) {
    open_ = true;
    accepted_ = false;
    kind_ = kind;
    itemId_ = itemId;
    rowKey_ = rowKey;
}

FieldEditSession::Outcome FieldEditSession::Finish(LibrarySession& session, Prompt& prompt,
                                                   BrowserList& list, const QString& text) {
    if (!open_) {
        return Outcome::NotOpen;
    }
    // Closed before anything else happens, so a further call, even one arriving while the warning
    // is on screen, gets NotOpen and can't write twice.
    open_ = false;
    if (!accepted_) {
        return Outcome::Declined;
    }
    accepted_ = false;
    if (session.Gate().HoldOffEdit()) {
        return Outcome::HeldOff;
    }
    if (!session.IsConnected()) {
        prompt.Warn(texts::kTitleOrvane, texts::kEditNotSavedClosed);
        return Outcome::Failed;
    }
    // Relies on the order of EditKind: the song kinds are 0 to 3 and the kinds that change other
    // records follow.
    const bool songEdit = kind_ <= EditKind::SongGenre;
    // Declared outside the try block so that the handler can discard it, and optional because its
    // construction may itself throw, in which case there is nothing to discard.
    std::optional<LibraryChange> change;
    try {
        change.emplace(session, HistoryAction{ChangeKind::Edit, songEdit ? 1 : 0});
        const qint32 songId = songEdit ? SongIdOfRowKey(rowKey_) : 0;
        // From here on kind_ is the kind of the column to repaint, not of the edit: an album title
        // edit (4) leaves SongTitle (0). If the commit throws, the assignment doesn't happen and
        // kind_ keeps its value.
        kind_ = CommitFieldEdit(session.Db(), kind_, itemId_, songId, text);
    } catch (const Error& error) {
        if (change) {
            change->Discard();
        }
        prompt.Warn(texts::kTitleOrvane, texts::kEditNotSaved.arg(error.message()));
        return Outcome::Failed;
    }
    // The selection may have moved since Begin, and row 0 means none. Comparing the keys keeps the
    // text out of another row; the edit counts as committed either way.
    const int row = list.SelectedRow();
    if (row > 0 && list.RowKey(row) == rowKey_) {
        list.SetCellText(row, static_cast<int>(kind_) + 2, TrimSpaces(text));
    }
    return Outcome::Committed;
}

}  // namespace orvane
