/*
 * Finds, creates and removes the records that songs and albums point to. Finding goes by name,
 * creating inserts a row under a key from NextLibraryKey, and removing first counts the rows still
 * pointing to the record. A remover therefore has an effect only after the song or album that used
 * the record was deleted or pointed elsewhere, and an album has to go before its artist and genre
 * can. No function here opens a transaction, so a caller that needs several of these steps to hold
 * together has to provide one.
 */
#include "library/entities.h"

#include "library/library_db.h"
#include "library/library_keys.h"

namespace orvane {

namespace {

// Shared by FindOrCreateArtist and FindArtist, so that both settle on the same record for a name.
const QString kFindArtist =
    QStringLiteral("SELECT artist.FK_Artist_ID FROM artist WHERE artist.Artist_Name = ?");

// The key a lookup found, or the key `create` makes when it found nothing.
template <typename Create>
qint32 FoundOr(const QueryResult& found, Create create) {
    // `create` runs only when there was no row, so an existing name uses up no key.
    return found.isEmpty() ? create() : found.value().toInt32();
}

// count(*) returns a row even when nothing matches, so the value read here is a number, 0 at the
// least.
qint32 Count(LibraryDb& db, const QString& sql, qint32 key) {
    return db.QueryRow(sql, {key}).value().toInt32();
}

}  // namespace

qint32 FindOrCreateArtist(LibraryDb& db, const QString& name) {
    return FoundOr(db.QueryRow(kFindArtist, {name}), [&] { return CreateArtist(db, name); });
}

std::optional<qint32> FindArtist(LibraryDb& db, const QString& name) {
    const QueryResult found = db.QueryRow(kFindArtist, {name});
    return found.isEmpty() ? std::nullopt : std::optional(found.value().toInt32());
}

// Does not look for an existing record of that name; FindOrCreateArtist does so before calling
// this.
qint32 CreateArtist(LibraryDb& db, const QString& name) {
    const qint32 key = NextLibraryKey(db);
    db.QueryRow(QStringLiteral("INSERT INTO artist (FK_Artist_ID, Artist_Name) VALUES (?, ?)"),
                {key, name});
    return key;
}

void RemoveArtistIfUnused(LibraryDb& db, qint32 artistKey) {
    const qint32 songs =
        Count(db, QStringLiteral("SELECT count(*) FROM songinfo WHERE songinfo.FK_Artist_ID = ?"),
              artistKey);
    const qint32 albums = Count(
        db, QStringLiteral("SELECT count(*) FROM album WHERE album.FK_Artist_ID = ?"), artistKey);
    // Both counts matter: an artist with no songs but one album gives 0 + 1 and stays, or the
    // album would point to a missing row.
    if (songs + albums == 0) {
        db.QueryRow(QStringLiteral("DELETE FROM artist WHERE artist.FK_Artist_ID = ?"),
                    {artistKey});
    }
}

qint32 FindOrCreateGenre(LibraryDb& db, const QString& name) {
    return FoundOr(
        db.QueryRow(
            QStringLiteral("SELECT genre.FK_Genre_ID FROM genre WHERE genre.Genre_Name = ?"),
            {name}),
        [&] { return CreateGenre(db, name); });
}

qint32 CreateGenre(LibraryDb& db, const QString& name) {
    const qint32 key = NextLibraryKey(db);
    // Without a column list the values go in by position, so this needs a genre table of exactly
    // two columns, key first and name second.
    db.QueryRow(QStringLiteral("INSERT INTO genre VALUES (?, ?)"), {key, name});
    return key;
}

void RemoveGenreIfUnused(LibraryDb& db, qint32 genreKey) {
    const qint32 songs =
        Count(db, QStringLiteral("SELECT count(*) FROM songinfo WHERE songinfo.FK_Genre_ID = ?"),
              genreKey);
    const qint32 albums = Count(
        db, QStringLiteral("SELECT count(*) FROM album WHERE album.FK_Genre_ID = ?"), genreKey);
    if (songs + albums == 0) {
        db.QueryRow(QStringLiteral("DELETE FROM genre WHERE genre.FK_Genre_ID = ?"), {genreKey});
    }
}

qint32 FindAlbum(LibraryDb& db, const QString& name) {
    const QueryResult found =
        db.QueryRow(QStringLiteral("SELECT FK_Album_ID FROM album WHERE Album_Name = ?"), {name});
    // -1 stands for "not found" and is no key: test for it before storing the result in a song.
    return found.isEmpty() ? -1 : found.value().toInt32();
}

qint32 CreateAlbum(LibraryDb& db, const QString& name, qint32 albumArtistKey, qint32 artistKey,
                   qint32 genreKey, const QString& releaseDate, const QString& copyright) {
    const qint32 key = NextLibraryKey(db);
    // The values follow the column list, not the order of the parameters. The three keys have one
    // type, so the compiler would not notice two of them swapped.
    db.QueryRow(QStringLiteral("INSERT INTO album (FK_Album_ID, Album_Name, Album_ReleaseDate, "
                               "Album_Copyright, FK_Album_Artist_ID, FK_Artist_ID, FK_Genre_ID) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {key, name, releaseDate, copyright, albumArtistKey, artistKey, genreKey});
    return key;
}

void RemoveAlbumIfUnused(LibraryDb& db, qint32 albumKey) {
    const qint32 songs =
        Count(db, QStringLiteral("SELECT count(*) FROM songinfo WHERE songinfo.FK_Album_ID = ?"),
              albumKey);
    // Read before the album is deleted, since its row is the only place here that tells which
    // album artist it had.
    const qint32 albumArtist =
        db.QueryRow(
              QStringLiteral("SELECT FK_Album_Artist_ID FROM album WHERE album.FK_Album_ID = ?"),
              {albumKey})
            .value()
            .toInt32();
    if (songs == 0) {
        // The album's own artist and genre are not followed up here; RemoveArtistIfUnused and
        // RemoveGenreIfUnused have to be called for them afterwards.
        db.QueryRow(QStringLiteral("DELETE FROM album WHERE album.FK_Album_ID = ?"), {albumKey});
    }
    // Called even when the album stays: its row then still counts as a use, and the album artist
    // stays too.
    RemoveAlbumArtistIfUnused(db, albumArtist);
}

// Only albums are counted, as this relies on no song pointing to an album artist directly.
void RemoveAlbumArtistIfUnused(LibraryDb& db, qint32 albumArtistKey) {
    if (Count(db, QStringLiteral("SELECT count(*) FROM album WHERE album.FK_Album_Artist_ID = ?"),
              albumArtistKey) == 0) {
        db.QueryRow(
            QStringLiteral("DELETE FROM albumartist WHERE albumartist.FK_Album_Artist_ID = ?"),
            {albumArtistKey});
    }
}

qint32 FindOrCreateAlbumArtist(LibraryDb& db, const QString& name) {
    return FoundOr(
        db.QueryRow(QStringLiteral("SELECT albumartist.FK_Album_Artist_ID FROM "
                                   "albumartist WHERE albumartist.Album_Artist_Name = ?"),
                    {name}),
        [&] { return CreateAlbumArtist(db, name); });
}

qint32 CreateAlbumArtist(LibraryDb& db, const QString& name) {
    const qint32 key = NextLibraryKey(db);
    // By position as well: the albumartist table must have just the key and the name, in this
    // order.
    db.QueryRow(QStringLiteral("INSERT INTO albumartist VALUES (?, ?)"), {key, name});
    return key;
}

}  // namespace orvane
