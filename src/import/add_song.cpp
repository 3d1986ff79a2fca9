#include "import/add_song.h"

#include <limits>

#include "import/song_values.h"
#include "library/entities.h"
#include "library/library_db.h"
#include "library/library_keys.h"
#include "platform/error.h"
#include "platform/host.h"

namespace orvane {

namespace {

const QString kSameSong = QStringLiteral(
    " FROM songinfo WHERE DB_Song_Title = ? AND FK_Artist_ID = ? AND FK_Album_ID= ?");

const QString kInsertSong = QStringLiteral(
    "INSERT INTO songinfo (DB_Song_ID, DB_Song_RootPath, DB_Song_Title, DB_Song_FileName, "
    "DB_Song_OriginalReleaseDate, DB_Song_Copyright, DB_Song_FormatType, DB_Song_BitRate, "
    "DB_Song_SampleRate, DB_Song_Duration, DB_Song_ObjectSize, DB_Song_Track_ID, "
    "FK_Artist_ID, FK_Album_ID, FK_Album_Artist_ID, FK_Genre_ID, DB_Song_ContentDistributor, "
    "DB_Song_IsProtected, DB_Song_IsAlbArtAvailable, DB_Song_BuyFlag, DB_Song_UseCount, "
    "DB_Song_UserRating) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// The key after `key`, refusing to run past the largest 32-bit key.
qint32 After(qint32 key) {
    if (key == std::numeric_limits<qint32>::max()) {
        throw RangeError(QStringLiteral("The library has used up its record keys."));
    }
    return key + 1;
}

}  // namespace

AddedSong AddSong(LibraryDb& db, Host& host, const SongValues& song, const CardPlace& place,
                  qint32 playlistKey) {
    const qint32 artistKey = FindOrCreateArtist(db, song.artist);
    host.ProcessEvents();
    // One album artist per artist name: the song's artist.
    const qint32 albumArtistKey = FindOrCreateAlbumArtist(db, song.artist);
    host.ProcessEvents();
    const qint32 genreKey = FindOrCreateGenre(db, song.genre);
    host.ProcessEvents();
    qint32 albumKey = FindAlbum(db, song.album);
    if (albumKey == -1) {
        albumKey = CreateAlbum(db, song.album, albumArtistKey, artistKey, genreKey,
                               song.releaseDate, song.copyright);
    }
    host.ProcessEvents();

    const DbRow same{song.title, artistKey, albumKey};
    AddedSong added;
    if (db.QueryRow(QStringLiteral("SELECT count(*)") + kSameSong, same).value().toInt32() != 0) {
        added.key =
            db.QueryRow(QStringLiteral("SELECT DB_Song_ID") + kSameSong, same).value().toInt32();
    } else {
        const qint32 key = After(LastLibraryKey(db));
        db.QueryRow(kInsertSong, {key,
                                  place.rootPath,
                                  song.title,
                                  place.fileName,
                                  song.releaseDate,
                                  song.copyright,
                                  413,
                                  song.bitRate,
                                  song.sampleRate,
                                  song.durationMs,
                                  song.objectSize,
                                  song.trackNo,
                                  artistKey,
                                  albumKey,
                                  albumArtistKey,
                                  genreKey,
                                  QStringLiteral("Unknown"),
                                  0,
                                  0,
                                  0,
                                  0,
                                  0});
        host.ProcessEvents();
        qint32 lastKey = key;
        if (playlistKey >= 0) {
            db.QueryRow(QStringLiteral("INSERT INTO playlist_item VALUES (?, ?)"),
                        {playlistKey, key});
            // The entry has no key column, yet it takes one from the counter.
            lastKey = After(key);
        }
        SetLastLibraryKey(db, lastKey);
        added = AddedSong{key, true};
    }
    host.ProcessEvents();
    return added;
}

std::optional<qint32> FindSameSong(LibraryDb& db, const SongValues& song) {
    const std::optional<qint32> artistKey = FindArtist(db, song.artist);
    const qint32 albumKey = FindAlbum(db, song.album);
    if (!artistKey || albumKey == -1) {
        return std::nullopt;
    }
    const QueryResult found = db.QueryRow(QStringLiteral("SELECT DB_Song_ID") + kSameSong,
                                          {song.title, *artistKey, albumKey});
    return found.isEmpty() ? std::nullopt : std::optional(found.value().toInt32());
}

qint32 CreatePlaylist(LibraryDb& db, const QString& name) {
    const qint32 key = NextLibraryKey(db);
    db.QueryRow(QStringLiteral("INSERT INTO playlist (Playlist_ID, Playlist_Name) VALUES (?, ?)"),
                {key, name});
    return key;
}

QString ImportPlaylistName(const QDateTime& start) {
    const QDate date = start.date();
    return QStringLiteral("Orvane %1/%2/%3 %4")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(start.time().toString(QStringLiteral("HH:mm:ss")));
}

}  // namespace orvane
