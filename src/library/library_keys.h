#pragma once

#include <QtGlobal>

namespace orvane {

class LibraryDb;

// Takes the next key from the library's one counter (dbinfo.DB_Last_Key) and stores it
// back: every record of every table draws its key from here. Throws RangeError when the
// counter has reached the largest 32-bit key.
qint32 NextLibraryKey(LibraryDb& db);

// The counter's current value (the last key handed out).
qint32 LastLibraryKey(LibraryDb& db);

// Stores `key` as the last key handed out.
void SetLastLibraryKey(LibraryDb& db, qint32 key);

}  // namespace orvane
