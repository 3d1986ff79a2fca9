/*
 * Carries dragged rows through Qt's mime data as a QDataStream under the application's own format,
 * so writing and reading must keep the same order of fields.
 */
#include "app/row_drag.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace orvane {

QString RowDragType() {
    return QStringLiteral("application/x-orvane-rows");
}

QMimeData* MakeRowDragData(const RowDrag& drag) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << drag.listing << drag.keys << drag.levelRows;
    auto* data = new QMimeData;
    data->setData(RowDragType(), bytes);
    return data;
}

std::optional<RowDrag> ReadRowDrag(const QMimeData& data) {
    if (!data.hasFormat(RowDragType())) {
        return std::nullopt;
    }
    QDataStream in(data.data(RowDragType()));
    RowDrag drag;
    in >> drag.listing >> drag.keys >> drag.levelRows;
    // DropRows pairs keys and level rows by index, so lists of unequal length are refused just
    // like a broken stream.
    if (in.status() != QDataStream::Ok || drag.keys.size() != drag.levelRows.size()) {
        return std::nullopt;
    }
    return drag;
}

}  // namespace orvane
