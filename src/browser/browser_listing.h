#pragma once

#include <QString>
#include <QtGlobal>
#include <initializer_list>

namespace orvane {

class BrowserList;
class LibraryDb;
struct VirtualPath;

// Appends a row keyed `key`: the first value is column 1's text, value i the cell of column
// i + 1, keyed by the letter 64 + i and `rowNumber`. REQUIRES: at least one value.
void AddBrowserRow(BrowserList& list, const QString& key, qint32 rowNumber,
                   std::initializer_list<QString> values);

// The statement that lists the entries of a level below the root, ids written as integers.
QString ListingStatement(const VirtualPath& path);

// The statement giving (id, count) for the count column of a level, or "" when it has none.
// One grouped pass stands in for one count per row.
QString GroupedCountStatement(const VirtualPath& path);

// Replaces the list's columns and rows with the level `path` names: the up row, the entries
// in the library's order, and their counts. Lets window messages run once, after the columns
// of a level below the root; when the library was closed meanwhile, stops there. A failing
// statement throws DbError and leaves the rows added so far.
void BuildLevel(BrowserList& list, LibraryDb& db, const VirtualPath& path);

}  // namespace orvane
