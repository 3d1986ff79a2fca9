#pragma once

#include <optional>

#include "check/finding.h"

namespace orvane {

class LibraryDb;

// The library's one key counter, dbinfo.DB_Last_Key: it must be there and no lower than the
// highest key in use, or new records take keys that are in use already.

// The finding when the counter is missing, not set or too low; nothing when it is right.
// Throws DbError.
std::optional<Finding> KeyCounterFinding(LibraryDb& db);

// Sets the counter to the highest key in use (adding dbinfo's row when it has none); nothing
// when it is right. Throws DbError.
std::optional<RepairStep> MendKeyCounter(LibraryDb& db);

}  // namespace orvane
