#pragma once

#include <QList>
#include <QString>

#include "import/import_list.h"
#include "import/import_run.h"
#include "import/replace_song_files.h"
#include "library/removal.h"
#include "library/source_index.h"

namespace orvane {

class FileSystem;
class Host;
class LibraryDb;
class LibrarySession;
class Prompt;
class RandomSource;
struct DefaultNames;

// A song the plan names, with the texts the user recognizes it by.
struct SyncSong {
    QString title;
    QString artist;
    QString album;
};

// A file of the folder that the library lacks.
struct FileToAdd {
    ImportEntry entry;
    SyncSong song;  // as the import will record it
};

// A file the library holds as a song, changed since it was imported: its size or time
// differs from the card's source index.
struct ChangedFile {
    ImportEntry entry;
    qint32 key = 0;
    SyncSong song;  // as the library holds it
};

// A song of the library that no file of the folder is.
struct SongNotInFolder {
    qint32 key = 0;
    SyncSong song;
};

// A file matched to a song by its tags that the card's source index did not know.
struct LearnedSource {
    qint32 key = 0;
    SourceRecord record;
};

// How a music folder and the library compare. A file is the song the card's source index
// says it was imported as, whatever was renamed since; a file the index does not know is the
// song the import's duplicate check takes it for: the same title, by the same artist, on the
// same album.
struct FolderSyncPlan {
    QString folder;
    QList<FileToAdd> toAdd;              // in the order found: breadth first, by name
    QList<ChangedFile> changed;          // in the order found
    QList<SongNotInFolder> notInFolder;  // in key order; removed only when asked
    int inBoth = 0;                      // files of the folder the library holds already, unchanged
    QList<ImportNote> leftOut;           // files the import would not take, and why
    QList<LearnedSource> learned;        // noted in the index when the plan is carried out
    bool indexBuilt = false;             // the card had no source index: one is built from the tags
    bool cancelled = false;              // the user stopped the comparison: the plan is not whole
};

// Compares the files below `folder` that an import takes (IsImportable, with
// options.convert) with the library `db`. A file that `sources` knows is judged by its size
// and time alone; any other is read as the import reads it (ReadSongToImport, with the same
// defaults and random digits). Shows "Comparing N of M files" in the status bar, lets events
// run and stops when the user cancels; follows links as an import does. Writes nothing.
// Throws DbError, and Error when the folder, a folder below it, a link in it or one of its
// files cannot be read (or was gone by the time it was read): its song would look gone from
// the folder.
FolderSyncPlan PlanFolderSync(LibraryDb& db, FileSystem& fileSystem, Host& host,
                              const QString& folder, const SourceIndex& sources,
                              const DefaultNames& defaults, RandomSource& random,
                              const ImportOptions& options);

struct FolderSyncReport {
    ImportReport imported;  // ran is false when there was nothing to add
    ReplacementReport replaced;
    RemovalReport removed;
    bool cancelled = false;  // the user stopped the import or the removal
};

// Carries the plan out on a connected session: one import of plan.toAdd (Form_DropFiles),
// the replacement of the changed songs' files (ReplaceSongFiles), the files learned noted in
// the card's source index, then, with `removeToo`, the removal of plan.notInFolder with their
// files (RemoveSongs), unless the import was refused or cancelled. Each shows its progress and
// stops when the user cancels. Held off, doing nothing, while another operation runs. All are
// one step of the session's history. A failing statement of the removal throws DbError, the
// songs removed before it staying removed; so does a library that cannot be kept for undo,
// before anything.
[[nodiscard]] FolderSyncReport RunFolderSync(LibrarySession& session, Prompt& prompt,
                                             const FolderSyncPlan& plan, bool removeToo,
                                             const DefaultNames& defaults, RandomSource& random,
                                             const ImportOptions& options);

}  // namespace orvane
