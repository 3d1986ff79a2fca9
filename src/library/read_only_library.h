#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "library/library_db.h"

namespace orvane {

class FileSystem;

// The card's library as the phone would read it, for commands that only look: opened
// read-only in place, or, when a journal or log beside it still holds changes, copied with
// them to a temporary folder and recovered there. Nothing on the card is ever written.
class ReadOnlyLibrary {
public:
    // Throws DbError or SessionError when the library cannot be read.
    ReadOnlyLibrary(FileSystem& fileSystem, const QString& libraryPath);
    LibraryDb& Db() { return db_; }

private:
    std::unique_ptr<QTemporaryDir> recovered_;
    LibraryDb db_;
};

}  // namespace orvane
