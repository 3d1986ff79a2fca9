#pragma once

#include <QString>

namespace orvane {

// Where the program keeps its own files. $ORVANE_HOME holds all of them when set (tests
// always set it); otherwise the settings go below ~/.config/orvane and the working copy of
// the library below ~/.local/share/orvane.
class AppPaths {
public:
    static AppPaths FromEnvironment();
    // Both folders the same: for tests and tools.
    static AppPaths InFolder(const QString& folder);

    QString SettingsFile() const { return configFolder_ + QStringLiteral("/settings.ini"); }
    QString WorkingCopy() const { return dataFolder_ + QStringLiteral("/ldb.db"); }
    QString LockFile() const { return dataFolder_ + QStringLiteral("/ldb.db.lock"); }
    QString BackupsFolder() const { return dataFolder_ + QStringLiteral("/backups"); }
    QString DataFolder() const { return dataFolder_; }

private:
    AppPaths(QString configFolder, QString dataFolder);
    QString configFolder_;
    QString dataFolder_;
};

}  // namespace orvane
