#pragma once

#include <QString>
#include <QtGlobal>

#include "browser/browser_list.h"
#include "library/library_db.h"

namespace orvane {

struct VirtualPath;

// Appends a row keyed `key`: `first` is column 1's text, value i of `cells` (from 1) the cell
// of column i + 1, keyed by the letter 64 + i and `rowNumber`. The texts are moved in: lists
// of many thousand rows are filled this way. Returns the row's position.
template <typename... Cells>
int AddBrowserRow(ListingSink& list, QString key, qint32 rowNumber, QString first, Cells... cells) {
    const int row = list.AddRow(std::move(key), std::move(first));
    char16_t letter = u'A';
    (list.AppendCell(row, CellKey{letter++, rowNumber}, QString(std::move(cells))), ...);
    return row;
}

// The statement that lists the entries of a level below the root, with the level's ids bound
// to its placeholders.
BoundStatement ListingStatement(const VirtualPath& path);

// The statement giving (id, count) for the count column of a level, or "" when it has none.
// One grouped pass stands in for one count per row.
QString GroupedCountStatement(const VirtualPath& path);

// Replaces the list's columns and rows with the level `path` names: the up row, the entries
// in the library's order, and their counts, each row whole before the next begins. Lets
// window messages run once, after the columns of a level below the root; when the library
// was closed meanwhile, stops there. A failing statement throws DbError and leaves the rows
// added so far.
void BuildLevel(ListingSink& list, LibraryDb& db, const VirtualPath& path);

}  // namespace orvane
