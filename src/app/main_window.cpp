/*
 * Joins the library list, the details panel, the in-place edit box, the menus and the status bar
 * to one library session. Menu commands and the list's clicks and keys come in through Guarded,
 * which turns an Error into a message box; work that lists rows goes through RunListing, which
 * marks the session's gate busy and shows the rows however the work ends. Commands then bring the
 * details, the card panel and the Undo and Redo items up to date. Load comes first, then Start,
 * then showing the window; from there a timer shows notifications and carries out a quit that had
 * to wait for an operation.
 */
#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDropEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <optional>
#include <utility>

#include "app/app_icon.h"
#include "app/app_texts.h"
#include "app/browser_view.h"
#include "app/details_panel.h"
#include "app/field_edit_box.h"
#include "app/window_dialogs.h"
#include "browser/browser_texts.h"
#include "browser/row_keys.h"
#include "browser/row_shortcuts.h"
#include "browser/virtual_path.h"
#include "commands/clear_command.h"
#include "commands/connection_commands.h"
#include "commands/deletion_notes.h"
#include "commands/eject_command.h"
#include "commands/folder_sync_command.h"
#include "commands/import_commands.h"
#include "commands/item_commands.h"
#include "commands/item_keys.h"
#include "commands/remove_command.h"
#include "dialogs/card_check_dialog.h"
#include "dialogs/dialogs_texts.h"
#include "import/import_report.h"
#include "library/card_detection.h"
#include "library/card_layout.h"
#include "library/card_monitor.h"
#include "library/engine_check.h"
#include "library/library_texts.h"
#include "platform/file_system.h"
#include "platform/platform_texts.h"
#include "platform/program_language.h"
#include "platform/prompt.h"
#include "platform/random_source.h"
#include "settings/settings.h"
#include "sync/folder_sync.h"
#include "sync/sync_texts.h"
#include "window_model/about_text.h"
#include "window_model/card_usage.h"
#include "window_model/list_hint.h"
#include "window_model/progress_text.h"
#include "window_model/user_guide.h"
#include "window_model/window_caption.h"

namespace orvane {

namespace {

// The frames' places in pixels; their sizes follow the window's (see LayOut).
constexpr int kDetailsLeft = 6;
constexpr int kDetailsWidth = 185;
constexpr int kListFrameLeft = 192;
constexpr int kListLeft = 2;
constexpr int kListTop = 7;
// The filter box above the list, and the gap below it.
constexpr int kFilterHeight = 24;
constexpr int kFilterGap = 3;
// How long a window manager may take to frame the window once it shows, in ms.
constexpr int kFrameWait = 250;

}  // namespace

MainWindow::MainWindow(WindowServices services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("dbcontrol"));
    setWindowTitle(texts::kWindowTitleBeforeLoad);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowIcon(AppIcon());

    auto* central = new QWidget(this);
    setCentralWidget(central);
    listFrame_ = new QFrame(central);
    listFrame_->setObjectName(QStringLiteral("Frame2"));
    list_ = new BrowserView(listFrame_);
    // The order of creation matters from here on: the details panel and the edit box keep
    // references to the browser's details, and the card monitor and the edit box are given the
    // session, so browser and session have to exist before them.
    browser_ = std::make_unique<LibraryBrowser>(*list_);
    details_ = new DetailsPanel(browser_->Details(), central);
    session_ = std::make_unique<LibrarySession>(SessionServices{
        services_.fileSystem, services_.volumes, *this, services_.clock, services_.paths});
    // The window can take back its changes until they are written back.
    session_->History().SetKept(true);

    cardMonitor_ = std::make_unique<CardMonitor>(*session_, services_.prompt);
    editBox_ = new FieldEditBox(*session_, services_.prompt, *list_, browser_->Details(), central);

    // The release is recorded before Clicked arrives, because ListClicked asks the browser which
    // button it was.
    connect(list_, &BrowserView::Released, this,
            [this](double x, int button) { browser_->RecordRelease(x, button); });
    connect(list_, &BrowserView::Clicked, this, [this] { Guarded([this] { ListClicked(); }); });
    connect(list_, &BrowserView::RightClickedBelowRows, this,
            [this] { Guarded([this] { ShowLevelMenu(QCursor::pos()); }); });
    connect(list_, &BrowserView::DoubleClicked, this,
            [this] { Guarded([this] { ListDoubleClicked(); }); });
    connect(list_, &BrowserView::KeyPressed, this,
            [this](ListKey key) { Guarded([&] { ListKeyPressed(key); }); });
    // The keyboard moves the selection too: the details follow it.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ShowSelectedDetails(); });
    connect(editBox_, &FieldEditBox::Finished, this,
            [this] { Guarded([this] { ReloadDetails(); }); });
    connect(list_, &BrowserView::RowsDropped, this,
            [this](const RowDrop& drop) { Guarded([&] { DropRows(drop); }); });
    connect(list_, &BrowserView::DragHeld, this,
            [this](int row) { Guarded([&] { OpenWhileDragging(row); }); });
    connect(list_, &BrowserView::NewLevel, this, &MainWindow::ShowLevelInChosenOrder);
    connect(list_, &BrowserView::SortChosen, this, &MainWindow::RememberChosenOrder);
    BuildFilterBox();
    // A member that also has a parent: it is destroyed with the other members, before the window
    // deletes its children, and takes itself off their list then, so it is not deleted twice.
    notifyTimer_.setParent(this);
    notifyTimer_.setObjectName(QStringLiteral("NotifyTimer"));
    notifyTimer_.setInterval(100);
    connect(&notifyTimer_, &QTimer::timeout, this, &MainWindow::NotifyTick);

