/*
 * Shows the library as a flat list on a QTreeView and turns clicks, keys and drops into signals,
 * leaving the action to whoever is connected. Its interface numbers rows and columns from 1, with
 * 0 for none, while the BrowserModel it owns holds the contents. In a refresh the order matters:
 * ClearRows notes the key of the selected row, rows are added, and LevelListed uses that key to
 * select the row again. Sorting and filtering reset the model too, so they hand the selected row
 * in and pass the answer to Reselect. Column widths follow the view's width until the user drags
 * an edge.
 */
#include "app/browser_view.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QToolTip>
#include <algorithm>
#include <optional>

#include "browser/column_sets.h"
#include "dialogs/text_size.h"
#include "platform/program_language.h"

namespace orvane {

namespace {

// How long rows are held over a row before it opens under them.
constexpr int kDragHoldMs = 700;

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

// An empty result means the key is not one of the list's own, and the view handles it: plain Up
// and Down still move the selection.
std::optional<ListKey> KeyOf(const QKeyEvent& event) {
    // Keys on the number pad carry this modifier; left in, Enter there would not count as pressed
    // without modifiers and would open nothing.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return modifiers == Qt::NoModifier ? std::optional(ListKey::Open) : std::nullopt;
        case Qt::Key_Backspace:
            return modifiers == Qt::NoModifier ? std::optional(ListKey::Up) : std::nullopt;
        case Qt::Key_Up:
            // Ctrl+Up moves the entry and Alt+Up leaves the level as Backspace does; other
            // combinations are left to the view.
            if (modifiers == Qt::ControlModifier) {
                return ListKey::MoveUp;
            }
            return modifiers == Qt::AltModifier ? std::optional(ListKey::Up) : std::nullopt;
        case Qt::Key_Down:
            return modifiers == Qt::ControlModifier ? std::optional(ListKey::MoveDown)
                                                    : std::nullopt;
        case Qt::Key_F2:
            return modifiers == Qt::NoModifier ? std::optional(ListKey::Rename) : std::nullopt;
        case Qt::Key_Delete:
            return modifiers == Qt::NoModifier ? std::optional(ListKey::Delete) : std::nullopt;
        case Qt::Key_Menu:
            return ListKey::ContextMenu;
        case Qt::Key_F10:
            return modifiers == Qt::ShiftModifier ? std::optional(ListKey::ContextMenu)
                                                  : std::nullopt;
        default:
            return std::nullopt;
    }
}

// The glyphs that reach highest and lowest: accents on capitals, descenders.
const QString kTallestText = QStringLiteral("\u00c9\u00c5\u00c2\u01fag\u00c7jy");

}  // namespace

BrowserView::BrowserView(QWidget* parent)
    : QTreeView(parent), model_(TextRulesFor(UserProgramLanguage()), this) {
    setObjectName(QStringLiteral("Browser"));
    setModel(&model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // The view takes one height for all rows instead of measuring each, which keeps long lists
    // quick. FitRowHeight therefore has to choose a height that suits them all.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorClearable(true);
    ShowSortOrder();
    FitRowHeight();
    connect(header(), &QHeaderView::sectionClicked, this,
            [this](int section) { SortBy(section + 1); });
    // The signal also comes when the view sets widths itself. fitting_ is true during that, so
    // only a change from outside is taken as the user's choice.
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        if (!fitting_) {
            userSizedColumns_ = true;
        }
    });
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    dragHold_.setSingleShot(true);
    dragHold_.setInterval(kDragHoldMs);
    // heldRow_ is read when the timer fires, not here. Wherever it goes back to 0 the timer is
    // stopped, so the signal carries a real row.
    connect(&dragHold_, &QTimer::timeout, this, [this] { Q_EMIT DragHeld(heldRow_); });
}

// Top and height come from the cell, left and width from the header; both are viewport
// coordinates, so the result holds only until the list scrolls.
QRect BrowserView::CellRect(int row, int column) const {
    const QRect cell = visualRect(model_.index(row - 1, column - 1));
    return QRect(header()->sectionViewportPosition(column - 1), cell.top(),
                 header()->sectionSize(column - 1), cell.height());
}

