#pragma once

#include <QString>
#include <QtGlobal>

namespace orvane {

enum class ColumnAlignment { Left, Centre };

// How a column's width follows the list's width W: share * (W - reserved pixels) + fixed
// pixels.
struct ColumnWidthRule {
    double share = 0;
    double reserved = 0;
    double fixed = 0;
};

// One column of the library list; the width is in the list's own unit (see BrowserList).
struct BrowserColumn {
    QString key;
    QString header;
    double width = 0;
    ColumnAlignment alignment = ColumnAlignment::Left;
    // What `width` was computed by, for a list that fits its columns again when it is resized.
    ColumnWidthRule rule;
};

// The key of a cell: a letter and a number ("A12", "D2"). Nothing reads cell keys, so they are
// kept in this form and written out only on demand.
struct CellKey {
    char16_t letter = u'A';
    qint32 number = 0;

    QString Text() const { return QChar(letter) + QString::number(number); }
    bool operator==(const CellKey&) const = default;
};

// Where a listing of the library goes: the window's list, a table, or the command line
// printing it as it comes. The columns come first, then the rows, each followed by its cells.
// Rows are numbered from 1.
class ListingSink {
public:
    virtual ~ListingSink() = default;

    virtual void ClearRows() = 0;
    virtual void ClearColumns() = 0;
    virtual void AddColumn(const BrowserColumn& column) = 0;
    // Appends a row whose first column shows `text`; returns its position.
    virtual int AddRow(QString key, QString text) = 0;
    // Appends a cell after the row's last one. REQUIRES: `row` is the row added last.
    virtual void AppendCell(int row, CellKey key, QString text) = 0;

    // The list's current width, and the length of one screen pixel, in the list's unit.
    virtual double Width() const = 0;
    virtual double PixelLength() const = 0;

    // Lets pending window messages run once.
    virtual void ProcessEvents() = 0;
};

// What the browser needs of a list control beyond the listing. The window's list, the
// tests' table and the benchmarks' table offer it. Row 0 means "none".
class BrowserList : public ListingSink {
public:
    virtual int RowCount() const = 0;
    virtual QString RowKey(int row) const = 0;
    virtual int ColumnCount() const = 0;
    virtual double ColumnWidth(int column) const = 0;

    // The selected row, or 0.
    virtual int SelectedRow() const = 0;
    // The row's place in the level as listed, before the user narrowed or sorted it (1: the
    // ".." row).
    virtual int LevelRow(int row) const { return row; }
    // Selects a row (from 1). A list that cannot show a selection ignores it.
    virtual void SelectRow(int row) { Q_UNUSED(row); }
    // Selects the row with `key`, when the list shows one.
    void SelectRowWithKey(const QString& key) {
        for (int row = 1; row <= RowCount(); ++row) {
            if (RowKey(row) == key) {
                SelectRow(row);
                return;
            }
        }
    }

    // Changes made by the item commands and the field editor.
    virtual void RemoveRow(int row) = 0;
    // The text of column 1 (the row number).
    virtual void SetRowText(int row, const QString& text) = 0;
    // The text of a cell (column 2 or more). A row that has fewer cells gets the missing ones,
    // empty but the last, with keys as the listing would have given them.
    virtual void SetCellText(int row, int column, const QString& text) = 0;

    // After a level was listed, `newLevel` when it is another level than the one before. A
    // list that lets the user narrow or sort its rows shows a new level in its own order.
    virtual void LevelListed(bool newLevel) { Q_UNUSED(newLevel); }
};

}  // namespace orvane