    BuildMenus();
    BuildStatusBar();
    setAcceptDrops(true);
    // Below it the frames keep their size and the window would cut them.
    setMinimumSize(kFloorWidth, kFloorHeight);
    resize(kFloorWidth, kFloorHeight);
}

MainWindow::~MainWindow() = default;

// Puts the window in its first state (no messages, the root path, the plain caption) and then
// looks for the database engine. Without it the user gets a message and the result is false, on
// which main ends the program before Start.
bool MainWindow::Load() {
    notifications_.Clear();
    notifyTimer_.start();
    browser_->SetCurrentPath(QStringLiteral("/"));
    setWindowTitle(WindowCaption());
    UpdateCardPanel();
    if (!DatabaseEngineUsable()) {
        services_.prompt.Message(Prompt::Icon::Critical, texts::kTitleOrvane,
                                 texts::kEngineMissing);
        return false;
    }
    return true;
}

// Runs after Load and before the window shows. The settings go into the window's members first;
// then the context menus are built, which ShowRowMenu needs, and a card found among the volumes is
// given to the session and the monitor. A store that cannot be saved is reported and does not stop
// the start.
void MainWindow::Start() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const WindowSettings stored = ReadWindowSettings(
        services_.settings, screen != nullptr ? QSizeF(screen->size()) : QSizeF());
    folderSyncHelp_ = stored.folderSyncHelp;
    // Not read into the store's items: start-up saves the window's eight keys alone.
    importSettings_ = ImportSettings::Peek(services_.settings);
    listSorts_ = ListSorts::Peek(services_.settings);
    // Ticking the item would emit toggled, whose handler calls SaveSettings. At this point
    // defaults_ and the geometry are not taken over yet, so the save would write their initial
    // values over the stored ones.
    const QSignalBlocker loading(convertOther_);
    convertOther_->setChecked(importSettings_.convertOther);
    move(stored.geometry.topLeft());
    resize(stored.geometry.size());
    // The settings keep the outer size: the frame is taken off once it is known.
    storedOuterSize_ = stored.geometry.size();
    defaults_ = stored.names;

    BuildContextMenus();
    QString found;
    if (DetectPhoneCard(services_.volumes, services_.fileSystem, *this, found)) {
        session_->SetCardFolder(found);
    }
    cardMonitor_->SetKnownCard(found);
    const IoStatus saved = services_.settings.SaveStore();
    if (!saved.ok()) {
        services_.prompt.Warn(texts::kTitleOrvane, saved.message());
    }
}

void MainWindow::BuildMenus() {
    // A row of a menu. A caption of "-" makes it a separator, and a null command leaves the item
    // visible but disabled.
    struct Item {
        const char* name;
        QString caption;
        QKeySequence shortcut;
        void (MainWindow::*command)();
    };
    const auto addItems = [this](QMenu* menu, const QList<Item>& items) {
        for (const Item& item : items) {
            if (item.caption == QStringLiteral("-")) {
                menu->addSeparator()->setObjectName(QString::fromLatin1(item.name));
                continue;
            }
            QAction* action = menu->addAction(item.caption);
            action->setObjectName(QString::fromLatin1(item.name));
            action->setShortcut(item.shortcut);
            if (item.command != nullptr) {
                // The pointer to the command is copied into the lambda, since the list of items is
                // gone once the menu is built. The focus goes back to the list even after a
                // command that failed, as Guarded catches its Error.
                connect(action, &QAction::triggered, this, [this, command = item.command] {
                    Guarded([&] { (this->*command)(); });
                    FocusList();
                });
            } else {
                action->setEnabled(false);
            }
        }
    };
    const auto addMenu = [&](const char* name, const QString& title,
                             const QList<Item>& items) -> QMenu* {
        QMenu* menu = menuBar()->addMenu(title);
        menu->setObjectName(QString::fromLatin1(name));
        addItems(menu, items);
        return menu;
    };
    const auto sep = [](const char* name) { return Item{name, QStringLiteral("-"), {}, nullptr}; };
    addMenu(
        "mnuFile", texts::kMenuFile,
        {{"mnuConnectAuto", texts::kMenuConnect, QKeySequence(QStringLiteral("Ctrl+S")),
          &MainWindow::ConnectAuto},
         {"mnuDisconnect", texts::kMenuDisconnect, QKeySequence(QStringLiteral("Ctrl+D")),
          &MainWindow::Disconnect},
         {"mnuDisconnectEject",
          texts::kMenuDisconnectAndEject,
          {},
          &MainWindow::DisconnectAndEject},
         sep("mnusep0"),
         {"mnuConnectManual", texts::kMenuConnectManual, {}, &MainWindow::ConnectManual},
         sep("mnusep1"),
         {"mnuExit", texts::kMenuExit, QKeySequence(QStringLiteral("Ctrl+X")), &MainWindow::Exit}});
    QMenu* database = addMenu(
        "mnuDatabase", texts::kMenuDatabase,
        {{"mnuImportWMAFiles", texts::kMenuImportFiles, QKeySequence(QStringLiteral("Ctrl+O")),
          &MainWindow::ImportFiles},
         {"mnuImportWMAFolder", texts::kMenuImportFolder, QKeySequence(QStringLiteral("Ctrl+P")),
          &MainWindow::ImportFolder},
         sep("mnusep4"),
         {"mnuMetaOverride",
          texts::kMenuOverrideMetadata,
          {},
          &MainWindow::OverrideDefaultMetadata},
         sep("mnusep6"),
         {"mnuNewPlaylist", texts::kMenuNewPlaylist, {}, &MainWindow::NewPlaylist},
         {"mnuImportPlaylist", texts::kMenuImportPlaylist, {}, &MainWindow::ImportPlaylist},
         {"mnuExportPlaylist", texts::kMenuExportPlaylist, {}, &MainWindow::ExportPlaylist}});
    database->addSeparator()->setObjectName(QStringLiteral("mnusep7"));
    // Not an Item like the others: it is checkable and its handler takes the new state. That is
    // why this menu is filled in three steps, which keep the entries in their order on screen.
    convertOther_ = database->addAction(texts::kMenuConvertOther);
    convertOther_->setObjectName(QStringLiteral("mnuConvertOther"));
    convertOther_->setCheckable(true);
    connect(convertOther_, &QAction::toggled, this, [this](bool on) {
        importSettings_.convertOther = on;
        SaveSettings();
    });
    addItems(database, {sep("mnusep8"),
                        {"mnuUndo", texts::kMenuUndo, QKeySequence(QStringLiteral("Ctrl+Z")),
                         &MainWindow::Undo},
                        {"mnuRedo", texts::kMenuRedo, QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                         &MainWindow::Redo}});
    // Looked up by the names given just above, so the two have to agree, and the search has to
    // come after addItems has made the actions.
    undoAction_ = findChild<QAction*>(QStringLiteral("mnuUndo"));
    redoAction_ = findChild<QAction*>(QStringLiteral("mnuRedo"));
    connect(database, &QMenu::aboutToShow, this, &MainWindow::UpdateHistoryItems);
    UpdateHistoryItems();
    addMenu("mnuTools", texts::kMenuTools,
            {{"mnuFolderSync", texts::kMenuFolderSync, {}, &MainWindow::SynchronizeFolder},
             sep("mnusep3"),
             {"mnuInitEmptyDB", texts::kMenuClearDatabase, {}, &MainWindow::ClearLibrary},
             sep("mnusep5"),
             {"mnuCheckCard", texts::kMenuCheckCard, {}, &MainWindow::CheckAndRepairCard}});
    addMenu("mnuHelp", texts::kMenuHelp,
            {{"mnuReadmeShow", texts::kMenuHelpContents, QKeySequence(QStringLiteral("F1")),
              &MainWindow::ShowHelp},
             sep("mnusep2"),
             {"mnuAbout", texts::kMenuAbout, {}, &MainWindow::ShowAbout}});
}