// Returns the cell's text only if it does not fit, and an empty string otherwise. The style is
// asked for the room left to the text, which can be less than the cell: a text of 120 pixels in a
// room of 100 is returned, one of exactly 100 is not.
QString BrowserView::CutCellText(QPoint position) const {
    const QModelIndex index = indexAt(position);
    if (!index.isValid()) {
        return {};
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.index = index;
    option.text = index.data().toString();
    // Tells the style that the item has a text; without it, the room computed for one would not be
    // right.
    option.features |= QStyleOptionViewItem::HasDisplay;
    const QRect room = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    return option.fontMetrics.horizontalAdvance(option.text) > room.width() ? option.text
                                                                            : QString();
}

void BrowserView::SortBy(int column) {
    // The selected row is read as an argument, before the model's reset loses it. SortChosen below
    // tells of the user's choice, which is why SetSort, doing the same otherwise, does not send
    // it.
    Reselect(model_.SortBy(column, SelectedRow()));
    ShowSortOrder();
    Q_EMIT SortChosen();
}

void BrowserView::SetSort(ArrangedTable::SortKey sort) {
    Reselect(model_.SetSort(sort, SelectedRow()));
    ShowSortOrder();
}

void BrowserView::SetFilter(const QString& filter) {
    Reselect(model_.SetFilter(filter, SelectedRow()));
}

void BrowserView::SetHint(const QString& hint) {
    if (hint == hint_) {
        return;
    }
    hint_ = hint;
    viewport()->update();
}

void BrowserView::ClearColumns() {
    model_.ClearColumns();
    // Each level comes with its own widths; a drag on the last one's edges does not carry over.
    userSizedColumns_ = false;
}

void BrowserView::AddColumn(const BrowserColumn& column) {
    // Inserting and sizing the section may both report a resize. The flag covers the two and
    // returns to its former value on leaving, so nested calls keep it set.
    const QScopedValueRollback fitting(fitting_, true);
    model_.AddColumn(column);
    SizeColumn(model_.Table().ColumnCount() - 1, column.width);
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

// The current row wins while it is selected: with rows 3, 5 and 9 selected and 5 current, the
// answer is 5. If a Ctrl+click has just deselected the current row, the topmost selected one, 3,
// stands in.
int BrowserView::SelectedRow() const {
    const QModelIndex current = currentIndex();
    if (current.isValid() && selectionModel()->isRowSelected(current.row())) {
        return current.row() + 1;
    }
    const QList<int> rows = SelectedRows();
    return rows.isEmpty() ? 0 : rows.first();
}

QList<int> BrowserView::SelectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        rows.append(index.row() + 1);
    }
    // The selection model lists rows by how they were selected, not by place; SelectedRow relies
    // on the first being the topmost.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void BrowserView::ProcessEvents() {
    // Waiting rows are announced before events run, so that the repaint includes them. Signal
    // handlers may also run in this call and change the list, so callers should not rely on row
    // numbers read before it.
    model_.Flush();
    QCoreApplication::processEvents();
}

void BrowserView::ClearRows() {
    // Rows held over a row of the old level are held over none of the new one.
    dragHold_.stop();
    heldRow_ = 0;
    // Has to come before the model is cleared, since both the selection and the row's key are gone
    // afterwards.
    const int selected = SelectedRow();
    keptKey_ = selected == 0 ? QString() : RowKey(selected);
    model_.ClearRows();
}

void BrowserView::LevelListed(bool newLevel) {
    // A new level gets an empty key and so starts with nothing selected; a refresh finds the kept
    // row again even if it has moved.
    Reselect(model_.LevelListed(newLevel, newLevel ? QString() : keptKey_));
    keptKey_.clear();
    ShowSortOrder();
    if (newLevel) {
        Q_EMIT NewLevel();
    }
}

void BrowserView::RemoveRow(int row) {
    // A neighbour takes over only if the removed row was the whole selection; otherwise the other
    // selected rows remain as they are. Removing row 4 of 6 selects the new row 4, and removing
    // row 6 selects min(6, 5) = 5.
    const bool selected = SelectedRows() == QList<int>{row};
    model_.RemoveRow(row);
    if (selected && RowCount() > 0) {
        SelectOnly(std::min(row, RowCount()));
    }
}

void BrowserView::SelectRow(int row) {
    // The row may still be waiting, and the model has no valid index for a row it has not
    // announced.
    model_.Flush();
    SelectOnly(row);
}

