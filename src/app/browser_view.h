#pragma once

#include <QTreeView>

#include "app/browser_model.h"
#include "browser/browser_list.h"

namespace orvane {

// The library list: a report view over BrowserModel that offers the listing its operations
// in pixels. A mouse release is reported before the click it ends.
class BrowserView : public QTreeView, public BrowserList {
    Q_OBJECT

public:
    explicit BrowserView(QWidget* parent);

    // The geometry of a cell in the view's coordinates (for laying the editor over it).
    QRect CellRect(int row, int column) const;

    void ClearRows() override { model_.ClearRows(); }
    void ClearColumns() override { model_.ClearColumns(); }
    void AddColumn(const BrowserColumn& column) override;
    int AddRow(QString key, QString text) override;
    void AppendCell(int row, CellKey key, QString text) override;
    int RowCount() const override { return model_.Table().RowCount(); }
    QString RowKey(int row) const override { return model_.Table().RowKey(row); }
    int ColumnCount() const override { return model_.Table().ColumnCount(); }
    double ColumnWidth(int column) const override;
    double Width() const override;
    double PixelLength() const override { return 1; }
    int SelectedRow() const override;
    void ProcessEvents() override;
    void RemoveRow(int row) override { model_.RemoveRow(row); }
    void SetRowText(int row, const QString& text) override { model_.SetRowText(row, text); }
    void SetCellText(int row, int column, const QString& text) override {
        model_.SetCellText(row, column, text);
    }
    // Shows the rows a refresh added.
    void Flush() { model_.Flush(); }
    void SelectRow(int row);

Q_SIGNALS:
    // The pointer's x within the list's content and the button (1 left, 2 right, 4 middle).
    void Released(double pointerX, int button);
    // Any button, after Released.
    void Clicked();
    void DoubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    BrowserModel model_;
};

}  // namespace orvane
