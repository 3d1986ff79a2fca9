#pragma once

#include <QTimer>
#include <QTreeView>

#include "app/browser_model.h"
#include "app/row_drag.h"
#include "browser/browser_list.h"

namespace orvane {

// What a key pressed on the list asks for.
enum class ListKey {
    Open,         // Enter: the row, as a double-click on it
    Up,           // Backspace, Alt+Up: the level above
    Rename,       // F2: the row's name or title, in place
    Delete,       // Delete: the row's delete command
    ContextMenu,  // the Menu key, Shift+F10
    MoveUp,       // Ctrl+Up: a playlist's entry one place up
    MoveDown,     // Ctrl+Down: one place down
};

// The library list: a report view over BrowserModel that offers the listing its operations
// in pixels. Ctrl+click, Shift+click, Shift with the arrows and Ctrl+A select several rows;
// a plain click selects one. A mouse release is reported before the click it ends. The columns keep
// the proportions of their level as the list is resized, until the user drags a column's edge; a
// click on a column's header sorts by it. A cell whose text is cut shows it whole in a tooltip.
// No column is narrower than its header's text, and rows fit accents on capitals.
class BrowserView : public QTreeView, public BrowserList {
    Q_OBJECT

public:
    explicit BrowserView(QWidget* parent);

    // The geometry of a cell in the view's coordinates (for laying the editor over it).
    QRect CellRect(int row, int column) const;
    // The whole text of the cell at `position` (in the viewport) when the cell shows it cut;
    // empty otherwise.
    QString CutCellText(QPoint position) const;
    // Narrows the rows to those holding the filter's words (see ArrangedTable).
    void SetFilter(const QString& filter);
    // A click on the header of `column` (from 1): sorts by it, or reverses the sort.
    void SortBy(int column);
    // Shows the rows in `sort`'s order, as the clicks that chose it did.
    void SetSort(ArrangedTable::SortKey sort);
    ArrangedTable::SortKey Sort() const { return model_.Table().Sort(); }
    // Said in the list's empty space (how to connect, how to add songs); empty: nothing.
    void SetHint(const QString& hint);
    const QString& Hint() const { return hint_; }

    void ClearRows() override;
    void ClearColumns() override;
    void AddColumn(const BrowserColumn& column) override;
    int AddRow(QString key, QString text) override;
    void AppendCell(int row, CellKey key, QString text) override;
    int RowCount() const override { return model_.Table().RowCount(); }
    QString RowKey(int row) const override { return model_.Table().RowKey(row); }
    int ColumnCount() const override { return model_.Table().ColumnCount(); }
    double ColumnWidth(int column) const override;
    double Width() const override;
    double PixelLength() const override { return 1; }
    // The row of the selection the keyboard and the details follow: the current one, else
    // the first selected; 0 for none.
    int SelectedRow() const override;
    // Every selected row (as shown, from 1), top to bottom.
    QList<int> SelectedRows() const;
    int LevelRow(int row) const override { return model_.Table().LevelRow(row); }
    void ProcessEvents() override;
    // The row after it is selected in its place when it was the selected one.
    void RemoveRow(int row) override;
    void SetRowText(int row, const QString& text) override { model_.SetRowText(row, text); }
    void SetCellText(int row, int column, const QString& text) override {
        model_.SetCellText(row, column, text);
    }
    void LevelListed(bool newLevel) override;
    // Shows the rows a refresh added.
    void Flush() { model_.Flush(); }
    void SelectRow(int row) override;
    // Whether the rows show in the level's own order, not sorted by another column.
    bool InLevelOrder() const;

Q_SIGNALS:
    // The pointer's x within the list's content and the button (1 left, 2 right, 4 middle).
    void Released(double pointerX, int button);
    // Any button, after Released.
    void Clicked();
    // The right button released below the rows.
    void RightClickedBelowRows();
    void DoubleClicked();
    void KeyPressed(ListKey key);
    // Another level was listed: it shows unfiltered, in its own order.
    void NewLevel();
    // The user sorted the rows by a column's header: Sort() is the order chosen.
    void SortChosen();
    // Rows of the list were dragged and dropped on it.
    void RowsDropped(const RowDrop& drop);
    // Rows are dragged and held over `row` for a moment: it may be opened under them.
    void DragHeld(int row);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Rows of the list are dragged within it; files dragged from outside go to the window.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FitColumns();
    void SizeColumn(int section, double width);
    // Rows tall enough for accents on capitals and for descenders.
    void FitRowHeight();
    void ShowSortOrder();
    void Reselect(int row);
    // The row alone selected, and current.
    void SelectOnly(int row);

    BrowserModel model_;
    QString hint_;
    // The key of the row selected when the rows were cleared: a listing of the same level
    // selects it again.
    QString keptKey_;
    // Column widths set by the program, not by the user dragging an edge.
    bool fitting_ = false;
    bool userSizedColumns_ = false;
    // While rows are dragged: the row they are held over, and how long.
    QTimer dragHold_;
    int heldRow_ = 0;
};

}  // namespace orvane
