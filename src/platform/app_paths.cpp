#include "platform/app_paths.h"

#include <QDir>
#include <QStandardPaths>

namespace orvane {

AppPaths::AppPaths(QString configFolder, QString dataFolder)
    : configFolder_(std::move(configFolder)), dataFolder_(std::move(dataFolder)) {}

AppPaths AppPaths::InFolder(const QString& folder) {
    return AppPaths(folder, folder);
}

AppPaths AppPaths::FromEnvironment() {
    const QString home = qEnvironmentVariable("ORVANE_HOME");
    if (!home.isEmpty()) {
        return InFolder(QDir(home).absolutePath());
    }
    // Generic locations, so that the window and the command-line tool share one folder
    // whatever their application names.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return AppPaths(config + QStringLiteral("/orvane"), data + QStringLiteral("/orvane"));
}

}  // namespace orvane
