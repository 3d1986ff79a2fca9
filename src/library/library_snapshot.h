#pragma once

#include <QtGlobal>

struct sqlite3;

namespace orvane {

class LibraryDb;

// The whole of a library at one moment, held in memory: every page of its file, so every
// table, every column and the key counter. Put back, it gives the rows exactly as they were;
// the file keeps its page size, encoding and journal mode.
class LibrarySnapshot {
public:
    // Copies the open library. Throws DbError when SQLite cannot.
    static LibrarySnapshot Take(LibraryDb& db);
    ~LibrarySnapshot();
    LibrarySnapshot(LibrarySnapshot&& other) noexcept;
    LibrarySnapshot& operator=(LibrarySnapshot&& other) noexcept;
    LibrarySnapshot(const LibrarySnapshot&) = delete;
    LibrarySnapshot& operator=(const LibrarySnapshot&) = delete;

    // Makes the open library what it was when taken. REQUIRES: no transaction of `db` open.
    // Throws DbError, the library as it was, when SQLite cannot.
    void RestoreInto(LibraryDb& db) const;
    // The memory it holds.
    qint64 Bytes() const { return bytes_; }

private:
    LibrarySnapshot() = default;

    sqlite3* memory_ = nullptr;
    qint64 bytes_ = 0;
};

}  // namespace orvane
