#pragma once

#include <QString>
#include <QStringList>

#include "import/import_list.h"

namespace orvane {

class LibrarySession;
class Prompt;
class RandomSource;
struct DefaultNames;

// An entry of the list that did not become a new song in the library, and why.
struct ImportNote {
    QString path;
    QString reason;
};

// What an import run did, entry by entry: every entry of the list is accepted (a new song),
// skipped (not a single-stream Windows Media Audio 2 file, unreadable, malformed, or too large
// for the library) or already in the library. Accepted songs whose file could not be copied
// are counted again in failedToCopy and are not in the library.
struct ImportReport {
    bool ran = false;  // false: refused or undone before anything changed
    int accepted = 0;
    int skipped = 0;
    int alreadyInLibrary = 0;
    // Every entry skipped, already in the library or not copied, with its reason: what the
    // user is shown at the end. The skipped come first, as the run reads every header first.
    QList<ImportNote> notImported;
    int failedToCopy = 0;
    QString firstCopyFailure;
};

// One import run over `list`: checks that a library is open and the card has room, reads
// every file's header and chooses its place on the card, creates the run's playlist, adds a
// record for each accepted file (all in one transaction, with the list disabled and the
// caption showing the progress), refreshes the list, then shows the copy progress until the
// accepted files are on the card. Each file is copied, on a thread of its own, as soon as its
// record is written; the copies are flushed to the card with the library's write-back. A file whose
// copy fails leaves no record behind, and the run ends with a warning instead of its success
// notice. A failing statement undoes every record of the run, takes the files copied meanwhile off
// the card and shows "Internal error occured.". Held off while another operation runs.
ImportReport Form_DropFiles(LibrarySession& session, Prompt& prompt, const ImportList& list,
                            const DefaultNames& defaults, RandomSource& random);

}  // namespace orvane
