#include "app/browser_view.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>

namespace orvane {

namespace {

int ButtonNumber(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

BrowserView::BrowserView(QWidget* parent) : QTreeView(parent), model_(this) {
    setObjectName(QStringLiteral("Browser"));
    setModel(&model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

QRect BrowserView::CellRect(int row, int column) const {
    const QRect cell = visualRect(model_.index(row - 1, column - 1));
    return QRect(header()->sectionViewportPosition(column - 1), cell.top(),
                 header()->sectionSize(column - 1), cell.height());
}

void BrowserView::AddColumn(const BrowserColumn& column) {
    model_.AddColumn(column);
    header()->resizeSection(model_.Table().ColumnCount() - 1, qRound(column.width));
}

int BrowserView::AddRow(QString key, QString text) {
    return model_.AddRow(std::move(key), std::move(text));
}

void BrowserView::AppendCell(int row, CellKey key, QString text) {
    model_.AppendCell(row, key, std::move(text));
}

double BrowserView::ColumnWidth(int column) const {
    return header()->sectionSize(column - 1);
}

double BrowserView::Width() const {
    return viewport()->width();
}

int BrowserView::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : rows.first().row() + 1;
}

void BrowserView::ProcessEvents() {
    model_.Flush();
    QCoreApplication::processEvents();
}

void BrowserView::SelectRow(int row) {
    model_.Flush();
    setCurrentIndex(model_.index(row - 1, 0));
}

void BrowserView::mouseReleaseEvent(QMouseEvent* event) {
    Q_EMIT Released(event->position().x() + horizontalOffset(), ButtonNumber(event->button()));
    QTreeView::mouseReleaseEvent(event);
    if (indexAt(event->position().toPoint()).isValid()) {
        Q_EMIT Clicked();
    }
}

void BrowserView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        Q_EMIT DoubleClicked();
    }
}

}  // namespace orvane