void MainWindow::BuildContextMenus() {
    for (const ContextMenu& spec : ContextMenus()) {
        auto* menu = new QMenu(this);
        for (const ContextMenuItem& item : spec.items) {
            QAction* action = item.separator ? menu->addSeparator() : menu->addAction(item.text);
            action->setData(static_cast<int>(item.command));
        }
        contextMenus_.insert(spec.kind, menu);
    }
}

void MainWindow::ListClicked() {
    const int row = list_->SelectedRow();
    if (row == 0 || !session_->IsConnected()) {
        return;
    }
    // The press that selected the row showed its details already.
    if (!ShowSelectedDetails()) {
        return;
    }
    if (browser_->LastMouseButton() != 2) {
        return;
    }
    ShowRowMenu(QCursor::pos());
}

std::optional<ContextMenuChoice> MainWindow::SelectedRowChoice() const {
    const int row = list_->SelectedRow();
    if (row == 0) {
        return std::nullopt;
    }
    return ChooseContextMenu(browser_->CurrentPath(), list_->RowKey(row));
}

void MainWindow::ShowRowMenu(QPoint position) {
    const auto choice = SelectedRowChoice();
    if (!choice) {
        ShowLevelMenu(position);
        return;
    }
    QMenu menu;
    // addActions lends the kept menu's actions without taking them over, so they outlive this
    // popup. The lookup needs a menu of the chosen kind to be there, which BuildContextMenus sees
    // to in Start. The items added below belong to this one popup and follow the kept ones.
    menu.addActions(contextMenus_[choice->menu]->actions());
    AddPlaylistItems(menu, *choice);
    AddSelectionItems(menu, *choice);
    AddCopyItems(menu);
    RunRowCommand(*choice, services_.dialogs.PopupMenu(menu, position));
}

// Offers the command to the playlist, selection and copy handlers in turn: the first that answers
// true has dealt with it, and what none of them takes goes to RunItemCommand. The details and the
// card panel are read again whichever it was, since the command may have changed the song shown or
// the number of songs.
void MainWindow::RunRowCommand(const ContextMenuChoice& choice, qint32 command) {
    if (!RunPlaylistCommand(choice, command) && !RunSelectionCommand(choice, command) &&
        !RunCopyCommand(command)) {
        ItemCommandContext context{*session_, services_.prompt, *list_, *editBox_};
        RunItemCommand(context, choice, command);
    }
    ReloadDetails();
    UpdateCardPanel();
}

