/*
 * Copies a whole open library into a private in-memory SQLite database and back again, both ways
 * through SQLite's backup API. Take fills the memory database and RestoreInto runs the same page
 * copy in reverse; a failure on either path surfaces as DbError. The snapshot owns its memory
 * connection, which a move hands over.
 */
#include "library/library_snapshot.h"

#include <sqlite3.h>

#include <utility>

#include "library/library_db.h"
#include "library/library_texts.h"

namespace orvane {

namespace {

// Copies every page of `from` over `to`, as one step, so that `to` is never half copied.
void CopyPages(sqlite3* to, sqlite3* from) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    // SQLite leaves the error of a failed init in the destination connection, hence `to`.
    if (backup == nullptr) {
        throw DbError(QString::fromUtf8(sqlite3_errmsg(to)), texts::kBackupStatement);
    }
    // -1 asks for all remaining pages in one step.
    const int stepped = sqlite3_backup_step(backup, -1);
    // Finish runs before either result is checked, because it frees the handle and rolls back an
    // incomplete copy.
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
        // The step's code comes first: after a busy step, finish can still return SQLITE_OK.
        throw DbError(
            QString::fromUtf8(sqlite3_errstr(stepped != SQLITE_DONE ? stepped : finished)),
            texts::kBackupStatement);
    }
}

qint64 PragmaNumber(sqlite3* db, const char* pragma) {
    sqlite3_stmt* statement = nullptr;
    qint64 number = 0;
    if (sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        number = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    return number;
}

}  // namespace

LibrarySnapshot LibrarySnapshot::Take(LibraryDb& db) {
    if (db.db_ == nullptr) {
        throw DbError(texts::kLibraryNotOpen, texts::kBackupStatement);
    }
    LibrarySnapshot snapshot;
    if (sqlite3_open_v2(":memory:", &snapshot.memory_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails; the message is read from
        // it, and the destructor closes it as the exception leaves.
        throw DbError(QString::fromUtf8(sqlite3_errmsg(snapshot.memory_)), texts::kBackupStatement);
    }
    CopyPages(snapshot.memory_, db.db_);
    // 250 pages of 4096 bytes give 1,024,000.
    snapshot.bytes_ = PragmaNumber(snapshot.memory_, "PRAGMA page_count") *
                      PragmaNumber(snapshot.memory_, "PRAGMA page_size");
    return snapshot;
}

LibrarySnapshot::~LibrarySnapshot() {
    // Closing a null connection does nothing, so a moved-from snapshot can be destroyed.
    sqlite3_close(memory_);
}

LibrarySnapshot::LibrarySnapshot(LibrarySnapshot&& other) noexcept
    : memory_(std::exchange(other.memory_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

LibrarySnapshot& LibrarySnapshot::operator=(LibrarySnapshot&& other) noexcept {
    if (this != &other) {
        // The connection held so far is closed first, or it would leak when the pointer is
        // overwritten.
        sqlite3_close(memory_);
        memory_ = std::exchange(other.memory_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

void LibrarySnapshot::RestoreInto(LibraryDb& db) const {
    if (db.db_ == nullptr) {
        throw DbError(texts::kLibraryNotOpen, texts::kBackupStatement);
    }
    CopyPages(db.db_, memory_);
}

}  // namespace orvane
