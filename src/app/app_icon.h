#pragma once

#include <QIcon>

namespace orvane {

// The program's icon, drawn from its SVG at the sizes desktops show.
// REQUIRES: a QGuiApplication.
QIcon AppIcon();

}  // namespace orvane
