/*
 * Finds the guide's folder and then the file for a language, testing the disk at each call and
 * falling back to a default path that may not exist.
 */
#include "window_model/user_guide.h"

#include <QDir>
#include <QFileInfo>

namespace orvane {

QString UserGuideFolder(const QString& executableFolder, const QString& installedRelative) {
    // cleanPath folds the "..": "/usr/bin" with "../share/orvane" gives "/usr/share/orvane".
    const QString installed = QDir::cleanPath(executableFolder + u'/' + installedRelative);
    for (const QString& folder : {executableFolder, installed}) {
        if (QFileInfo::exists(folder + QStringLiteral("/readme.txt"))) {
            return folder;
        }
    }
    return executableFolder;
}

QString UserGuideFile(const QString& folder, QLocale::Language language) {
    const QString english = folder + QStringLiteral("/readme.txt");
    if (language == QLocale::English) {
        return english;
    }
    // languageToCode gives "ja" for Japanese.
    const QString guide =
        folder + QStringLiteral("/readme_%1.txt").arg(QLocale::languageToCode(language));
    return QFileInfo::exists(guide) ? guide : english;
}

}  // namespace orvane
