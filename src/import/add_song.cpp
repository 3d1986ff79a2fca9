/*
 * Writes one song into the library database and keeps the in-memory KnownRecords in step with it.
 * AddSong resolves the artist, album artist, genre and album to keys, looks for the same song
 * under those keys, and inserts a record only when there is none. FindSameSong does the same
 * lookup without writing. AddSong opens no transaction, so a caller that needs all or nothing must
 * wrap it in one, and must distrust `known` after a rollback.
 */
#include "import/add_song.h"

#include <limits>
#include <optional>

#include "import/import_texts.h"
#include "import/known_records.h"
#include "import/song_values.h"
#include "library/entities.h"
#include "library/library_db.h"
#include "library/library_keys.h"
#include "library/library_texts.h"
#include "platform/error.h"
#include "platform/host.h"

namespace orvane {

namespace {

// The 22 placeholders are filled by position, so the value list in AddSong must keep exactly this
// column order.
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
    // Checked before adding, because overflowing a signed integer is undefined behaviour.
    if (key == std::numeric_limits<qint32>::max()) {
        throw RangeError(texts::kKeysUsedUp);
    }
    return key + 1;
}

// The key `known` holds for `name`, or the key `create` makes (and `known` then notes).
template <typename Create>
qint32 FoundOr(KnownRecords& known, KnownRecords::Names table, const QString& name, Create create) {
    if (const std::optional<qint32> key = known.Find(table, name)) {
        return *key;
    }
    // The name is noted only after `create` returns, so a creation that throws leaves no key in
    // `known` for a record that was not made.
    const qint32 key = create();
    known.Note(table, name, key);
    return key;
}

}  // namespace

AddedSong AddSong(LibraryDb& db, Host& host, KnownRecords& known, const SongValues& song,
                  const CardPlace& place, qint32 playlistKey) {
    using Names = KnownRecords::Names;
    const qint32 artistKey =
        FoundOr(known, Names::Artist, song.artist, [&] { return CreateArtist(db, song.artist); });
    host.ProcessEvents();
    // One album artist per artist name: the song's artist.
    const qint32 albumArtistKey = FoundOr(known, Names::AlbumArtist, song.artist,
                                          [&] { return CreateAlbumArtist(db, song.artist); });
    host.ProcessEvents();
    const qint32 genreKey =
        FoundOr(known, Names::Genre, song.genre, [&] { return CreateGenre(db, song.genre); });
    host.ProcessEvents();
    const qint32 albumKey = FoundOr(known, Names::Album, song.album, [&] {
        return CreateAlbum(db, song.album, albumArtistKey, artistKey, genreKey, song.releaseDate,
                           song.copyright);
    });
    host.ProcessEvents();

    AddedSong added;
    // The same title under another artist or album counts as a different song, since all three
    // must match.
    if (const std::optional<qint32> same = known.FindSong(song.title, artistKey, albumKey)) {
        added.key = *same;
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
        // Key 0 counts as a playlist; only negative values mean none.
        if (playlistKey >= 0) {
            db.QueryRow(QStringLiteral("INSERT INTO playlist_item VALUES (?, ?)"),
                        {playlistKey, key});
            // The entry has no key column, yet it takes one from the counter.
            lastKey = After(key);
        }
        // From a counter of 50 the song gets key 51. The counter is then stored as 51, or as 52
        // when a playlist entry was written.
        SetLastLibraryKey(db, lastKey);
        // Noted after the statements have succeeded, so a later song of the run with the same
        // title, artist and album finds this key.
        known.NoteSong(song.title, artistKey, albumKey, key);
        added = AddedSong{key, true};
    }
    host.ProcessEvents();
    return added;
}

std::optional<qint32> FindSameSong(const KnownRecords& known, const SongValues& song) {
    using Names = KnownRecords::Names;
    const std::optional<qint32> artistKey = known.Find(Names::Artist, song.artist);
    const std::optional<qint32> albumKey = known.Find(Names::Album, song.album);
    // An artist or album without a record cannot have songs, so there is nothing to search for.
    if (!artistKey || !albumKey) {
        return std::nullopt;
    }
    return known.FindSong(song.title, *artistKey, *albumKey);
}

QString ImportPlaylistName(const QDateTime& start) {
    const QDate date = start.date();
    // Each arg() call fills the lowest-numbered place left, so the text must number year, month,
    // day and time in that order.
    return texts::kImportPlaylistName.arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(start.time().toString(QStringLiteral("HH:mm:ss")));
}

}  // namespace orvane
