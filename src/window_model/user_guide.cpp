#include "window_model/user_guide.h"

#include <QDir>
#include <QFileInfo>

namespace orvane {

QString UserGuideFolder(const QString& executableFolder, const QString& installedRelative) {
    const QString installed = QDir::cleanPath(executableFolder + u'/' + installedRelative);
    for (const QString& folder : {executableFolder, installed}) {
        if (QFileInfo::exists(folder + QStringLiteral("/readme.txt"))) {
            return folder;
        }
    }
    return executableFolder;
}

QString UserGuideFile(const QString& folder, const QStringList& languages) {
    const QString english = folder + QStringLiteral("/readme.txt");
    for (const QString& language : languages) {
        // The guides are named by language alone: "ja-JP" and "ja-Jpan-JP" find "readme_ja.txt".
        const QString name = language.section(u'-', 0, 0).section(u'_', 0, 0);
        if (name == QLatin1String("en")) {
            return english;
        }
        const QString guide = folder + QStringLiteral("/readme_%1.txt").arg(name);
        if (!name.isEmpty() && QFileInfo::exists(guide)) {
            return guide;
        }
    }
    return english;
}

}  // namespace orvane
