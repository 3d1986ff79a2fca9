#include "browser/browser_table.h"

#include <algorithm>

namespace orvane {

QString BrowserTable::Text(int row, int column) const {
    const Row& r = RowAt(row);
    if (column == 1) return r.text;
    const int index = column - 2;
    return index < r.cells.size() ? r.cells[index].text : QString();
}

void BrowserTable::ClearRows() {
    rows_.clear();
    selected_ = 0;
}

int BrowserTable::AddRow(const QString& key, const QString& text) {
    Row& row = rows_.emplace_back(Row{key, text, {}});
    // Room for a cell in every other column, so that filling the row allocates once.
    row.cells.reserve(std::max(ColumnCount() - 1, 0));
    return RowCount();
}

void BrowserTable::AppendCell(int row, CellKey key, const QString& text) {
    rows_[row - 1].cells.append(Cell{key, text});
}

void BrowserTable::RemoveRow(int row) {
    rows_.removeAt(row - 1);
    if (selected_ == row)
        selected_ = 0;
    else if (selected_ > row)
        --selected_;
}

void BrowserTable::SetCellText(int row, int column, const QString& text) {
    QList<Cell>& cells = rows_[row - 1].cells;
    while (cells.size() < column - 1) {
        // Value i of a row sits in column i + 1 under the key letter 64 + i.
        const auto value = static_cast<qint32>(cells.size()) + 1;
        cells.append(Cell{CellKey{static_cast<char16_t>(u'@' + value), row}, QString()});
    }
    cells[column - 2].text = text;
}

}  // namespace orvane
