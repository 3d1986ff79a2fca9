#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

#include "browser/field_edit.h"
#include "settings/default_names.h"

class QMenu;
class QWidget;

namespace orvane {

struct FolderSyncPlan;

// The window's modal dialogs and popups other than message boxes, behind one interface so
// that tests answer them without waiting.
class WindowDialogs {
public:
    virtual ~WindowDialogs() = default;
    // "Choose DB file...": the chosen file, or empty when cancelled.
    virtual QString ChooseLibraryFile(QWidget* owner) = 0;
    // "Choose files...": the chosen files with full paths, or none when cancelled. It opens on
    // "Music files" when other music is converted, else on the Windows Media Audio filter.
    virtual QStringList ChooseImportFiles(QWidget* owner, bool convertOther) = 0;
    // "Choose folder...": the chosen folder's full path, or empty when cancelled.
    virtual QString ChooseImportFolder(QWidget* owner) = 0;
    // The report of an import that left files out: `summary`, then `lines` (one a file) that
    // the user can copy.
    virtual void ShowImportReport(QWidget* owner, const QString& summary,
                                  const QStringList& lines) = 0;
    // The music folder to synchronize with, the chooser opening at `start`; empty when
    // cancelled.
    virtual QString ChooseSyncFolder(QWidget* owner, const QString& start) = 0;
    // The folder synchronization's preview: nothing when cancelled, else whether the songs
    // not in the folder are to be removed too.
    virtual std::optional<bool> PreviewFolderSync(QWidget* owner, const FolderSyncPlan& plan) = 0;
    // Shows a context menu at `screenPosition`; the chosen action's command id (its data), or 0
    // when dismissed.
    virtual int PopupMenu(QMenu& menu, QPoint screenPosition) = 0;
    // The default-metadata dialog: the names as it was closed with.
    virtual DefaultNames EditDefaultNames(QWidget* owner, const DefaultNames& current) = 0;
    // Opens a text file in the desktop's viewer; false when it could not be opened.
    virtual bool OpenInViewer(const QString& path) = 0;
    // "Import playlist": the chosen playlist file, or empty when cancelled.
    virtual QString ChoosePlaylistFile(QWidget* owner) = 0;
    // "Export playlist": the file to write, offered as `suggested`; empty when cancelled.
    virtual QString ChooseExportFile(QWidget* owner, const QString& suggested) = 0;
    // Shows a text in a window of the program's own, beside the main window.
    virtual void ShowText(QWidget* owner, const QString& title, const QString& text) = 0;
    // "Copy to computer...": the folder to copy into; empty when cancelled.
    virtual QString ChooseCopyFolder(QWidget* owner) = 0;
    // "Edit N songs…" (EditSongsDialog) over the values the songs share: the values typed, or
    // nothing when cancelled.
    virtual std::optional<SongFieldValues> EditSongs(QWidget* owner, int songs,
                                                     const SongFieldValues& shared) = 0;
};

// The real dialogs.
class DesktopDialogs : public WindowDialogs {
public:
    QString ChooseLibraryFile(QWidget* owner) override;
    QStringList ChooseImportFiles(QWidget* owner, bool convertOther) override;
    QString ChooseImportFolder(QWidget* owner) override;
    void ShowImportReport(QWidget* owner, const QString& summary,
                          const QStringList& lines) override;
    QString ChooseSyncFolder(QWidget* owner, const QString& start) override;
    std::optional<bool> PreviewFolderSync(QWidget* owner, const FolderSyncPlan& plan) override;
    int PopupMenu(QMenu& menu, QPoint screenPosition) override;
    DefaultNames EditDefaultNames(QWidget* owner, const DefaultNames& current) override;
    bool OpenInViewer(const QString& path) override;
    QString ChoosePlaylistFile(QWidget* owner) override;
    QString ChooseExportFile(QWidget* owner, const QString& suggested) override;
    void ShowText(QWidget* owner, const QString& title, const QString& text) override;
    QString ChooseCopyFolder(QWidget* owner) override;
    std::optional<SongFieldValues> EditSongs(QWidget* owner, int songs,
                                             const SongFieldValues& shared) override;
};

}  // namespace orvane
