#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// The folder holding the user guide "readme.txt": beside the executable in a build folder,
// else the installed data folder relative to it (`installedRelative`, e.g. "../share/orvane").
// When neither holds it, the executable's folder, so that Help names where it looked first.
QString UserGuideFolder(const QString& executableFolder, const QString& installedRelative);

// The guide in `folder` for the first of `languages` (as QLocale::uiLanguages() gives them,
// "ja-JP" or "ja") that has one, "readme_ja.txt"; English, and every language without a guide
// of its own, reads "readme.txt".
QString UserGuideFile(const QString& folder, const QStringList& languages);

}  // namespace orvane
