#pragma once

#include <QStringList>

namespace orvane {
class LibraryDb;
}

namespace orvane::test {

// Every table of the library, its definition and its rows in every column with their rowid
// (sorted, so that only content counts), the key counter with them: two libraries that give the
// same are the same to the phone.
QStringList EveryTable(LibraryDb& db);

}  // namespace orvane::test
