#pragma once

#include <QList>

#include "import/import_list.h"
#include "import/import_run.h"

namespace orvane {

class LibrarySession;
class RandomSource;
struct DefaultNames;

// A song of the library, and the file it was imported from.
struct SongSource {
    qint32 key = 0;
    ImportEntry source;
};

struct ReplacementReport {
    int replaced = 0;
    QList<ImportNote> notReplaced;  // the sources whose songs kept their old file, and why
    bool cancelled = false;         // the user stopped it: the songs not reached kept theirs
};

// Gives each song its source's new content: the file is read as an import reads it, copied
// or converted (as the import would) onto the card beside the song's file under a name of its
// own (noted first, as every copy is), and the song's record then names it, with the new
// file's bit rate, sample rate, duration and size. Its key, names, playlists and every other
// value stay. The old file is deleted after the commit. A source the import would not take,
// or whose conversion had to skip damaged audio, keeps its song as it was. Each replaced song
// is noted in the card's source index. Shows its progress and stops when the user cancels.
// REQUIRES: a connected session. Throws DbError.
ReplacementReport ReplaceSongFiles(LibrarySession& session, const QList<SongSource>& songs,
                                   const DefaultNames& defaults, RandomSource& random,
                                   const ImportOptions& options);

}  // namespace orvane
