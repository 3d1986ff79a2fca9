#pragma once

#include <QMainWindow>
#include <QMap>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "browser/context_menus.h"
#include "browser/library_browser.h"
#include "commands/card_check_command.h"
#include "commands/edit_songs_command.h"
#include "commands/file_choices.h"
#include "commands/folder_sync_command.h"
#include "import/import_run.h"
#include "import/import_settings.h"
#include "library/library_session.h"
#include "platform/app_paths.h"
#include "platform/host.h"
#include "window_model/list_sorts.h"
#include "window_model/notification_queue.h"
#include "window_model/window_settings.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QProgressBar;
class QPushButton;

namespace orvane {

class BrowserView;
class CardMonitor;
struct RowDrop;
class Clock;
class DetailsPanel;
class FieldEditBox;
class FileSystem;
struct ImportReport;
enum class ListKey;
class Prompt;
class RandomSource;
class Settings;
class VolumeEjector;
class VolumeSource;
class WindowDialogs;

// Everything the window works with from outside; tests hand it fakes.
struct WindowServices {
    Prompt& prompt;
    WindowDialogs& dialogs;
    FileSystem& fileSystem;
    VolumeSource& volumes;
    const Clock& clock;
    RandomSource& random;
    Settings& settings;
    AppPaths paths;
    // Where the user guides lie ("readme.txt", and "readme_ja.txt" beside it).
    QString programFolder;
    VolumeEjector& ejector;
    // Started as the development executable: only the first drop is taken, and the import
    // command opens its dialog without a library (the run then refuses).
    bool developmentRun = false;
};

// The program's one main window, `dbcontrol`: menus, the details panel, the library list and
// the status bar. It owns the library session and the browser state and forwards the user's
// commands to the core; it is the Host through which long operations show progress.
class MainWindow : public QMainWindow,
                   public Host,
                   private CardCheckView,
                   private FileChoices,
                   private FolderSyncView,
                   private SongValuesQuestion {
    Q_OBJECT

public:
    explicit MainWindow(WindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load handling. Returns false, after telling the user, when the database engine is
    // unusable: the program must then end at once, saving nothing.
    [[nodiscard]] bool Load();
    // The rest of start-up: geometry and default names from the settings, the card search,
    // and the settings saved. The window is shown by the caller.
    void Start();

    // The menu commands.
    void ConnectAuto();
    void ConnectManual();
    void Disconnect();
    // Asks the window to close, through the same questions as its close box.
    void Exit();
    void ImportFiles();
    // "Import WMA folder...": a folder chosen in a dialog, imported as a drop of it.
    void ImportFolder();
    // "Folder synchronization...": explains itself the first time, asks for the folder, shows
    // the plan, then adds and (when asked) removes songs.
    void SynchronizeFolder();
    void OverrideDefaultMetadata();
    void ClearLibrary();
    // "Check card...": checks the card, and shows what was found with a way to repair it.
    void CheckAndRepairCard();
    void ShowHelp();
    void ShowAbout();
    // Files and folders dropped on the window, in the order given.
    void ImportDropped(const QStringList& names);
    // Playlists (main_window_playlists.cpp). "New playlist...": asks a name and makes an empty
    // playlist.
    void NewPlaylist();
    // "Import playlist...": a playlist file of another player, its missing songs imported.
    void ImportPlaylist();
    // "Export playlist...": the playlist open or selected, as an .m3u8 file.
    void ExportPlaylist();
    // "Undo" and "Redo" of the Database menu (main_window_selection.cpp): the last change
    // taken back, or made again, and the list shown again.
    void Undo();
    void Redo();
    // "Disconnect and eject": Disconnect, then the card unmounted and powered off.
    void DisconnectAndEject();
    // Files and folders the program was started with ("Open with" on the desktop): after a
    // question that counts them, connects to the card when no library is open, then imports
    // them as a drop.
    void OpenNames(const QStringList& names);
    // The system's mount table changed: a card may have come or gone.
    void MountsChanged();

    // One tick of the notification timer; closes the window once an operation that closing it
    // stopped has ended.
    void NotifyTick();
    // The text of status bar panel 1, 2 or 3.
    QString PanelText(int panel) const;

    void ShowProgress(const Progress& progress) override;
    void EndProgress() override;
    void ProcessEvents() override;
    void AddNotifyMessage(const QString& text, int delay) override;
    void SetBrowserEnabled(bool enabled) override;
    void RefreshBrowser() override;
    bool CancelRequested() override { return cancelRequested_; }

    LibrarySession& Session() { return *session_; }
    LibraryBrowser& Browser() { return *browser_; }
    BrowserView& List() { return *list_; }
    FieldEditBox& Editor() { return *editBox_; }
    DetailsPanel& DetailsView() { return *details_; }
    QLineEdit& FilterBox() { return *filter_; }
    const DefaultNames& Defaults() const { return defaults_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void BuildContextMenus();
    // The list's click (any button) and double-click.
    void ListClicked();
    void ListDoubleClicked();
    void ListKeyPressed(ListKey key);
    // The context menu of the selected row; nothing for none, the ".." row or a row that has
    // no menu.
    std::optional<ContextMenuChoice> SelectedRowChoice() const;
    // The selected row's menu at `position` (on the screen), and the command chosen from it.
    void ShowRowMenu(QPoint position);
    void RunRowCommand(const ContextMenuChoice& choice, qint32 command);
    // The details of the selected row's song, unless they show already. False, after telling
    // the user, when they could not be read.
    bool ShowSelectedDetails();
    // After the library changed: the details' song read again (gone: cleared).
    void ReloadDetails();
    void PaintDetails();
    // After a command, whatever box or dialog it showed: the keys go to the list again.
    void FocusList();
    void ShowImportReport(const ImportReport& report);
    // Runs what the user asked for from an event: a failure of the core is shown as a
    // warning, since nothing may be thrown out of Qt's event loop. False when it failed.
    bool Guarded(const std::function<void()>& command);
    // Rebuilds or walks the list: other commands wait meanwhile, a failing statement is
    // reported, and the rows added are shown.
    void RunListing(const std::function<void()>& work);
    void BuildStatusBar();
    void LayOut();
    void BuildFilterBox();
    void SaveSettings();
    // A new level shows in the order the user chose last for its kind; a header's click
    // chooses it.
    void ShowLevelInChosenOrder();
    void RememberChosenOrder();
    // Closing the window while an operation runs: one that can be cancelled is, when the user
    // says so, and the window closes after it; the others are waited for.
    void AskToStopAndQuit();
    // The status bar and the list for a library just opened.
    void ShowConnected();
    void ShowRoot();
    void ShowDisconnected();
    // Lists `path` again after a reconnect, when the library still holds what it shows.
    void ReturnToLevel(const QString& path);
    // A flow closed the library on its way and opened it again: the window returns to the
    // level it showed, when the library still holds it.
    void LibraryClosed() override;
    void LibraryOpened() override;
    // A card check's parts that the window shows.
    void CheckStarts() override;
    void ShowCheck(const CardCheck& check) override;
    // The file dialogs the commands ask through.
    QString ChooseLibraryFile() override;
    QStringList ChooseImportFiles() override;
    QString ChooseImportFolder() override;
    QString ChoosePlaylistFile() override;
    QString ChooseExportFile(const QString& suggested) override;
    QString ChooseCopyFolder() override;
    // A folder synchronization's parts that the window shows: it explains itself the first
    // time; removing songs is asked again after the preview.
    QString ChooseSyncFolder() override;
    std::optional<bool> PreviewSync(const FolderSyncPlan& plan) override;
    void ShowSyncReport(const FolderSyncPlan& plan, const FolderSyncReport& report) override;
    // The card's free space and the library's song count, while connected.
    void UpdateCardPanel();
    // How imports treat music other than the phone's WMA: converted at the stored bit rate, or,
    // with conversion turned off, left out.
    ImportOptions Importing() const;

    // Selections (main_window_selection.cpp). The rows of the selection that have the menu
    // `menu`, as its choices, top to bottom.
    QList<ContextMenuChoice> SelectedChoices(ContextMenuKind menu) const;
    // The keys of the selected rows that have a menu, top to bottom.
    QStringList SelectedItemKeys() const;
    // "Edit N songs…" below the menu of a song row among several selected.
    void AddSelectionItems(QMenu& menu, const ContextMenuChoice& choice);
    // The commands on a selection of several rows: the delete command (asked once) and
    // "Edit N songs…"; false for other commands and for one row.
    bool RunSelectionCommand(const ContextMenuChoice& choice, qint32 command);
    void EditSelectedSongs();
    // "Edit N songs…"'s dialog, through which the command asks the values.
    std::optional<SongFieldValues> AskSongValues(int songs, const SongFieldValues& shared) override;
    // The Undo and Redo items named after the change they would take back or make again.
    void UpdateHistoryItems();
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;

    // Playlists (main_window_playlists.cpp): the items below a row's menu and their commands,
    // which return false for other commands; Delete and the moves on a playlist's entries;
    // rows dropped on the list, and held over a row while dragged.
    void AddPlaylistItems(QMenu& menu, const ContextMenuChoice& choice);
    // The level's own menu (LevelMenuItems), where a row has none.
    void ShowLevelMenu(QPoint position);
    bool RunPlaylistCommand(const ContextMenuChoice& choice, qint32 command);
    bool DeleteInPlaylist(const ContextMenuChoice& choice);
    void MoveSelectedEntry(int step);
    void DropRows(const RowDrop& drop);
    void OpenWhileDragging(int row);
    // Asks a name and makes the playlist; nothing when the user cancels.
    std::optional<qint32> AskAndMakePlaylist();
    void AddRowsTo(qint32 playlistKey, const QStringList& rowKeys, qsizetype position = -1);
    void ExportPlaylistKeyed(qint32 playlistKey);
    // "Copy to computer..." (main_window_copy.cpp): its items below a row's menu, and its
    // command over the selected rows, which returns false for others.
    void AddCopyItems(QMenu& menu);
    bool RunCopyCommand(qint32 command);
    // Runs a change of the open playlist's entries and lists them again, the selection at
    // `selectRow` (as shown) when the change was made.
    void ChangeEntries(const std::function<bool()>& change, int selectRow);
    // The playlists of the "Add to playlist" submenu shown last, in its order.
    QList<qint32> playlistChoices_;

    WindowServices services_;
    NotificationQueue notifications_;
    QTimer notifyTimer_;
    std::unique_ptr<LibrarySession> session_;
    DefaultNames defaults_;
    int folderSyncHelp_ = 0;
    QString levelBeforeClose_;
    ImportSettings importSettings_;
    ListSorts listSorts_;
    DetailsPanel* details_ = nullptr;
    QFrame* listFrame_ = nullptr;
    BrowserView* list_ = nullptr;
    QLineEdit* filter_ = nullptr;
    std::unique_ptr<LibraryBrowser> browser_;
    FieldEditBox* editBox_ = nullptr;
    QMap<ContextMenuKind, QMenu*> contextMenus_;
    QLabel* panels_[3] = {};
    std::unique_ptr<CardMonitor> cardMonitor_;
    QLabel* cardPanel_ = nullptr;
    // A running operation's progress in the status bar, with a Cancel for those that stop.
    QLabel* progressText_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* progressCancel_ = nullptr;
    // Database > Convert other music to WMA 9, kept in the settings.
    QAction* convertOther_ = nullptr;
    bool cancelRequested_ = false;
    // The size read from the settings, frame included, until the window shows with its frame.
    QSize storedOuterSize_;
    // Closing the window stopped the running operation: the window closes once it ended.
    bool quitWhenIdle_ = false;
};

}  // namespace orvane
