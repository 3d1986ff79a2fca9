#pragma once

#include <QStringList>

#include "import/import_run.h"
#include "import/import_sources.h"

namespace orvane {

class FileChoices;
class FileSystem;
class LibrarySession;
class Prompt;
class RandomSource;
struct DefaultNames;

// The two ways files reach an import run, without their window parts.

// Files and folders dropped on the window or named to orvane-cli's import, read.
struct DroppedNames {
    ImportList list;
    QList<UnreadPlace> unread;
};
// The .wma files among `names`, and with `convert` the other music files, a folder's files
// breadth first; the places that could not be read beside them.
DroppedNames ReadDroppedNames(FileSystem& fileSystem, const QStringList& names, bool convert);
// Imports what ReadDroppedNames found; nothing when it found nothing. The report names the
// places that could not be read (NoteUnreadPlaces) either way.
[[nodiscard]] ImportReport ImportDropped(LibrarySession& session, Prompt& prompt,
                                         const DroppedNames& dropped, const DefaultNames& defaults,
                                         RandomSource& random, const ImportOptions& options = {});
// A drop of files and folders: ReadDroppedNames, then ImportDropped.
[[nodiscard]] ImportReport ImportDroppedNames(LibrarySession& session, Prompt& prompt,
                                              const QStringList& names,
                                              const DefaultNames& defaults, RandomSource& random,
                                              const ImportOptions& options = {});

// "Import WMA files..." and "Import WMA folder..." before their dialog: false, after telling
// the user, when no library is open.
bool MayChooseFilesToImport(LibrarySession& session, Prompt& prompt);

// "Import WMA files..." after its dialog: imports the chosen files that can be read; tells the
// user "No suitable files found." when none can. An empty choice (the dialog was cancelled)
// does nothing.
[[nodiscard]] ImportReport ImportChosenFiles(LibrarySession& session, Prompt& prompt,
                                             const QStringList& files, const DefaultNames& defaults,
                                             RandomSource& random,
                                             const ImportOptions& options = {});

// "Import WMA files...": the files chosen through `choices`, imported as ImportChosenFiles
// does. Asks only with a library open (MayChooseFilesToImport), unless `withoutLibrary`: then
// the run refuses. Asks nothing while another operation runs.
[[nodiscard]] ImportReport RunImportFilesCommand(LibrarySession& session, Prompt& prompt,
                                                 FileChoices& choices, const DefaultNames& defaults,
                                                 RandomSource& random, const ImportOptions& options,
                                                 bool withoutLibrary = false);
// "Import WMA folder...": the folder chosen through `choices`, imported as a drop of it.
// Asks only with a library open, and nothing while another operation runs.
[[nodiscard]] ImportReport RunImportFolderCommand(LibrarySession& session, Prompt& prompt,
                                                  FileChoices& choices,
                                                  const DefaultNames& defaults,
                                                  RandomSource& random,
                                                  const ImportOptions& options);

}  // namespace orvane
