#pragma once

#include <QByteArray>
#include <QString>

#include "platform/file_system.h"

namespace orvane {

class LibraryDb;

// What a write-back put on the card, to judge the card's copy by: the working copy's bytes,
// its song count and the highest key it holds.
struct WrittenLibrary {
    QByteArray bytes;
    qint64 songs = 0;
    qint64 highestKey = 0;
};

// The song count and highest key of the open working copy; the bytes are read later, once it
// is closed. REQUIRES: an open library; throws DbError.
WrittenLibrary DescribeWrittenLibrary(LibraryDb& db);

// Reads the library at `cardLibrary` back from the device and compares it with what was
// written: the same bytes, then, opened read-only in SQLite, no damage found by its quick
// check, the same song count and the same highest key. Empty when all agree; otherwise what
// differs, in words a person can act on. Writes nothing.
[[nodiscard]] QString VerifyWrittenLibrary(FileSystem& fileSystem, const QString& cardLibrary,
                                           const WrittenLibrary& written);

}  // namespace orvane