void BrowserView::SelectOnly(int row) {
    // Explicitly: the view's own choice would follow the Ctrl or Shift the user holds.
    selectionModel()->setCurrentIndex(
        model_.index(row - 1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Both no sort and column 1 ascending count as the level's own order; column 1 descending shows it
// reversed and does not. A filter makes no difference here.
bool BrowserView::InLevelOrder() const {
    const ArrangedTable::SortKey sort = model_.Table().Sort();
    return sort.column == 0 || (sort.column == 1 && !sort.descending);
}

void BrowserView::mouseReleaseEvent(QMouseEvent* event) {
    // Sent before Clicked, so a listener knows the place and the button when the click arrives.
    // The offset turns a place in the viewport into one in the full row: 100 with the list
    // scrolled by 40 gives 140.
    Q_EMIT Released(event->position().x() + horizontalOffset(), ButtonNumber(event->button()));
    QTreeView::mouseReleaseEvent(event);
    if (indexAt(event->position().toPoint()).isValid()) {
        Q_EMIT Clicked();
    } else if (event->button() == Qt::RightButton) {
        Q_EMIT RightClickedBelowRows();
    }
}

void BrowserView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        Q_EMIT DoubleClicked();
    }
}

void BrowserView::keyPressEvent(QKeyEvent* event) {
    const std::optional<ListKey> key = KeyOf(*event);
    if (!key) {
        QTreeView::keyPressEvent(event);
        return;
    }
    // The list's own keys stop here; passed on to QTreeView, they could set off its built-in
    // action as well.
    event->accept();
    Q_EMIT KeyPressed(*key);
}

void BrowserView::contextMenuEvent(QContextMenuEvent* event) {
    // A right click opens the menu through the click handling; the keyboard asks here.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        event->accept();
        Q_EMIT KeyPressed(ListKey::ContextMenu);
        return;
    }
    QTreeView::contextMenuEvent(event);
}

void BrowserView::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    FitColumns();
}

bool BrowserView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QTreeView::viewportEvent(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = CutCellText(help->pos());
    if (text.isEmpty()) {
        // Moving from a cut text to one that fits has to take the old tip away.
        QToolTip::hideText();
    } else {
        // The last argument ties the tip to its cell: it goes once the pointer leaves that
        // rectangle.
        QToolTip::showText(help->globalPos(), text, viewport(), visualRect(indexAt(help->pos())));
    }
    return true;
}

void BrowserView::paintEvent(QPaintEvent* event) {
    QTreeView::paintEvent(event);
    if (hint_.isEmpty()) {
        return;
    }
    // Below the rows, in the list's empty space.
    QRect room = viewport()->rect().adjusted(12, 12, -12, -12);
    const int rows = model_.rowCount();
    if (rows > 0) {
        room.setTop(visualRect(model_.index(rows - 1, 0)).bottom() + 24);
    }
    // Needs room for two lines. When the rows reach the bottom, the top of the room passes its
    // lower edge and the height turns negative, so this also keeps the hint off a full list.
    if (room.height() < fontMetrics().height() * 2) {
        return;
    }
    // A scroll area draws on its viewport, not on itself. The base class has finished its own
    // painting by now, as a device takes one painter at a time.
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(room, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, hint_);
}

void BrowserView::dragEnterEvent(QDragEnterEvent* event) {
    // Drags without readable row data, such as files from the desktop, are turned away before the
    // view reacts to them.
    if (!ReadRowDrag(*event->mimeData())) {
        event->ignore();
        return;
    }
    QTreeView::dragEnterEvent(event);
}

void BrowserView::dragMoveEvent(QDragMoveEvent* event) {
    if (!ReadRowDrag(*event->mimeData())) {
        event->ignore();
        return;
    }
    QTreeView::dragMoveEvent(event);
    const QModelIndex under = indexAt(event->position().toPoint());
    const int row = under.isValid() ? under.row() + 1 : 0;
    // The timer starts again only on another row, so small movements within one do not put off its
    // opening. Empty space counts as row 0 and stops it.
    if (row != heldRow_) {
        heldRow_ = row;
        if (row == 0) {
            dragHold_.stop();
        } else {
            dragHold_.start();
        }
    }
}

