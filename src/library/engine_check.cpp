/*
 * Opens a throwaway in-memory database and runs a trivial statement, closing the handle even after
 * a failed open, which can leave one.
 */
#include "library/engine_check.h"

#include <sqlite3.h>

namespace orvane {

bool DatabaseEngineUsable() {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const bool usable =
        rc == SQLITE_OK && sqlite3_exec(db, "SELECT 1", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return usable;
}

}  // namespace orvane
