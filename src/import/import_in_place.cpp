/*
 * Walks the list once and brings each file to one of three ends: skipped, already in the library,
 * or added where it lies. The song's values are read first because the check for the same song
 * needs them. One KnownRecords serves both that check and AddSong through the whole run.
 */
#include "import/import_in_place.h"

#include <optional>

#include "asf/asf_meta.h"
#include "import/add_song.h"
#include "import/known_records.h"
#include "library/card_layout.h"
#include "library/playlists.h"

namespace orvane {

namespace {

// The file's place as its record keeps it: the name, and the folders below "WM/" the phone's
// way, "Artist\Album\".
CardPlace PlaceOf(const QString& cardFolder, const QString& file) {
    // The + 1 drops the slash after the song folder. "Artist/Album/a.wma" is left, its last slash
    // is at 12, so the first 13 characters become "Artist\Album\" and the name is "a.wma". For a
    // file directly in the song folder the slash is at -1: the folders are empty and the name is
    // all of it.
    const QString below = file.mid(CardSongFolder(cardFolder).size() + 1);
    const qsizetype slash = below.lastIndexOf(u'/');
    QString folders = below.left(slash + 1);
    folders.replace(u'/', u'\\');
    return CardPlace{below.mid(slash + 1), folders};
}

}  // namespace

ImportableSong ReadSongInPlace(const QString& cardFolder, const ImportEntry& entry, ASFMeta& meta,
                               const DefaultNames& defaults, RandomSource& random) {
    // Only the part below the song folder is looked at, since PlaceOf stores nothing of the path
    // above it.
    if (entry.path.mid(CardSongFolder(cardFolder).size()).contains(u'\\')) {
        ImportableSong read;
        read.skipped = SkipReason::PathNotStorable;
        return read;
    }
    return ReadImportableSong(entry, meta, defaults, random);
}

InPlaceReport ImportInPlace(LibraryDb& db, Host& host, const QString& cardFolder,
                            const ImportList& files, const DefaultNames& defaults,
                            RandomSource& random, const QDateTime& start,
                            const std::function<void(qsizetype done)>& onFile) {
    InPlaceReport report;
    ASFMeta meta;
    KnownRecords known(db);
    std::optional<qint32> playlistKey;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const ImportEntry& entry = files[i];
        const ImportableSong read = ReadSongInPlace(cardFolder, entry, meta, defaults, random);
        if (!read.song) {
            report.skipped.append(entry.path + QStringLiteral(": ") + SkipReasonText(read));
        } else if (FindSameSong(known, *read.song)) {
            // Not even its names are resolved: that could leave records nothing uses.
            report.alreadyInLibrary.append(entry.path);
        } else {
            if (!playlistKey) {
                playlistKey = CreatePlaylist(db, ImportPlaylistName(start));
            }
            const AddedSong added =
                AddSong(db, host, known, *read.song, PlaceOf(cardFolder, entry.path), *playlistKey);
            report.imported.append({entry.path, added.key});
        }
        if (onFile) {
            onFile(i + 1);
        }
    }
    return report;
}

}  // namespace orvane
