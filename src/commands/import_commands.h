#pragma once

#include <QStringList>

#include "import/import_run.h"

namespace orvane {

class LibrarySession;
class Prompt;
class RandomSource;
struct DefaultNames;

// The two ways files reach an import run, without their window parts.

// A drop of files and folders: imports the .wma files among them, and with options.convert the
// other music files, a folder's files breadth first. A drop without any imports nothing. The
// report names the places that could not be read (NoteUnreadPlaces) either way.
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

}  // namespace orvane
