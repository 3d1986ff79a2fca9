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

}  // namespace orvane
