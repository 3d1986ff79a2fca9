/*
 * Decides for each entry of a playlist file whether the library already has its song, whether a
 * file should be imported for it, or why neither is possible. It works from tables read ahead:
 * songs by their place on the card, each song's stored place by key, and the known records for
 * comparing tags. Match tries the lookups by path before it opens the file, and falls back on the
 * entry's own tags when there is no file. The tables are a snapshot, so ReadLibraryAgain must be
 * called after an import and before FindImported.
 */
#include "commands/playlist_matching.h"

#include "commands/commands_texts.h"
#include "import/add_song.h"
#include "import/import_sources.h"
#include "import/importable_song.h"
#include "library/card_layout.h"
#include "library/library_db.h"
#include "platform/file_system.h"

namespace orvane {

namespace {

// Where every card folder ends, whatever its mount: the phone's own layout.
const QString kCardFolderTail = QStringLiteral("/PRIVATE/DOCOMO/MMFILE/");

}  // namespace

PlaylistEntryMatcher::PlaylistEntryMatcher(LibraryDb& db, FileSystem& fileSystem,
                                           const QString& cardFolder, const SourceIndex& sources,
                                           const DefaultNames& defaults, RandomSource& random,
                                           bool convert)
    : db_(db),
      fileSystem_(fileSystem),
      cardFolder_(cardFolder),
      sources_(sources),
      defaults_(defaults),
      random_(random),
      convert_(convert),
      known_(db) {
    // Runs in the body because it uses the members initialised above, the database and the card
    // folder among them.
    ReadSongFiles();
}

void PlaylistEntryMatcher::ReadSongFiles() {
    cardFiles_.clear();
    places_.clear();
    db_.ForEachRow(QStringLiteral("SELECT DB_Song_ID, DB_Song_RootPath, DB_Song_FileName FROM "
                                  "songinfo ORDER BY DB_Song_ID"),
                   {}, [&](const DbRow& row) {
                       const qint32 key = row[0].toInt32();
                       // Every song gets a place, even one whose record yields no file path and
                       // which is therefore absent from cardFiles_.
                       places_.insert(key, row[1].toString() + row[2].toString());
                       const std::optional<QString> file =
                           SongFilePath(cardFolder_, row[1].toString(), row[2].toString());
                       if (file) {
                           // Stored relative to the card folder and in lower case, the same form
                           // CardPlaceOf returns; change one and the other must follow, or lookups
                           // miss.
                           cardFiles_.insert(file->mid(cardFolder_.size()).toLower(), key);
                       }
                   });
}

std::optional<qint32> PlaylistEntryMatcher::SongImportedFrom(const QString& path) const {
    // The index answers 0 when it knows no song for the path.
    const qint32 key = sources_.SongOf(path, places_);
    return key != 0 ? std::optional(key) : std::nullopt;
}

// Gives the lower-case path below the card folder, and whether the path lies on the connected
// card. "G:/Private/docomo/mmfile/A/One.wma", written where the card had another mount, gives
// "a/one.wma" and false.
std::optional<std::pair<QString, bool>> PlaylistEntryMatcher::CardPlaceOf(
    const QString& path) const {
    if (path.startsWith(cardFolder_)) {
        return std::pair(path.mid(cardFolder_.size()).toLower(), true);
    }
    const qsizetype tail = path.indexOf(kCardFolderTail, 0, Qt::CaseInsensitive);
    if (tail < 0) {
        return std::nullopt;
    }
    return std::pair(path.mid(tail + kCardFolderTail.size()).toLower(), false);
}

EntryMatch PlaylistEntryMatcher::Match(const PlaylistFileEntry& entry) {
    EntryMatch match;
    if (entry.path.isEmpty()) {
        // Without a path there is nothing to look up on disk, and only the entry's tags can find
        // the song.
        match.song = SongShown(entry);
        if (!match.song) {
            match.reason =
                entry.location.isEmpty() ? texts::kEntryNamesNoFile : texts::kEntryNotAFile;
        }
        return match;
    }
    // Tried first because it needs no file: a song once imported from this path is found even if
    // the file has since been moved away.
    if (const std::optional<qint32> song = SongImportedFrom(entry.path)) {
        match.song = song;
        return match;
    }
    const std::optional<std::pair<QString, bool>> place = CardPlaceOf(entry.path);
    if (place) {
        // The place counts whichever mount the path was written with, so a playlist made on
        // another computer still finds the card's songs.
        if (const auto song = cardFiles_.constFind(place->first); song != cardFiles_.cend()) {
            match.song = *song;
            return match;
        }
    }
    const ImportList file = ImportListFromChosenFiles(fileSystem_, {entry.path});
    if (file.isEmpty()) {
        // The path leads to nothing that can be imported, so the entry's title and artist are the
        // last resort.
        match.song = SongShown(entry);
        if (!match.song) {
            match.reason = texts::kEntryMissing;
        }
        return match;
    }
    // Only a path on the connected card stops here; one that merely looks like a card's path goes
    // on as an ordinary file.
    if (place && place->second) {
        // Importing it would copy the card's own file a second time.
        match.reason = texts::kEntryUnlistedCardFile;
        return match;
    }
    const ImportableSong read =
        ReadSongToImport(file[0], fileSystem_, meta_, defaults_, random_, convert_);
    if (!read.song) {
        // The file is new by its path, but its tags may still match a song in the library; then
        // that song is used and nothing is imported.
        match.reason = SkipReasonText(read);
    } else if (const std::optional<qint32> song = FindSameSong(known_, *read.song)) {
        match.song = song;
    } else {
        match.toImport = file[0];
        // Kept so that FindImported can compare tags after the import without reading the file
        // again.
        match.values = *read.song;
    }
    return match;
}

void PlaylistEntryMatcher::ReadLibraryAgain() {
    // Both snapshots have to be renewed, since FindImported uses the places first and the records
    // second.
    known_ = KnownRecords(db_);
    ReadSongFiles();
}

// Call it only for a match with toImport set, which is read unchecked. The path is tried first;
// the comparison by values covers a song whose source path leads to no key.
std::optional<qint32> PlaylistEntryMatcher::FindImported(const EntryMatch& match) const {
    if (const std::optional<qint32> song = SongImportedFrom(match.toImport->path)) {
        return song;
    }
    return FindSameSong(known_, match.values);
}

std::optional<qint32> PlaylistEntryMatcher::SongShown(const PlaylistFileEntry& entry) {
    // A title alone, or an artist alone, is too little to pick a song by.
    if (entry.title.isEmpty() || entry.artist.isEmpty()) {
        return std::nullopt;
    }
    QString sql = QStringLiteral(
        "SELECT s.DB_Song_ID FROM songinfo s "
        "INNER JOIN artist a ON a.FK_Artist_ID = s.FK_Artist_ID "
        "INNER JOIN album b ON b.FK_Album_ID = s.FK_Album_ID "
        "WHERE s.DB_Song_Title = ? AND a.Artist_Name = ?");
    DbRow params{entry.title, entry.artist};
    if (!entry.album.isEmpty()) {
        // The album narrows the search only when the entry gives one. Its value is appended last,
        // in step with its placeholder.
        sql += QStringLiteral(" AND b.Album_Name = ?");
        params.append(entry.album);
    }
    // Two songs of that title and artist: which one the playlist meant cannot be told.
    const QList<DbRow> songs = db_.QueryRows(sql + QStringLiteral(" LIMIT 2"), params);
    // LIMIT 2 is enough to tell the cases apart: no row means unknown, one row is the song, two
    // rows mean ambiguous, however many more there are.
    if (songs.size() != 1) {
        return std::nullopt;
    }
    return songs[0][0].toInt32();
}

}  // namespace orvane
