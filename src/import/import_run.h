#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "convert/wma_conversion.h"
#include "import/import_list.h"

namespace orvane {

class LibrarySession;
class Prompt;
class RandomSource;
struct DefaultNames;

// How an import treats audio that is not Windows Media Audio the phone plays.
struct ImportOptions {
    // Converted to WMA 9 on the card (ReadSongToImport says which files); when false such
    // files are skipped.
    bool convert = true;
    ConversionOptions conversion;
    // The run makes its playlist of the songs it adds; false for an import whose songs go
    // into a playlist of the caller's.
    bool runPlaylist = true;
};

// An entry of the list that did not become a new song in the library, and why.
struct ImportNote {
    QString path;
    QString reason;
};

// What an import run did, entry by entry: every entry of the list is accepted (a new song),
// skipped (not a single-stream Windows Media Audio 2 file, unreadable, malformed, too large
// for the library, or audio that could not be decoded for converting) or already in the
// library. Accepted songs whose file could not be copied or converted are counted again in
// failedToCopy, and those whose file was not copied or converted because the user cancelled
// in cancelled; neither are in the library.
struct ImportReport {
    bool ran = false;  // false: refused or undone before anything changed
    int accepted = 0;
    int skipped = 0;
    int alreadyInLibrary = 0;
    // Every entry skipped, already in the library or not copied, with its reason: what the
    // user is shown at the end, in the order the run found them.
    QList<ImportNote> notImported;
    int failedToCopy = 0;
    QString firstCopyFailure;
    int cancelled = 0;
    // Songs converted from files the decoder could read only in part, with what it skipped:
    // in the library, and shown after the files not imported.
    QList<ImportNote> damaged;

    // What became of an entry, told once for each; the counts follow from these.
    // A new song in the library.
    void Added();
    // A new song converted from a file the decoder could read only in part: `note` says
    // what it skipped.
    void AddedDamaged(const QString& path, const QString& note);
    void Skipped(const QString& path, const QString& reason);
    // Places of a drop that could not be read, named before every other entry.
    void SkippedFirst(const QList<ImportNote>& places);
    void AlreadyInLibrary(const QString& path);
    // Taken for a song whose file did not reach the card: `note` is its line for the user,
    // `reason` what the run's warning names when it is the first.
    void NotCopied(const QString& path, const QString& note, const QString& reason);
    // As NotCopied, for a copy or conversion that failed with `reason`.
    void CopyFailed(const QString& path, const QString& reason);
    // Taken for a song whose file was not copied or converted because the user cancelled.
    void Cancelled(const QString& path);

    // The songs the run put in the library.
    int SongsAdded() const { return accepted - failedToCopy - cancelled; }
};

// One import run over `list`: checks that a library is open and the card has room, reads
// every file's header (or, for a file it converts, its tags) and chooses its place on the
// card, creates the run's playlist (unless options.runPlaylist is false), adds a record for
// each accepted Windows Media Audio file (all in one transaction, with the list disabled and
// the caption showing the progress),
// refreshes the list, then shows the progress of the conversions and the copies until the
// files are on the card; the report names every file it left out, and why.
// Each file is copied, on a thread of its own, as soon as its record is written; the files it
// converts are written on the card by conversions running on every core from the start, and
// each one's record is written once its file is complete and its header, read back, is one
// the import takes. The copies and conversions are flushed to the card with the library's
// write-back. A file whose copy or conversion fails leaves no record behind, and the run ends
// with a warning instead of its success notice. When the host reports a cancel request, the
// running conversions stop, the copy under way ends and nothing more is copied: those songs
// are taken out of the library as failed copies are, and counted as cancelled. A failing
// statement while the Windows Media Audio records are written undoes every record of the
// run, takes the files copied or converted meanwhile off the card and shows "Internal error
// occured.". Held off while another operation runs.
[[nodiscard]] ImportReport Form_DropFiles(LibrarySession& session, Prompt& prompt,
                                          const ImportList& list, const DefaultNames& defaults,
                                          RandomSource& random, const ImportOptions& options = {});

}  // namespace orvane