void BrowserView::dragLeaveEvent(QDragLeaveEvent* event) {
    dragHold_.stop();
    heldRow_ = 0;
    QTreeView::dragLeaveEvent(event);
}

void BrowserView::dropEvent(QDropEvent* event) {
    dragHold_.stop();
    heldRow_ = 0;
    const std::optional<RowDrag> rows = ReadRowDrag(*event->mimeData());
    if (!rows) {
        event->ignore();
        return;
    }
    RowDrop drop;
    drop.rows = *rows;
    // Row positions in the drag have meaning only in the listing they were taken from, whose
    // number changes with each ClearRows.
    drop.sameListing = rows->listing == model_.Listing();
    const QPoint position = event->position().toPoint();
    const QModelIndex target = indexAt(position);
    if (target.isValid()) {
        drop.targetRow = target.row() + 1;
        // The half of the row under the pointer decides: for a row from 100 to 119 the centre is
        // 109, so 109 drops before it and 110 after it. Below the rows there is no target, and
        // both fields keep their defaults.
        drop.afterTarget = position.y() > visualRect(target).center().y();
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The view's own drop would hand the rows to the model: the window takes them instead.
    stopAutoScroll();
    // Ends the dragging state and, with the repaint, removes the drop indicator; the base class
    // would do this, but its dropEvent is not called.
    setState(NoState);
    viewport()->update();
    Q_EMIT RowsDropped(drop);
}

void BrowserView::FitColumns() {
    // A width the user chose stands until ClearColumns. The second test stops the function from
    // calling itself: a resized section can bring or remove a scroll bar, which resizes the
    // viewport and leads back here.
    if (userSizedColumns_ || fitting_) {
        return;
    }
    const QScopedValueRollback fitting(fitting_, true);
    const QList<BrowserColumn>& columns = model_.Table().Columns();
    for (int i = 0; i < columns.size(); ++i) {
        SizeColumn(i, ColumnWidthFor(columns[i].rule, Width(), PixelLength()));
    }
}

void BrowserView::SizeColumn(int section, double width) {
    // Never narrower than its header's text.
    const QString text = model_.Table().Columns()[section].header;
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
    // A header text of 50 pixels with a margin of 4 needs 50 + 16 = 66, so a requested width of 40
    // becomes 66. An empty header sets no lower limit.
    const int needed =
        text.isEmpty() ? 0 : header()->fontMetrics().horizontalAdvance(text) + 4 * margin;
    header()->resizeSection(section, std::max(qRound(width), needed));
}

void BrowserView::FitRowHeight() {
    // Text is centred in its row: the row leaves room for what reaches above the ascent and
    // below the descent, which the style's own height does not.
    const QFontMetrics metrics(font());
    const QRect glyphs = metrics.boundingRect(kTallestText);
    // The rectangle is measured from the baseline, with negative values above it: a top of -17 and
    // an ascent of 15 give 2. If below is 1, the larger value is added on both sides to keep the
    // text centred, and a height of 20 becomes 24.
    const int above = std::max(0, -glyphs.top() - metrics.ascent());
    const int below = std::max(0, glyphs.bottom() - metrics.descent());
    int line = metrics.height() + 2 * std::max(above, below);
    // In Japanese every row may hold kana and kanji, whose fallback font stands taller still.
    if (UserProgramLanguage() == QLocale::Japanese) {
        line = std::max(line, TextSize(QStringLiteral("漢字かな"), font()).height());
    }
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, this) + 1);
    model_.SetRowHeight(line + margin);
}

void BrowserView::changeEvent(QEvent* event) {
    QTreeView::changeEvent(event);
    // The row height is computed from both the font and the style's margins, so a change in either
    // makes the old one wrong.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        FitRowHeight();
    }
}

void BrowserView::ShowSortOrder() {
    const ArrangedTable::SortKey sort = model_.Table().Sort();
    header()->setSortIndicatorShown(sort.column != 0);
    // Without a sort the column is 0 and the section becomes -1, which Qt takes as none.
    header()->setSortIndicator(sort.column - 1,
                               sort.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void BrowserView::Reselect(int row) {
    // 0 means the row was filtered out or is gone; the list then stays without a selection instead
    // of jumping to some other row.
    if (row == 0) {
        return;
    }
    SelectOnly(row);
    scrollTo(currentIndex());
}

}  // namespace orvane