void MainWindow::ListKeyPressed(ListKey key) {
    if (!session_->IsConnected()) {
        return;
    }
    switch (key) {
        case ListKey::Open:
            RunListing([&] { browser_->OpenSelected(session_->Db()); });
            return;
        case ListKey::Up:
            RunListing([&] { browser_->GoUp(session_->Db()); });
            return;
        case ListKey::ContextMenu: {
            const int row = list_->SelectedRow();
            // The menu opens below the second column's cell, or the first's on a level with a
            // single column: min(2, 1) is 1. Without a selected row the row is 0, and ShowRowMenu
            // then opens the level's menu instead.
            const QRect cell = list_->CellRect(row, std::min(2, list_->ColumnCount()));
            ShowRowMenu(list_->viewport()->mapToGlobal(cell.bottomLeft()));
            return;
        }
        case ListKey::MoveUp:
        case ListKey::MoveDown:
            MoveSelectedEntry(key == ListKey::MoveUp ? -1 : 1);
            return;
        case ListKey::Rename:
        case ListKey::Delete: {
            auto choice = SelectedRowChoice();
            // A selection reaching the ".." row (Ctrl+A) deletes its other rows.
            if (const QStringList keys = SelectedItemKeys();
                !choice && key == ListKey::Delete && !keys.isEmpty()) {
                // The first of these keys only settles which kind of menu, and so which delete
                // command, applies; the ".." row has none of its own.
                choice = ChooseContextMenu(browser_->CurrentPath(), keys.first());
            }
            // When DeleteInPlaylist answers true the key is dealt with and no item command runs.
            // Rename does not ask it.
            if (!choice || (key == ListKey::Delete && DeleteInPlaylist(*choice))) {
                return;
            }
            const ItemCommand command = key == ListKey::Rename ? RenameCommandOf(choice->menu)
                                                               : DeleteCommandOf(choice->menu);
            RunRowCommand(*choice, static_cast<qint32>(command));
            return;
        }
    }
}

// Reads the details of the selected row unless they are those shown already. A click needs this:
// its press changes the selection, which calls this once, and its release calls it again through
// ListClicked, where the equal song key saves a second read. The result is false only when the
// read failed and was reported, so having no row or no connection counts as true.
bool MainWindow::ShowSelectedDetails() {
    const int row = list_->SelectedRow();
    if (row == 0 || !session_->IsConnected()) {
        return true;
    }
    const QString key = list_->RowKey(row);
    if (!browser_->DetailsSongKey().isEmpty() && IsSongRowKey(key) &&
        SongKeyText(key) == browser_->DetailsSongKey()) {
        return true;
    }
    // Caught here rather than left to Guarded, because the selectionChanged signal calls this
    // method directly and no exception may pass through Qt's event handling.
    try {
        if (browser_->LoadSelectedDetails(session_->Db())) {
            PaintDetails();
        }
    } catch (const DbError& error) {
        services_.prompt.Warn(texts::kTitleOrvane, texts::kDetailsUnreadable.arg(error.message()));
        return false;
    }
    return true;
}

// Unlike ShowSelectedDetails, this reads the song again even when it is the one shown, since a
// command or an edit may have changed its fields. A failed read is not caught here: it goes on to
// the Guarded call around the command.
void MainWindow::ReloadDetails() {
    if (session_->IsConnected()) {
        browser_->ReloadDetails(session_->Db());
    }
    PaintDetails();
}

void MainWindow::FocusList() {
    // An open in-place edit keeps the keys.
    if (!editBox_->isVisible()) {
        // With the box open this would end its edit, as focusOutEvent finishes it when the focus
        // moves to another control of the window.
        list_->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::PaintDetails() {
    // SetPicture returns without repainting when the picture is the same, so the update below is
    // what shows lines that changed alone.
    details_->SetPicture(browser_->DetailsPicture());
    details_->update();
}

void MainWindow::ListDoubleClicked() {
    if (!session_->IsConnected()) {
        return;
    }
    // Filled inside RunListing but acted on after it, when the gate is released and the rows are
    // flushed: BeginFieldEdit lays the box over a cell as the list shows it.
    DoubleClickAction action;
    RunListing([&] { action = browser_->DoubleClick(session_->Db()); });
    if (action.kind == DoubleClickAction::Kind::EditField) {
        editBox_->BeginFieldEdit(action.songId, action.column);
    }
}

void MainWindow::BuildStatusBar() {
    statusBar()->setObjectName(QStringLiteral("notifyBar"));
    statusBar()->setSizeGripEnabled(true);
    const QString initial[3] = {texts::kPanelDisconnected, QString(), QString()};
    const int stretch[3] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(initial[i], statusBar());
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        panels_[i]->setMinimumWidth(i == 2 ? 0 : 90);
        statusBar()->addWidget(panels_[i], stretch[i]);
    }
    progressText_ = new QLabel(statusBar());
    progressText_->setObjectName(QStringLiteral("progressText"));
    progressBar_ = new QProgressBar(statusBar());
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressBar_->setTextVisible(false);
    progressBar_->setMaximumWidth(160);
    progressCancel_ = new QPushButton(texts::kCancel, statusBar());
    progressCancel_->setObjectName(QStringLiteral("progressCancel"));
    connect(progressCancel_, &QPushButton::clicked, this, [this] {
        // A click stops nothing by itself: it sets a flag for the running operation. The button
        // stays disabled through later calls of ShowProgress until EndProgress clears the flag.
        cancelRequested_ = true;
        progressCancel_->setEnabled(false);
    });
    for (QWidget* widget :
         {static_cast<QWidget*>(progressText_), static_cast<QWidget*>(progressBar_),
          static_cast<QWidget*>(progressCancel_)}) {
        statusBar()->addPermanentWidget(widget);
        widget->hide();
    }
    cardPanel_ = new QLabel(statusBar());
    cardPanel_->setObjectName(QStringLiteral("aCardSpace"));
    cardPanel_->setFrameShape(QFrame::Panel);
    cardPanel_->setFrameShadow(QFrame::Sunken);
    statusBar()->addPermanentWidget(cardPanel_);
    cardPanel_->hide();
}

// Places the two frames and what the list's frame holds, from the window's inner size. A window of
// 800 by 600 gives frames 600 - 74 = 526 high and a list frame 800 - 206 = 594 wide. The filter
// and the list are 594 - 5 = 589 wide; the list starts at 7 + 27 = 34 and is 526 - 10 - 27 = 489
// high, ending 3 pixels above the frame's foot. Anything below 600 by 400 is laid out as if it had
// that size.
void MainWindow::LayOut() {
    const int frameHeight = std::max(height(), 400) - 74;
    const int listFrameWidth = std::max(width(), 600) - 206;
    details_->setGeometry(kDetailsLeft, 0, kDetailsWidth, frameHeight);
    listFrame_->setGeometry(kListFrameLeft, 0, listFrameWidth, frameHeight);
    // The filter takes the top of the list's place.
    filter_->setGeometry(kListLeft, kListTop, listFrameWidth - 5, kFilterHeight);
    const int filterRoom = kFilterHeight + kFilterGap;
    list_->setGeometry(kListLeft, kListTop + filterRoom, listFrameWidth - 5,
                       frameHeight - 10 - filterRoom);
}

void MainWindow::BuildFilterBox() {
    filter_ = new QLineEdit(listFrame_);
    filter_->setObjectName(QStringLiteral("FilterBox"));
    filter_->setPlaceholderText(texts::kFilterPlaceholder);
    filter_->setClearButtonEnabled(true);
    connect(filter_, &QLineEdit::textChanged, list_, &BrowserView::SetFilter);
    connect(filter_, &QLineEdit::returnPressed, list_, [this] { list_->setFocus(); });
    // Each level starts unfiltered.
    connect(list_, &BrowserView::NewLevel, filter_, &QLineEdit::clear);
    auto* find = new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), this);
    connect(find, &QShortcut::activated, filter_, [this] {
        filter_->setFocus(Qt::ShortcutFocusReason);
        filter_->selectAll();
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), filter_);
    // Limited to the filter while it has the focus: an Escape for the whole window would be taken
    // from the edit box, which declines its edit with it.
    escape->setContext(Qt::WidgetShortcut);
    connect(escape, &QShortcut::activated, filter_, [this] {
        // The first Escape empties a filled filter; the next one finds it empty and hands the
        // keyboard to the list.
        if (filter_->text().isEmpty()) {
            list_->setFocus(Qt::ShortcutFocusReason);
        }
        filter_->clear();
    });
}

