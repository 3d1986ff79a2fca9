/*
 * Puts an ArrangedTable behind Qt's table-model interface and tells the attached view what
 * changed. The table counts rows and columns from 1 and Qt from 0, so positions shift by one
 * between them. shownRows_ is the number of rows the view knows of: AddRow leaves it alone, Flush
 * raises it to the table's count, and rowCount reports it. Code that needs an added row on the
 * screen has to flush first.
 */
#include "app/browser_model.h"

#include <QSet>
#include <QSize>

#include "app/row_drag.h"

namespace orvane {

namespace {

Qt::Alignment AlignmentOf(ColumnAlignment alignment) {
    return (alignment == ColumnAlignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
           Qt::AlignVCenter;
}

}  // namespace

void BrowserModel::ClearRows() {
    beginResetModel();
    // A drag carries the number it began with, so a drop after this can tell that its rows come
    // from another listing.
    ++listing_;
    table_.ClearRows();
    shownRows_ = 0;
    endResetModel();
}

void BrowserModel::ClearColumns() {
    beginResetModel();
    table_.ClearColumns();
    endResetModel();
}

void BrowserModel::AddColumn(const BrowserColumn& column) {
    const int position = table_.ColumnCount();
    // The new column goes last: with 3 columns its index from 0 is 3. Qt wants this announcement
    // before the table changes.
    beginInsertColumns({}, position, position);
    table_.AddColumn(column);
    endInsertColumns();
}

// Sends no signal: the view learns of the row when Flush or Rearrange raises shownRows_.
int BrowserModel::AddRow(QString key, QString text) {
    return table_.AddRow(std::move(key), std::move(text));
}

void BrowserModel::AppendCell(int row, CellKey key, QString text) {
    table_.AppendCell(row, key, std::move(text));
    // The row's own text is column 1, so its cells start at column 2: after the second cell this
    // gives 2 + 1 = 3.
    CellChanged(row, static_cast<int>(table_.RowAt(row).cells.size()) + 1);
}

void BrowserModel::RemoveRow(int row) {
    // Announces waiting rows first, so that the row removed is one the view knows and shownRows_
    // can simply drop by one.
    Flush();
    beginRemoveRows({}, row - 1, row - 1);
    table_.RemoveRow(row);
    --shownRows_;
    endRemoveRows();
}

void BrowserModel::SetRowText(int row, const QString& text) {
    table_.SetRowText(row, text);
    CellChanged(row, 1);
}

void BrowserModel::SetCellText(int row, int column, const QString& text) {
    table_.SetCellText(row, column, text);
    CellChanged(row, column);
}

void BrowserModel::Flush() {
    const int total = table_.RowCount();
    if (total <= shownRows_) {
        return;
    }
    // With 200 rows shown and 500 in the table, this announces rows 200 to 499.
    beginInsertRows({}, shownRows_, total - 1);
    shownRows_ = total;
    endInsertRows();
}

// A reset makes the view forget its selection, so the table marks the row before the change and
// says where it went afterwards. shownRows_ is read anew because a filter may shrink the table,
// and rows still waiting become visible with it.
template <typename Change>
int BrowserModel::Rearrange(int selected, Change change) {
    beginResetModel();
    table_.Select(selected);
    change();
    shownRows_ = table_.RowCount();
    endResetModel();
    return table_.SelectedRow();
}

int BrowserModel::SetFilter(const QString& filter, int selected) {
    return Rearrange(selected, [&] { table_.SetFilter(filter); });
}

int BrowserModel::SortBy(int column, int selected) {
    return Rearrange(selected, [&] { table_.SortBy(column); });
}

int BrowserModel::SetSort(ArrangedTable::SortKey sort, int selected) {
    return Rearrange(selected, [&] { table_.SetSort(sort); });
}

int BrowserModel::LevelListed(bool newLevel, const QString& selectedKey) {
    Rearrange(0, [&] { table_.LevelListed(newLevel); });
    if (selectedKey.isEmpty()) {
        return 0;
    }
    // Searches by key because the rows were filled in anew and old row numbers mean nothing. If a
    // key occurs twice, the first row shown wins.
    for (int row = 1; row <= table_.RowCount(); ++row) {
        if (table_.RowKey(row) == selectedKey) {
            return row;
        }
    }
    return 0;
}

void BrowserModel::CellChanged(int row, int column) {
    // Rows not yet shown are read whole when they are.
    if (row > shownRows_ || column > table_.ColumnCount()) {
        return;
    }
    const QModelIndex index = createIndex(row - 1, column - 1);
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole});
}

Qt::ItemFlags BrowserModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList BrowserModel::mimeTypes() const {
    return {RowDragType()};
}

// Qt passes an index for each selected cell, so 2 rows of 4 columns may come as 8 indexes; the set
// reduces them to 2 rows. Keys and levelRows grow together, so equal positions in them belong to
// the same row.
QMimeData* BrowserModel::mimeData(const QModelIndexList& indexes) const {
    RowDrag drag;
    drag.listing = listing_;
    QSet<int> rows;
    for (const QModelIndex& index : indexes) {
        const int row = index.row() + 1;
        if (!rows.contains(row)) {
            rows.insert(row);
            drag.keys.append(table_.RowKey(row));
            drag.levelRows.append(table_.LevelRow(row));
        }
    }
    return MakeRowDragData(drag);
}

int BrowserModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children; without the 0 for a valid parent, a tree view would find the whole
    // list again under each row.
    return parent.isValid() ? 0 : shownRows_;
}

int BrowserModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.ColumnCount();
}

QVariant BrowserModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return table_.Text(index.row() + 1, index.column() + 1);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(AlignmentOf(table_.Columns()[index.column()].alignment));
    }
    if (role == Qt::SizeHintRole && rowHeight_ > 0) {
        return QSize(0, rowHeight_);
    }
    return {};
}

QVariant BrowserModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section >= table_.ColumnCount()) {
        return {};
    }
    const BrowserColumn& column = table_.Columns()[section];
    if (role == Qt::DisplayRole) {
        return column.header;
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(AlignmentOf(column.alignment));
    }
    return {};
}

}  // namespace orvane
