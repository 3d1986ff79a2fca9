#pragma once

#include <QAbstractTableModel>

#include "browser/arranged_table.h"

namespace orvane {

// The library list's rows and columns as a Qt model, in the order and filter the user chose.
// Rows added by a refresh are announced to the view in one batch (at Flush) rather than one
// by one, so that a level of many thousand songs fills quickly.
class BrowserModel : public QAbstractTableModel {
public:
    // `rules`: how the filter and the sort compare texts (see ArrangedTable).
    BrowserModel(TextRules rules, QObject* parent) : QAbstractTableModel(parent), table_(rules) {}

    const ArrangedTable& Table() const { return table_; }

    void ClearRows();
    void ClearColumns();
    void AddColumn(const BrowserColumn& column);
    int AddRow(QString key, QString text);
    void AppendCell(int row, CellKey key, QString text);
    void RemoveRow(int row);
    void SetRowText(int row, const QString& text);
    void SetCellText(int row, int column, const QString& text);
    // Shows the rows added since the last flush.
    void Flush();
    // The arrangement (ArrangedTable): each shows the rows anew. `selected` is the row (as
    // shown) to keep selected; each returns where it shows now, 0 when it does not.
    int SetFilter(const QString& filter, int selected);
    int SortBy(int column, int selected);
    int SetSort(ArrangedTable::SortKey sort, int selected);
    // After a listing: where the row keyed `selectedKey` shows, 0 when it does not.
    int LevelListed(bool newLevel, const QString& selectedKey);
    // The height every row asks for (0: the style's own).
    void SetRowHeight(int height) { rowHeight_ = height; }

    // Which listing the rows belong to: it changes whenever the rows are cleared for another.
    quint64 Listing() const { return listing_; }

    // Rows are dragged as RowDrag data (row_drag.h); the view takes the drops itself.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void CellChanged(int row, int column);
    template <typename Change>
    int Rearrange(int selected, Change change);

    ArrangedTable table_;
    int shownRows_ = 0;
    quint64 listing_ = 0;
    int rowHeight_ = 0;
};

}  // namespace orvane