// Turns the stored outer size into an inner one, which needs the frame's thickness and so a window
// that is on screen. It tries at once and again after kFrameWait. A valid storedOuterSize_ means
// the work is still to be done, so later showings leave the window's size alone.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!storedOuterSize_.isValid()) {
        return;
    }
    // The window manager may frame the window a moment after it shows.
    const auto fit = [this] {
        // With a stored size of 800 by 600 and a frame that adds 2 by 30, the inner size becomes
        // 798 by 570, and the minimum shrinks by the same amount. A null difference means there is
        // no frame yet, and nothing is changed.
        const QSize frame = frameGeometry().size() - size();
        if (!frame.isNull() && storedOuterSize_.isValid()) {
            // The floors are outer sizes too.
            setMinimumSize(QSize(kFloorWidth, kFloorHeight) - frame);
            resize(storedOuterSize_ - frame);
            storedOuterSize_ = QSize();
        }
    };
    fit();
    QTimer::singleShot(kFrameWait, this, [this, fit] {
        fit();
        // Given up even if no frame came, so that a window without one keeps its size and a later
        // showing does not undo the user's resizing.
        storedOuterSize_ = QSize();
    });
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!isMinimized()) {
        LayOut();
    }
}

// Writes the members' values out, so they have to be loaded first, as Start does. The geometry is
// the outer one, position and size with the frame, to match what Start and showEvent expect. A
// failed save is reported and the caller goes on.
void MainWindow::SaveSettings() {
    importSettings_.Write(services_.settings);
    listSorts_.Write(services_.settings);
    const IoStatus saved = SaveWindowSettings(
        services_.settings, {folderSyncHelp_, QRect(pos(), frameGeometry().size()), defaults_});
    if (!saved.ok()) {
        services_.prompt.Warn(texts::kTitleOrvane, saved.message());
    }
}

// Orders are kept by the path's level and not by the whole path, so paths of the same level share
// one, and an order chosen in one of them is used in the next. A path that cannot be parsed leaves
// the list's order as it is.
void MainWindow::ShowLevelInChosenOrder() {
    if (const std::optional<VirtualPath> path = ParseVirtualPath(browser_->CurrentPath())) {
        list_->SetSort(listSorts_.For(path->level));
    }
}

void MainWindow::RememberChosenOrder() {
    if (const std::optional<VirtualPath> path = ParseVirtualPath(browser_->CurrentPath())) {
        listSorts_.Remember(path->level, list_->Sort());
        SaveSettings();
    }
}

// Closes in stages, each of which can keep the window open. While an operation runs, the close is
// refused and AskToStopAndQuit takes over. Otherwise the settings are saved, and with a library
// connected the user is asked, unless that was answered before, and the library is disconnected.
// Only when that worked, or the user accepted quitting anyway, is the event accepted. The flag
// quitWhenIdle_ is cleared as it is read, so a close that fails here asks again the next time.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (session_->Gate().IsBusy()) {
        event->ignore();
        AskToStopAndQuit();
        return;
    }
    // Quitting was answered already when the operation it stopped ran.
    const bool quitAnswered = std::exchange(quitWhenIdle_, false);
    SaveSettings();
    if (session_->IsConnected()) {
        if (!quitAnswered &&
            !services_.prompt.Ask({texts::kTitleOrvane, texts::kQuitQuestion,
                                   WriteBackNote(session_->Card().PendingDeletes()), false})) {
            event->ignore();
            return;
        }
        // A library that could not be written back stays open, and so does the window,
        // unless the user keeps it on this computer instead.
        bool disconnected = false;
        if (!Guarded([&] {
                disconnected = RunDisconnectCommand(*session_, services_.prompt) ||
                               OfferToQuitAnyway(*session_, services_.prompt);
            }) ||
            !disconnected) {
            event->ignore();
            return;
        }
        ShowDisconnected();
    }
    event->accept();
}

