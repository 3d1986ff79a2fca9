/*
 * Turns a whole library into a list of strings, so that a test can compare two libraries, or one
 * before and after a change, with a single comparison.
 */
#include "library_tables.h"

#include <algorithm>

#include "library/library_db.h"

namespace orvane::test {

QStringList EveryTable(LibraryDb& db) {
    QStringList dump;
    const QList<DbRow> tables = db.QueryRows(
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (const DbRow& table : tables) {
        // A table declared WITHOUT ROWID has no such column, and selecting it would fail.
        dump.append(table.at(0).toString() + QStringLiteral(": ") + table.at(1).toString());
        // The rowid too: a playlist's order is its entries' rowid order.
        const bool rowid = !table.at(1).toString().contains(u"WITHOUT ROWID", Qt::CaseInsensitive);
        const QString select = rowid ? QStringLiteral("SELECT rowid, * FROM \"%1\"")
                                     : QStringLiteral("SELECT * FROM \"%1\"");
        QStringList rows;
        for (const DbRow& row : db.QueryRows(select.arg(table.at(0).toString()))) {
            QStringList cells;
            for (const DbValue& value : row) {
                cells.append(value.isEmpty() ? QStringLiteral("NULL") : value.toString());
            }
            rows.append(cells.join(u'|'));
        }
        // Sorted within one table only, so the rows stay below their own definition line.
        std::sort(rows.begin(), rows.end());
        dump.append(rows);
    }
    return dump;
}

}  // namespace orvane::test
