#pragma once

#include <QString>

namespace orvane {

// The folder holding the user guide "readme.txt": beside the executable in a build folder,
// else the installed data folder relative to it (`installedRelative`, e.g. "../share/orvane").
// When neither holds it, the executable's folder, so that Help names where it looked first.
QString UserGuideFolder(const QString& executableFolder, const QString& installedRelative);

}  // namespace orvane
