/*
 * Puts songs, playlists and playlist entries straight into a library for tests. AddSong turns the
 * names into keys first, because the song row refers to them by key, then inserts the row and
 * writes the file that row points to. The keys it returns feed AddToPlaylist and SongFile, and the
 * counting methods read the outcome back through the same database.
 */
#include "library_builder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "library/entities.h"
#include "library/library_db.h"
#include "library/library_keys.h"

namespace orvane::test {

namespace {

void WriteSongFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Three bytes are enough: the song row states an object size of 3, so record and file agree.
    if (!file.open(QIODevice::WriteOnly) || file.write("WMA") != 3) {
        throw std::runtime_error("library builder: cannot write " + path.toStdString());
    }
}

}  // namespace

LibraryBuilder::LibraryBuilder(LibraryDb& db, QString cardFolder)
    : db_(db), cardFolder_(std::move(cardFolder)) {}

qint32 LibraryBuilder::AddSong(const TestSong& song) {
    const qint32 artist = FindOrCreateArtist(db_, song.artist);
    const qint32 albumArtist = FindOrCreateAlbumArtist(db_, song.artist);
    const qint32 genre = FindOrCreateGenre(db_, song.genre);
    // Looked up by name alone: songs of two artists on albums of the same name share one album,
    // which keeps the artist and genre of the song that created it.
    qint32 album = FindAlbum(db_, song.album);
    if (album == -1) {
        album = CreateAlbum(db_, song.album, albumArtist, artist, genre, QStringLiteral("2005"),
                            QStringLiteral("Unknown"));
    }
    const QString rootPath = song.rootPath.isEmpty()
                                 ? song.artist + QLatin1Char('\\') + song.album + QLatin1Char('\\')
                                 : song.rootPath;
    const QString fileName =
        song.fileName.isEmpty() ? song.title + QStringLiteral(".wma") : song.fileName;
    const qint32 key = NextLibraryKey(db_);
    db_.QueryRow(
        QStringLiteral(
            "INSERT INTO songinfo (DB_Song_ID, DB_Song_RootPath, DB_Song_Title, DB_Song_FileName, "
            "DB_Song_OriginalReleaseDate, DB_Song_Copyright, DB_Song_FormatType, "
            "DB_Song_BitRate, DB_Song_SampleRate, DB_Song_Duration, DB_Song_ObjectSize, "
            "DB_Song_Track_ID, FK_Artist_ID, FK_Album_ID, FK_Album_Artist_ID, FK_Genre_ID, "
            "DB_Song_ContentDistributor, DB_Song_IsProtected, DB_Song_IsAlbArtAvailable, "
            "DB_Song_BuyFlag, DB_Song_UseCount, DB_Song_UserRating) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {key,
         rootPath,
         song.title,
         fileName,
         QStringLiteral("2005"),
         QStringLiteral("Unknown"),
         413,
         128000,
         44100,
         180000,
         3,
         song.track,
         artist,
         album,
         albumArtist,
         genre,
         QStringLiteral("Unknown"),
         0,
         0,
         0,
         0,
         0});
    QString folder = rootPath;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    const QString path = cardFolder_ + QStringLiteral("WM/") + folder + fileName;
    songFiles_.insert(key, path);
    if (song.writeFile) {
        WriteSongFile(path);
    }
    return key;
}

qint32 LibraryBuilder::AddPlaylist(const QString& name) {
    const qint32 key = NextLibraryKey(db_);
    db_.QueryRow(QStringLiteral("INSERT INTO playlist (Playlist_ID, Playlist_Name) VALUES (?, ?)"),
                 {key, name});
    return key;
}

void LibraryBuilder::AddToPlaylist(qint32 playlistKey, qint32 songKey) {
    db_.QueryRow(QStringLiteral("INSERT INTO playlist_item VALUES (?, ?)"), {playlistKey, songKey});
}

qint32 LibraryBuilder::Count(const QString& table) {
    return CountWhere(table, QStringLiteral("1"));
}

// Both arguments go into the SQL as text, so the caller quotes any literal in them. Passing them
// to arg() together fills them in one pass, which leaves a % inside the condition alone.
qint32 LibraryBuilder::CountWhere(const QString& table, const QString& condition) {
    return db_.QueryRow(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table, condition))
        .value()
        .toInt32();
}

}  // namespace orvane::test
