#pragma once

#include <QString>

namespace orvane {

class LibraryDb;

// What makes an open file unusable as the phone's library, in words a person can act on;
// empty when it is usable: SQLite's quick check finds no damage, the phone's tables are
// there, and the key counter (dbinfo.DB_Last_Key) is set and no lower than the highest key
// in use, so that new records cannot collide with old ones. REQUIRES: an open library;
// throws DbError when SQLite cannot run the checks at all.
[[nodiscard]] QString LibraryProblem(LibraryDb& db);

// LibraryProblem, and whether a repair of the card mends it (damage, the key counter), unlike
// a file that is no phone library.
struct LibraryVerdict {
    QString problem;
    bool repairable = false;
};
LibraryVerdict JudgeLibrary(LibraryDb& db);

// Parts of LibraryProblem, each empty when all is well: SQLite's quick check finds damage;
// the phone's tables are not all there.
[[nodiscard]] QString DamageProblem(LibraryDb& db);
[[nodiscard]] QString TablesProblem(LibraryDb& db);

// The highest key any record holds; 0 for an empty library.
qint64 HighestKeyInUse(LibraryDb& db);

}  // namespace orvane
