/*
 * Keeps rows, columns and the selection in memory. Rows and columns are counted from 1 by callers
 * and from 0 in storage; column 1 is the row's own text, so column 2 is cell 0.
 */
#include "browser/browser_table.h"

namespace orvane {

QString BrowserTable::Text(int row, int column) const {
    const Row& r = RowAt(row);
    if (column == 1) {
        return r.text;
    }
    const int index = column - 2;
    return index < r.cells.size() ? r.cells[index].text : QString();
}

void BrowserTable::ClearRows() {
    rows_.clear();
    selected_ = 0;
}

int BrowserTable::AddRow(QString key, QString text) {
    Row& row = rows_.emplace_back();
    row.key = std::move(key);
    row.text = std::move(text);
    return RowCount();
}

void BrowserTable::AppendCell(int row, CellKey key, QString text) {
    rows_[row - 1].cells.append(Cell{key, std::move(text)});
}

void BrowserTable::RemoveRow(int row) {
    rows_.removeAt(row - 1);
    if (selected_ == row) {
        selected_ = 0;
    } else if (selected_ > row) {
        // Follows the selected row as it shifts: with row 5 selected, removing row 3 leaves 4.
        --selected_;
    }
}

void BrowserTable::SetCellText(int row, int column, const QString& text) {
    auto& cells = rows_[row - 1].cells;
    // Setting column 5 of a row with two cells adds C and D, then writes D.
    while (cells.size() < column - 1) {
        // Value i of a row sits in column i + 1 under the key letter 64 + i.
        const auto value = static_cast<qint32>(cells.size()) + 1;
        cells.append(Cell{CellKey{static_cast<char16_t>(u'@' + value), row}, QString()});
    }
    cells[column - 2].text = text;
}

}  // namespace orvane