void MainWindow::AskToStopAndQuit() {
    // Only what the user can cancel stops; the rest is waited for, as every command waits.
    if (progressCancel_->isHidden() || cancelRequested_) {
        static_cast<void>(session_->Gate().HoldOff());  // only for its "please wait"
        return;
    }
    if (services_.prompt.Ask(
            {texts::kTitleOrvane, texts::kStopAndQuit, texts::kStopAndQuitNote, false})) {
        // The same two steps as a click on the Cancel button. With quitWhenIdle_ set, NotifyTick
        // closes the window once the gate is free, and closeEvent then skips its question.
        cancelRequested_ = true;
        progressCancel_->setEnabled(false);
        quitWhenIdle_ = true;
    }
}

void MainWindow::ShowConnected() {
    notifications_.Withdraw(texts::kPressConnect);
    browser_->SetCardFolder(session_->ConnectedCardFolder());
    panels_[0]->setText(texts::kPanelConnected);
    panels_[1]->setText(VolumeRootOf(session_->ConnectedCardFolder()));
    ShowRoot();
}

void MainWindow::ShowRoot() {
    browser_->SetCurrentPath(QStringLiteral("/"));
    RefreshBrowser();
}

// Brings the window in line with a session that is closed already: it closes nothing itself, and
// UpdateCardPanel goes by IsConnected() to choose the list's hint.
void MainWindow::ShowDisconnected() {
    panels_[0]->setText(texts::kPanelDisconnected);
    panels_[1]->clear();
    browser_->SetCardFolder(QString());
    browser_->LibraryClosed();
    PaintDetails();
    UpdateCardPanel();
    UpdateHistoryItems();
}

void MainWindow::UpdateCardPanel() {
    cardPanel_->clear();
    // Unknown while it cannot be read: no hint then.
    qint32 songs = -1;
    if (session_->IsConnected()) {
        try {
            const CardUsage usage = ReadCardUsage(*session_);
            songs = usage.songs;
            cardPanel_->setText(CardUsageText(usage, locale()));
        } catch (const DbError&) {
            // A figure of the status bar only: the operations that read the library report
            // their failures.
        }
    }
    // The text is empty without a connection and after a failed read; the panel is hidden then
    // rather than left as an empty box.
    cardPanel_->setVisible(!cardPanel_->text().isEmpty());
    list_->SetHint(EmptyListHint(session_->IsConnected(), songs));
}

ImportOptions MainWindow::Importing() const {
    return {importSettings_.convertOther, importSettings_.Conversion()};
}

void MainWindow::ConnectAuto() {
    if (RunConnectCommand(*session_, services_.prompt)) {
        ShowConnected();
    }
}

void MainWindow::ConnectManual() {
    if (RunManualConnectCommand(*session_, services_.prompt, *this)) {
        ShowConnected();
    }
}

// This and the Choose methods below answer commands that are given the window as their source of
// names. They pass the window on, so that the dialogs belong to it.
QString MainWindow::ChooseLibraryFile() {
    return services_.dialogs.ChooseLibraryFile(this);
}

QStringList MainWindow::ChooseImportFiles() {
    return services_.dialogs.ChooseImportFiles(this, Importing().convert);
}

QString MainWindow::ChooseImportFolder() {
    return services_.dialogs.ChooseImportFolder(this);
}

QString MainWindow::ChoosePlaylistFile() {
    return services_.dialogs.ChoosePlaylistFile(this);
}

QString MainWindow::ChooseExportFile(const QString& suggested) {
    return services_.dialogs.ChooseExportFile(this, suggested);
}

QString MainWindow::ChooseCopyFolder() {
    return services_.dialogs.ChooseCopyFolder(this);
}

void MainWindow::Exit() {
    // Goes through closeEvent, so the menu asks the same questions as closing the window by its
    // frame.
    close();
}

void MainWindow::Disconnect() {
    if (RunDisconnectCommand(*session_, services_.prompt)) {
        ShowDisconnected();
    }
}

void MainWindow::DisconnectAndEject() {
    RunEjectCommand(*session_, services_.prompt, services_.ejector, this);
}

// Asks before importing, with a text that fits the mix of names. Of five names with two folders
// among them, folders is 2 and files is 5 - 2 = 3, so the third text is used, with the phrase for
// three files put into the one for two folders. A name that cannot be examined counts as a file. A
// library is connected first if need be, and when that fails nothing is imported.
void MainWindow::OpenNames(const QStringList& names) {
    int folders = 0;
    for (const QString& name : names) {
        const std::optional<FileInfo> info = services_.fileSystem.Stat(name);
        folders += info && info->isFolder ? 1 : 0;
    }
    const int files = static_cast<int>(names.size()) - folders;
    const QString question = folders == 0 ? texts::kOpenFilesQuestion.forCount(files)
                             : files == 0
                                 ? texts::kOpenFoldersQuestion.forCount(folders)
                                 : texts::kOpenFilesAndFoldersQuestion.forCount(folders).arg(
                                       texts::kFileCount.forCount(files));
    if (!services_.prompt.Ask(texts::kTitleOrvane, question)) {
        return;
    }
    if (!session_->IsConnected()) {
        ConnectAuto();
    }
    if (session_->IsConnected()) {
        ImportDropped(names);
    }
}

