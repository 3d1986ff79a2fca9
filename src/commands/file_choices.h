#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// The files and folders a flow asks the user for: the window's file dialogs. Each is empty
// when the user cancelled.
class FileChoices {
public:
    virtual ~FileChoices() = default;
    // A library file to connect to.
    virtual QString ChooseLibraryFile() = 0;
    // Files to import, with full paths.
    virtual QStringList ChooseImportFiles() = 0;
    // A folder to import, its full path.
    virtual QString ChooseImportFolder() = 0;
    // Another player's playlist file to import.
    virtual QString ChoosePlaylistFile() = 0;
    // Where to export a playlist, `suggested` offered.
    virtual QString ChooseExportFile(const QString& suggested) = 0;
    // The folder to copy songs into.
    virtual QString ChooseCopyFolder() = 0;
};

}  // namespace orvane
