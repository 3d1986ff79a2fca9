#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "asf/asf_meta.h"
#include "import/import_list.h"
#include "import/known_records.h"
#include "import/song_values.h"
#include "library/source_index.h"
#include "playlist_files/playlist_file.h"
#include "settings/default_names.h"

namespace orvane {

class FileSystem;
class LibraryDb;
class RandomSource;

// What an entry of a playlist file is to the library: one of its songs, a file to import
// first, or neither and why.
struct EntryMatch {
    std::optional<qint32> song;
    // A file the library lacks, with the values an import will record for it.
    std::optional<ImportEntry> toImport;
    SongValues values;
    QString reason;  // when neither
};

// Finds the library's song for the entries of playlist files: the one place that decides it.
class PlaylistEntryMatcher {
public:
    // `cardFolder` is the connected card's, ending in "/", and `sources` its source index;
    // `convert` says whether an import would convert music other than the phone's WMA. Reads
    // the library. Throws DbError.
    PlaylistEntryMatcher(LibraryDb& db, FileSystem& fileSystem, const QString& cardFolder,
                         const SourceIndex& sources, const DefaultNames& defaults,
                         RandomSource& random, bool convert);

    // Tried in order: a file a song of the card was imported from is that song, whatever was
    // renamed since; a file in a phone card's song folder is the song whose record names it
    // (this card's, or the same place on another mount or computer); a file here is the song
    // the import's duplicate test finds for it (title, artist and album as an import reads
    // them), or one to import; a file that is not here is the one song with the title and
    // artist (and album, when given) that the playlist shows for it, as is an entry that names
    // no local file (a stream, an XSPF track known by its tags). Throws DbError.
    EntryMatch Match(const PlaylistFileEntry& entry);

    // After an import of the files Match asked for: reads the library's records again.
    void ReadLibraryAgain();
    // The song an import made of `match.toImport`. REQUIRES: ReadLibraryAgain() since the
    // import ran.
    std::optional<qint32> FindImported(const EntryMatch& match) const;

private:
    // The file's place below a card folder ("wm/artist/album/song_123.wma", lower case), and
    // whether it lies on this card; nothing when it is not below a card folder.
    std::optional<std::pair<QString, bool>> CardPlaceOf(const QString& path) const;
    std::optional<qint32> SongShown(const PlaylistFileEntry& entry);
    // The song the source index knows `path` became.
    std::optional<qint32> SongImportedFrom(const QString& path) const;
    void ReadSongFiles();

    LibraryDb& db_;
    FileSystem& fileSystem_;
    QString cardFolder_;
    const SourceIndex& sources_;
    DefaultNames defaults_;
    RandomSource& random_;
    bool convert_;
    // The song of each file the library names, by its place below the card folder in lower
    // case: the card's FAT file system ignores letter case.
    QHash<QString, qint32> cardFiles_;
    SongPlaces places_;
    KnownRecords known_;
    ASFMeta meta_;
};

}  // namespace orvane
