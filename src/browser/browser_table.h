#pragma once

#include <QList>
#include <QString>
#include <QVarLengthArray>

#include "browser/browser_list.h"

namespace orvane {

// A list kept in memory: the rows and columns the listing builds, for the command line, the
// benchmarks and the tests, and the store behind the window's list model.
class BrowserTable : public BrowserList {
public:
    struct Cell {
        CellKey key;
        QString text;
    };
    struct Row {
        QString key;
        QString text;
        // Columns 2 and on, in order; kept in the row itself up to the widest column set, so
        // that a list of many thousand rows is filled without an allocation per row for them.
        QVarLengthArray<Cell, 4> cells;
    };

    explicit BrowserTable(double width = 600, double pixelLength = 1)
        : width_(width), pixelLength_(pixelLength) {}

    const QList<BrowserColumn>& Columns() const { return columns_; }
    // REQUIRES: 1 <= row <= RowCount().
    const Row& RowAt(int row) const { return rows_[row - 1]; }
    // The text of `column` (1-based) of `row`; empty where the row has no such cell.
    QString Text(int row, int column) const;

    void SetWidth(double width) { width_ = width; }
    void SetPixelLength(double pixelLength) { pixelLength_ = pixelLength; }
    void Select(int row) { selected_ = row; }
    void SetColumnWidth(int column, double width) { columns_[column - 1].width = width; }

    void ClearRows() override;
    void ClearColumns() override { columns_.clear(); }
    void AddColumn(const BrowserColumn& column) override { columns_.append(column); }
    int AddRow(QString key, QString text) override;
    void AppendCell(int row, CellKey key, QString text) override;
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    QString RowKey(int row) const override { return rows_[row - 1].key; }
    int ColumnCount() const override { return static_cast<int>(columns_.size()); }
    double ColumnWidth(int column) const override { return columns_[column - 1].width; }
    double Width() const override { return width_; }
    double PixelLength() const override { return pixelLength_; }
    int SelectedRow() const override { return selected_; }
    void SelectRow(int row) override { Select(row); }
    void ProcessEvents() override {}
    void RemoveRow(int row) override;
    void SetRowText(int row, const QString& text) override { rows_[row - 1].text = text; }
    void SetCellText(int row, int column, const QString& text) override;

private:
    QList<BrowserColumn> columns_;
    QList<Row> rows_;
    double width_;
    double pixelLength_;
    int selected_ = 0;
};

}  // namespace orvane

// Moved as bytes when a row's cells grow.
Q_DECLARE_TYPEINFO(orvane::BrowserTable::Cell, Q_RELOCATABLE_TYPE);