void MainWindow::MountsChanged() {
    // The panel first: the monitor may show a message box.
    UpdateCardPanel();
    cardMonitor_->MountsChanged();
}

void MainWindow::ClearLibrary() {
    if (RunClearCommand(*session_, services_.prompt)) {
        ShowRoot();
        ReloadDetails();
    }
}

void MainWindow::CheckAndRepairCard() {
    RunCardCheckCommand(*session_, services_.prompt, defaults_, services_.random, *this);
}

void MainWindow::LibraryClosed() {
    // Read before ShowDisconnected tells the browser that the library is closed. LibraryOpened
    // needs it, because ShowConnected starts at the root.
    levelBeforeClose_ = browser_->CurrentPath();
    ShowDisconnected();
}

void MainWindow::LibraryOpened() {
    ShowConnected();
    ReturnToLevel(levelBeforeClose_);
}

void MainWindow::CheckStarts() {
    AddNotifyMessage(texts::kCheckingCard, 20);
}

void MainWindow::ShowCheck(const CardCheck& check) {
    CardCheckDialog dialog(*session_, services_.prompt, check, defaults_, services_.random, this);
    dialog.exec();
}

// Goes back to a level shown before the library was closed. The current level stays when the path
// cannot be parsed, is shown already or no longer exists in the library, which may have changed in
// between.
void MainWindow::ReturnToLevel(const QString& path) {
    const std::optional<VirtualPath> level = ParseVirtualPath(path);
    if (!session_->IsConnected() || !level || path == browser_->CurrentPath() ||
        !LevelExists(session_->Db(), *level)) {
        return;
    }
    browser_->SetCurrentPath(path);
    RefreshBrowser();
}

void MainWindow::ImportFiles() {
    ShowImportReport(RunImportFilesCommand(*session_, services_.prompt, *this, defaults_,
                                           services_.random, Importing(),
                                           services_.developmentRun));
}

void MainWindow::ImportFolder() {
    ShowImportReport(RunImportFolderCommand(*session_, services_.prompt, *this, defaults_,
                                            services_.random, Importing()));
}

void MainWindow::ImportDropped(const QStringList& names) {
    ShowImportReport(ImportDroppedNames(*session_, services_.prompt, names, defaults_,
                                        services_.random, Importing()));
}

void MainWindow::SynchronizeFolder() {
    RunFolderSyncCommand(*session_, services_.prompt, defaults_, services_.random, Importing(),
                         *this);
}

// An empty result means that no folder was chosen. The explanation is shown while folderSyncHelp_
// is 0, and the 1 is saved at once, so it does not come back even if the user then cancels. A
// chosen folder is saved too, as the one the next dialog is given.
QString MainWindow::ChooseSyncFolder() {
    if (folderSyncHelp_ == 0) {
        services_.prompt.Message(Prompt::Icon::Information, texts::kFolderSyncTitle,
                                 texts::kFolderSyncHelp);
        folderSyncHelp_ = 1;
        SaveSettings();
    }
    if (!MayChooseFilesToImport(*session_, services_.prompt)) {
        return {};
    }
    const QString folder = services_.dialogs.ChooseSyncFolder(this, importSettings_.syncFolder);
    if (!folder.isEmpty()) {
        importSettings_.syncFolder = folder;
        SaveSettings();
    }
    return folder;
}

// The result has three values: true to remove the songs missing from the folder too, false to
// leave them, and none. Answering No to the second question gives none, not false. That question
// is left out when the plan has no such songs.
std::optional<bool> MainWindow::PreviewSync(const FolderSyncPlan& plan) {
    if (plan.indexBuilt) {
        AddNotifyMessage(texts::kSyncIndexBuilt, 40);
    }
    const std::optional<bool> removeToo = services_.dialogs.PreviewFolderSync(this, plan);
    // The preview's Enter must not remove songs: asked again, No the default.
    if (removeToo && *removeToo && !plan.notInFolder.isEmpty() &&
        !services_.prompt.Ask({texts::kFolderSyncTitle, texts::kSyncRemoveQuestion,
                               SongsDeletedNote(static_cast<qint32>(plan.notInFolder.size())),
                               false})) {
        return std::nullopt;
    }
    return removeToo;
}

void MainWindow::ShowSyncReport(const FolderSyncPlan&, const FolderSyncReport& report) {
    if (report.removed.songsRemoved > 0) {
        RefreshBrowser();
    }
    ShowImportReport(report.imported);
    const ReplacementReport& replaced = report.replaced;
    if (replaced.replaced > 0) {
        RefreshBrowser();
        AddNotifyMessage(texts::kSyncReplaced.arg(replaced.replaced), 40);
    }
    if (!replaced.notReplaced.isEmpty()) {
        // Gives the number of files but names just the first, with its reason. Path and reason are
        // filled in by one arg call, so a "%3" inside a path is not taken for a place to fill.
        services_.prompt.Warn(
            texts::kFolderSyncTitle,
            texts::kSyncNotReplaced.arg(replaced.notReplaced.size())
                .arg(replaced.notReplaced.first().path, replaced.notReplaced.first().reason));
    }
    WarnAboutFilesLeft(services_.prompt, report.removed);
    if (!report.cancelled) {
        AddNotifyMessage(
            texts::kSyncComplete.arg(report.imported.SongsAdded()).arg(report.removed.songsRemoved),
            40);
    }
}

void MainWindow::ShowImportReport(const ImportReport& report) {
    if (const QStringList lines = ImportReportLines(report); !lines.isEmpty()) {
        services_.dialogs.ShowImportReport(this, ImportReportSummary(report), lines);
    }
}

