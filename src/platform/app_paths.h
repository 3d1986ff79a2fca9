#pragma once

#include <QString>

namespace orvane {

// Where the program keeps its own files. $ORVANE_HOME holds all of them when set (tests
// always set it); otherwise the settings go below ~/.config/orvane and the working copies of
// the library and its backups below ~/.local/share/orvane.
class AppPaths {
public:
    static AppPaths FromEnvironment();
    // Both folders the same: for tests and tools.
    static AppPaths InFolder(const QString& folder);

    QString SettingsFile() const { return configFolder_ + QStringLiteral("/settings.ini"); }
    // One folder per session on a card, holding its working copy and what it did on the card.
    QString SessionsFolder() const { return dataFolder_ + QStringLiteral("/sessions"); }
    QString BackupsFolder() const { return dataFolder_ + QStringLiteral("/backups"); }
    // What each card's songs were imported from, a file per card (SourceIndex).
    QString SourceIndexFolder() const { return dataFolder_ + QStringLiteral("/sources"); }
    QString DataFolder() const { return dataFolder_; }

private:
    AppPaths(QString configFolder, QString dataFolder);
    QString configFolder_;
    QString dataFolder_;
};

}  // namespace orvane
