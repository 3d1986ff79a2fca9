#pragma once

#include <QString>

#include "platform/file_system.h"

namespace orvane {

class Clock;

// The copies of card libraries kept in the program's backups folder: "ldb-<date>.db" for
// each library connected (the last ten are kept), and "ldb-<date>-unsaved.db" for a working
// copy that was never written back, kept until the user removes it. Names are unique: a
// second one in the same second gets "-2", "-3", ... before its extension.
class LibraryBackups {
public:
    LibraryBackups(FileSystem& fileSystem, const Clock& clock, QString folder);

    // Copies `library` in, then removes the oldest backups beyond the last ten; unsaved ones
    // never count.
    IoStatus Keep(const QString& library);
    // Moves a working copy in with its journal files, whole, as an unsaved backup; `keptAs`
    // is the library's new path.
    IoStatus KeepUnsaved(const QString& workingCopy, QString& keptAs);

private:
    // A name not yet taken, "<base><-N>.db".
    QString NewPath(const QString& base);
    void RemoveOldest();

    FileSystem& fileSystem_;
    const Clock& clock_;
    QString folder_;
};

}  // namespace orvane