void MainWindow::OverrideDefaultMetadata() {
    defaults_ = services_.dialogs.EditDefaultNames(this, defaults_);
    SaveSettings();
}

// Tries three ways in turn: the desktop's viewer, a text window of the program, and, when the file
// cannot be read either, a warning with its path.
void MainWindow::ShowHelp() {
    const QString readme = UserGuideFile(services_.programFolder, UserProgramLanguage());
    if (services_.dialogs.OpenInViewer(readme)) {
        return;
    }
    // A desktop without a viewer for it: the guide in a window of the program's own.
    QByteArray guide;
    if (services_.fileSystem.ReadFile(readme, guide).ok()) {
        services_.dialogs.ShowText(this, texts::kHelpWindowTitle, QString::fromUtf8(guide));
        return;
    }
    services_.prompt.Warn(texts::kTitleOrvane, texts::kHelpUnopened.arg(readme));
}

void MainWindow::ShowAbout() {
    services_.prompt.Message(Prompt::Icon::Information, texts::kTitleDocomo, AboutText());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Links that are no local files pass here as well; dropEvent sorts them out, and a drop with
    // no local file among them imports nothing.
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    // A development run takes its first drop only.
    if (services_.developmentRun) {
        setAcceptDrops(false);
    }
    QStringList names;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            names.append(url.toLocalFile());
        }
    }
    event->acceptProposedAction();
    if (!names.isEmpty()) {
        // Qt calls this handler directly, so the import's errors have to be caught here.
        Guarded([&] { ImportDropped(names); });
        FocusList();
    }
}

void MainWindow::NotifyTick() {
    // Tick is given the text on show and answers with a value only when the panel has to change.
    if (const auto text = notifications_.Tick(panels_[2]->text())) {
        panels_[2]->setText(*text);
    }
    // Once what it stopped has ended, and what that shows (its report) is closed.
    if (quitWhenIdle_ && !session_->Gate().IsBusy() && !QApplication::activeModalWidget()) {
        // closeEvent clears quitWhenIdle_, so one answer leads to one attempt: if the library
        // cannot be written back and the window stays open, the next tick does not try again.
        close();
    }
}

// Panels are counted from 1 here: PanelText(1) is the connection's state, held in panels_[0].
QString MainWindow::PanelText(int panel) const {
    return panels_[panel - 1]->text();
}

void MainWindow::ShowProgress(const Progress& progress) {
    if (progress.inCaption) {
        setWindowTitle(WindowCaption(progress));
    }
    progressText_->setText(ProgressStatusText(progress, locale()));
    if (progress.total == 0) {
        progressBar_->setRange(0, 0);  // nothing to count: it only shows that work goes on
    } else {
        // The bar counts in thousandths whatever the total is: a fraction of 0.25 gives 250.
        progressBar_->setRange(0, 1000);
        progressBar_->setValue(static_cast<int>(progress.Fraction() * 1000));
    }
    progressText_->show();
    progressBar_->show();
    progressCancel_->setVisible(progress.cancellable);
    progressCancel_->setEnabled(!cancelRequested_);
}

void MainWindow::EndProgress() {
    setWindowTitle(WindowCaption());
    progressText_->hide();
    progressBar_->hide();
    progressCancel_->hide();
    // Left set, it would cancel the next operation from its start. quitWhenIdle_ is not touched
    // here, as NotifyTick still has to act on it.
    cancelRequested_ = false;
    UpdateCardPanel();
}

void MainWindow::ProcessEvents() {
    // Clicks, keys and timers are handled here in the middle of an operation, so a command or
    // closeEvent can run before this returns. The session's gate is what tells them that work is
    // going on.
    QCoreApplication::processEvents();
}

void MainWindow::AddNotifyMessage(const QString& text, int delay) {
    notifications_.Add(text, delay);
}

void MainWindow::SetBrowserEnabled(bool enabled) {
    list_->setEnabled(enabled);
}

void MainWindow::RefreshBrowser() {
    if (!session_->IsConnected()) {
        return;
    }
    RunListing([&] { browser_->Refresh(session_->Db()); });
    UpdateCardPanel();
}

// Runs a command and shows an Error it throws in a message box; the result is false then. The Undo
// and Redo items are renewed on both ways out, after the message box has closed. Exceptions of
// other types are not caught. Callers that need more than "it did not throw" carry the answer out
// in a variable, as closeEvent does.
bool MainWindow::Guarded(const std::function<void()>& command) {
    // Whatever the command changed, Undo and Redo name what they would do next.
    const auto named = qScopeGuard([this] { UpdateHistoryItems(); });
    try {
        command();
        return true;
    } catch (const Error& error) {
        services_.prompt.Warn(texts::kTitleOrvane, error.message());
        return false;
    }
}

// Runs work that fills the list. The flush guard is declared after the busy scope and so runs
// before the gate is released. A DbError is reported as a failed listing and goes no further, so
// the caller is not told of it; any other exception still flushes the rows and then passes on to
// Guarded. The work is run before this returns, which lets callers capture their locals by
// reference.
void MainWindow::RunListing(const std::function<void()>& work) {
    // Commands that change the library wait while the listing lets events run.
    OperationGate::BusyScope busy(session_->Gate());
    // The rows added so far are shown, whatever stops the work, and the details another level
    // cleared.
    const auto flush = qScopeGuard([this] {
        list_->Flush();
        PaintDetails();
    });
    try {
        work();
    } catch (const DbError& error) {
        services_.prompt.Warn(texts::kTitleOrvane, texts::kListingFailed.arg(error.message()));
    }
}

}  // namespace orvane
