#pragma once

#include <QList>
#include <QStringList>
#include <optional>

#include "check/finding.h"

namespace orvane {

class LibraryDb;

// Damage inside the library file, as SQLite's full integrity check finds it (unlike the quick
// check at connect, it also compares every index with its table).

// The check's messages, at most 20, or why it could not run; empty when it finds nothing.
QStringList IntegrityErrors(LibraryDb& db);

// The finding for `errors`; nothing when there are none.
std::optional<Finding> DamageFinding(const QStringList& errors);

// Rebuilds the library's indexes and, when that is not enough, the whole file, as SQLite
// does it (REINDEX, VACUUM): rows, page size, text encoding and schema stay. Returns what it
// did; throws RepairError when the library is still damaged after both, DbError when SQLite
// refuses. REQUIRES: no transaction open on `db`.
QList<RepairStep> MendDamage(LibraryDb& db);

}  // namespace orvane
