#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QMimeData;

namespace orvane {

// Rows dragged within the library list: onto a playlist, or to another place in one.
struct RowDrag {
    quint64 listing = 0;  // the listing of the list they come from (BrowserModel::Listing)
    QStringList keys;
    QList<int> levelRows;  // their places in that level as listed (BrowserList::LevelRow)
};

// The drag's data, owned by the caller (a QDrag takes it).
QMimeData* MakeRowDragData(const RowDrag& drag);
// Nothing for data that holds no rows of the list (files dropped from outside).
std::optional<RowDrag> ReadRowDrag(const QMimeData& data);
QString RowDragType();

// Where dragged rows were dropped.
struct RowDrop {
    RowDrag rows;
    bool sameListing = false;  // on the listing they were dragged from
    int targetRow = 0;         // the row (as shown) under the pointer; 0: none, below the last
    bool afterTarget = false;  // in the lower half of that row
};

}  // namespace orvane
