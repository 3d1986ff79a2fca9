#pragma once

#include <QAbstractTableModel>

#include "browser/browser_table.h"

namespace orvane {

// The library list's rows and columns as a Qt model. Rows added by a refresh are announced to
// the view in one batch (at Flush) rather than one by one, so that a level of many thousand
// songs fills quickly.
class BrowserModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const BrowserTable& Table() const { return table_; }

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

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void CellChanged(int row, int column);

    BrowserTable table_;
    int shownRows_ = 0;
};

}  // namespace orvane
