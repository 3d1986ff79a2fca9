#pragma once

#include <QLocale>
#include <QString>

namespace orvane {

// The folder holding the user guide "readme.txt": beside the executable in a build folder,
// else the installed data folder relative to it (`installedRelative`, e.g. "../share/orvane").
// When neither holds it, the executable's folder, so that Help names where it looked first.
QString UserGuideFolder(const QString& executableFolder, const QString& installedRelative);

// The user guide in `folder` written in `language`, "readme_ja.txt" for Japanese; the English
// "readme.txt" for English and for a language whose guide is not there.
QString UserGuideFile(const QString& folder, QLocale::Language language);

}  // namespace orvane
