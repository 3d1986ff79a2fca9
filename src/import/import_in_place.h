#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "import/import_list.h"
#include "import/importable_song.h"

namespace orvane {

class ASFMeta;
class Host;
class LibraryDb;
class RandomSource;
struct DefaultNames;

// A file ImportInPlace took into the library: its host path and its song's key.
struct InPlaceSong {
    QString path;
    qint32 key = 0;
};

// What ImportInPlace did with each file (host paths).
struct InPlaceReport {
    QList<InPlaceSong> imported;
    // The library holds a song of that title, artist and album already: nothing was added.
    QStringList alreadyInLibrary;
    // "path: reason" for each file an import leaves out.
    QStringList skipped;
};

// As ReadImportableSong reads a file that lies on the card already (below the song folder of
// `cardFolder`), or PathNotStorable when the library cannot keep its place the phone's way:
// its folders are stored joined by "\", so a "\" in a name would read back as another file.
ImportableSong ReadSongInPlace(const QString& cardFolder, const ImportEntry& entry, ASFMeta& meta,
                               const DefaultNames& defaults, RandomSource& random);

// Takes song files that lie on the card already into the library, where they lie: as an
// import run takes dropped files (the same song values, AddSong, one playlist for the run
// named after `start`), but nothing is copied and no file changes; files ReadSongInPlace
// leaves out are skipped. The playlist is made before the first song that is added, so a run
// that adds nothing leaves the library as it was. `onFile` runs after each file with the
// number done. REQUIRES: every file lies below the song folder of `cardFolder`; an open
// library. Throws DbError or RangeError.
[[nodiscard]] InPlaceReport ImportInPlace(LibraryDb& db, Host& host, const QString& cardFolder,
                                          const ImportList& files, const DefaultNames& defaults,
                                          RandomSource& random, const QDateTime& start,
                                          const std::function<void(qsizetype done)>& onFile = {});

}  // namespace orvane
