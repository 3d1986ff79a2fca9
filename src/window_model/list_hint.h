#pragma once

#include <QString>
#include <QtGlobal>

namespace orvane {

// What the empty list tells a new user: how to connect while no library is open, how to add
// songs while the open library holds none (`songs` 0); empty otherwise, and while the count is
// unknown (`songs` below 0).
QString EmptyListHint(bool connected, qint32 songs);

}  // namespace orvane
