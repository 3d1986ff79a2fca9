// The window's playlist commands: the menus' items, Delete and the moves in a playlist's
// song list, and rows dragged onto a playlist or within one. The work is the shared
// commands' (commands/playlist_*.h); this file asks and shows.
#include <QMenu>
#include <algorithm>

#include "app/app_texts.h"
#include "app/browser_view.h"
#include "app/main_window.h"
#include "app/row_drag.h"
#include "app/window_dialogs.h"
#include "browser/browser_texts.h"
#include "browser/playlist_menu_items.h"
#include "browser/row_keys.h"
#include "browser/virtual_path.h"
#include "commands/commands_texts.h"
#include "commands/import_commands.h"
#include "commands/playlist_commands.h"
#include "commands/playlist_menu_commands.h"
#include "import/import_texts.h"
#include "library/playlists.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"

namespace orvane {

namespace {

// One line of path and reason for each note, in the order of the notes; no notes give an empty
// list.
QStringList NoteLines(const QList<ImportNote>& notes) {
    QStringList lines;
    for (const ImportNote& note : notes) {
        lines.append(texts::kReportLine.arg(note.path, note.reason));
    }
    return lines;
}

}  // namespace

// Adds the playlist items for the kind of row the menu is for. Each item carries its command as a
// number; the playlists in the submenu carry numbers made from their index in playlistChoices_,
// which RunPlaylistCommand turns back into a key.
void MainWindow::AddPlaylistItems(QMenu& menu, const ContextMenuChoice& choice) {
    const bool entry = PlaylistOfPath(browser_->CurrentPath()).has_value();
    // The indexes belong to the menu built last, so the keys of an earlier one have to go first.
    playlistChoices_.clear();
    for (const ContextMenuItem& item : PlaylistMenuItems(choice.menu, entry)) {
        if (item.separator) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(item.text);
        action->setData(static_cast<int>(item.command));
        if (item.command == ItemCommand::MoveEntryUp) {
            action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Up")));
        } else if (item.command == ItemCommand::MoveEntryDown) {
            action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Down")));
        }
        if (item.command != ItemCommand::AddToPlaylist) {
            continue;
        }
        // A child of the menu, so it is deleted with it; setMenu does not take ownership.
        auto* playlists = new QMenu(&menu);
        for (const PlaylistSummary& playlist : ReadPlaylists(session_->Db())) {
            // The size before the append is the index this key is about to get: the first playlist
            // carries 0, the second 1.
            playlists->addAction(playlist.name)
                ->setData(AddToPlaylistChoice(playlistChoices_.size()));
            playlistChoices_.append(playlist.key);
        }
        playlists->addSeparator();
        playlists->addAction(texts::kMenuNewPlaylist)
            ->setData(static_cast<int>(ItemCommand::AddToNewPlaylist));
        action->setMenu(playlists);
    }
}

void MainWindow::ShowLevelMenu(QPoint position) {
    if (!session_->IsConnected()) {
        return;
    }
    const QList<ContextMenuItem> items = LevelMenuItems(browser_->CurrentPath());
    if (items.isEmpty()) {
        return;
    }
    QMenu menu;
    for (const ContextMenuItem& item : items) {
        menu.addAction(item.text)->setData(static_cast<int>(item.command));
    }
    // The popup's answer is the number set on the chosen item; anything but NewPlaylist changes
    // nothing.
    if (services_.dialogs.PopupMenu(menu, position) == static_cast<int>(ItemCommand::NewPlaylist)) {
        NewPlaylist();
    }
}

// False means the command is not one of these and is left to the caller. True says only that it
// was handled here, even when the user declined or there was nothing to change.
bool MainWindow::RunPlaylistCommand(const ContextMenuChoice& choice, qint32 command) {
    // The rows the menu was opened on: every selected one.
    const int selected = list_->SelectedRow();
    // Read before a command runs: AskAndMakePlaylist may list the level again, and the selection
    // could then be a different one.
    const QStringList rows = SelectedItemKeys();
    if (const std::optional<qsizetype> chosen = ChosenPlaylist(command)) {
        // An index beyond the kept keys adds nothing, but the command still counts as handled.
        if (*chosen < playlistChoices_.size()) {
            AddRowsTo(playlistChoices_[*chosen], rows);
        }
        return true;
    }
    switch (static_cast<ItemCommand>(command)) {
        case ItemCommand::AddToNewPlaylist:
            if (const std::optional<qint32> made = AskAndMakePlaylist()) {
                AddRowsTo(*made, rows);
            }
            return true;
        case ItemCommand::NewPlaylist:
            NewPlaylist();
            return true;
        case ItemCommand::ExportPlaylist:
            ExportPlaylistKeyed(choice.itemId);
            return true;
        case ItemCommand::RemoveFromPlaylist: {
            const std::optional<qint32> playlist = PlaylistOfPath(browser_->CurrentPath());
            QList<qsizetype> positions;
            QList<qint32> songs;
            for (const int row : list_->SelectedRows()) {
                if (IsSongRowKey(list_->RowKey(row))) {
                    // Level row 1 is the ".." row, so the first entry, on level row 2, has
                    // position 0. LevelRow gives the place in the playlist also when the list is
                    // shown in another order, which is why removing, unlike moving, does not ask
                    // for InLevelOrder.
                    positions.append(list_->LevelRow(row) - 2);
                    songs.append(SongIdOfRowKey(list_->RowKey(row)));
                }
            }
            if (playlist && !positions.isEmpty()) {
                ChangeEntries(
                    [&] { return RemoveFromPlaylist(*session_, *playlist, positions, songs); },
                    selected);
            }
            return true;
        }
        case ItemCommand::MoveEntryUp:
        case ItemCommand::MoveEntryDown:
            MoveSelectedEntry(command == static_cast<qint32>(ItemCommand::MoveEntryUp) ? -1 : 1);
            return true;
        default:
            return false;
    }
}

// Asks what Delete means for songs inside a playlist: taking out the entries or deleting the songs
// themselves. False, for other rows and levels, leaves Delete to the caller.
bool MainWindow::DeleteInPlaylist(const ContextMenuChoice& choice) {
    if (choice.menu != ContextMenuKind::Song || !PlaylistOfPath(browser_->CurrentPath())) {
        return false;
    }
    // The harmless one first, and the default.
    const qsizetype songs = SelectedChoices(ContextMenuKind::Song).size();
    const int chosen = services_.prompt.Choose(
        {texts::kTitleDocomo,
         songs > 1 ? texts::kRemoveOrDeleteSongsQuestion.forCount(static_cast<int>(songs))
                   : texts::kRemoveOrDeleteQuestion.toString(),
         songs > 1 ? texts::kRemoveOrDeleteSongsNote : texts::kRemoveOrDeleteNote,
         {texts::kMenuRemoveFromPlaylist, texts::kMenuDeleteSong},
         0});
    // The answer is the index of the button. With neither of the two chosen nothing is removed,
    // and the key still counts as handled.
    if (chosen == 0) {
        RunRowCommand(choice, static_cast<qint32>(ItemCommand::RemoveFromPlaylist));
    } else if (chosen == 1) {
        RunRowCommand(choice, static_cast<qint32>(ItemCommand::DeleteSong));
    }
    return true;
}

// Moves the selected entry by one place, with step -1 for up and 1 for down. Row 0 means that no
// row is selected.
void MainWindow::MoveSelectedEntry(int step) {
    const std::optional<qint32> playlist = PlaylistOfPath(browser_->CurrentPath());
    const int row = list_->SelectedRow();
    if (!playlist || row == 0 || !IsSongRowKey(list_->RowKey(row))) {
        return;
    }
    // In another order the row above or below is not the neighbour in the playlist, so the move
    // would not match what is seen.
    if (!list_->InLevelOrder()) {
        AddNotifyMessage(texts::kMoveNeedsPlaylistOrder, 30);
        return;
    }
    const qsizetype position = list_->LevelRow(row) - 2;
    const qsizetype to = position + step;
    // The first entry cannot go up nor the last one down: with 3 entries, position 2 and step 1
    // give 3, and nothing happens.
    if (to < 0 || to >= PlaylistSongs(session_->Db(), *playlist).size()) {
        return;
    }
    const qint32 song = SongIdOfRowKey(list_->RowKey(row));
    // The list is in the playlist's own order here, so the shown row moves by the same step and
    // the selection follows the song.
    ChangeEntries([&] { return MoveInPlaylist(*session_, *playlist, {position}, to, {song}); },
                  row + step);
}

// The common path of removing and moving entries: runs the change, warns when it throws an Error,
// lists the level again, and selects selectRow only after a success.
void MainWindow::ChangeEntries(const std::function<bool()>& change, int selectRow) {
    bool changed = false;
    try {
        changed = change();
    } catch (const Error& error) {
        services_.prompt.Warn(texts::kTitleOrvane, error.message());
    }
    // Listed again also after a refusal: the playlist changed under the list.
    RefreshBrowser();
    // The count is checked first because std::clamp is undefined when its upper bound is under the
    // lower. The range keeps the selection off the ".." row and within the list: after the last of
    // 4 entries is removed, row 5 becomes row 4.
    if (changed && list_->RowCount() > 1) {
        list_->SelectRow(std::clamp(selectRow, 2, list_->RowCount()));
    }
}

// Returns the new playlist's key, or nothing when none was made. Only the root and the playlists'
// level are listed again; on other levels the listing and its selection stay.
std::optional<qint32> MainWindow::AskAndMakePlaylist() {
    const std::optional<MadePlaylist> made = RunNewPlaylistCommand(*session_, services_.prompt);
    if (!made) {
        return std::nullopt;
    }
    const QString path = browser_->CurrentPath();
    if (path == u"/" || path == u"/Playlist") {
        RefreshBrowser();
    }
    return made->key;
}

void MainWindow::NewPlaylist() {
    if (!MayChooseFilesToImport(*session_, services_.prompt)) {
        return;
    }
    const std::optional<qint32> made = AskAndMakePlaylist();
    if (!made) {
        return;
    }
    // Listed among the playlists, selected.
    browser_->SetCurrentPath(QStringLiteral("/Playlist"));
    // The new level has to be listed before its rows can be searched. The playlist's row depends
    // on the order shown, so it is found by its key.
    RefreshBrowser();
    const QString key = QStringLiteral("/Playlist/") + QString::number(*made);
    for (int row = 1; row <= list_->RowCount(); ++row) {
        if (list_->RowKey(row) == key) {
            list_->SelectRow(row);
        }
    }
}

void MainWindow::AddRowsTo(qint32 playlistKey, const QStringList& rowKeys, qsizetype position) {
    const std::optional<qsizetype> added =
        AddRowsToPlaylist(*session_, playlistKey, rowKeys, position);
    if (!added) {
        return;
    }
    const QString name = PlaylistName(session_->Db(), playlistKey);
    AddNotifyMessage(texts::kAddedToPlaylist.forCount(*added).arg(name), 30);
    const QString path = browser_->CurrentPath();
    // An empty optional equals no key, so outside a playlist only the level of playlists is listed
    // again.
    if (path == u"/Playlist" || PlaylistOfPath(path) == playlistKey) {
        RefreshBrowser();
    }
}

// Among the playlists a drop adds the rows to the playlist under the pointer; inside a playlist it
// moves its own entries or adds rows that come from another listing. On other levels it does
// nothing.
void MainWindow::DropRows(const RowDrop& drop) {
    if (!session_->IsConnected()) {
        return;
    }
    const QString path = browser_->CurrentPath();
    const QString target = drop.targetRow > 0 ? list_->RowKey(drop.targetRow) : QString();
    if (path == u"/Playlist") {
        if (const std::optional<qint32> playlist = PlaylistOfPath(target)) {
            AddRowsTo(*playlist, drop.rows.keys);
        }
        return;
    }
    const std::optional<qint32> playlist = PlaylistOfPath(path);
    if (!playlist) {
        return;
    }
    // The entry the rows go before: the one dropped on, the next when dropped on its lower
    // half, the first when dropped on the ".." row, after the last below the rows.
    const qsizetype entries = PlaylistSongs(session_->Db(), *playlist).size();
    qsizetype before = entries;
    if (drop.targetRow > 0) {
        // With 5 entries, the lower half of level row 4 gives 4 - 2 + 1 = 3, before the fourth
        // entry. The ".." row gives -1 or 0, and the clamp makes both 0.
        before = std::clamp<qsizetype>(
            list_->LevelRow(drop.targetRow) - 2 + (drop.afterTarget ? 1 : 0), 0, entries);
    }
    if (!drop.sameListing) {
        AddRowsTo(*playlist, drop.rows.keys, before);
        return;
    }
    if (!list_->InLevelOrder()) {
        AddNotifyMessage(texts::kMoveNeedsPlaylistOrder, 30);
        return;
    }
    QList<qsizetype> positions;
    QList<qint32> songs;
    // Keys and level rows are paired by index. The level rows were taken when the drag began and
    // still fit, since this point is reached only for the same listing.
    for (qsizetype i = 0; i < drop.rows.keys.size(); ++i) {
        if (IsSongRowKey(drop.rows.keys[i])) {
            positions.append(drop.rows.levelRows[i] - 2);
            songs.append(SongIdOfRowKey(drop.rows.keys[i]));
        }
    }
    if (positions.isEmpty()) {
        return;
    }
    // The target is counted without the moved entries, so those before it are subtracted. Moving
    // positions 1 and 3 to before position 5 gives 5 - 2 = 3: they end up at 3 and 4, just ahead
    // of the old fifth. The first of them is then selected, on row 3 + 2 = 5.
    const qsizetype to =
        before - std::count_if(positions.begin(), positions.end(),
                               [&](qsizetype position) { return position < before; });
    ChangeEntries([&] { return MoveInPlaylist(*session_, *playlist, positions, to, songs); },
                  static_cast<int>(to) + 2);
}

// Opens a level under a drag that is still going on, so that a playlist can be reached from
// elsewhere in the library. Other rows do not open.
void MainWindow::OpenWhileDragging(int row) {
    if (!session_->IsConnected() || row == 0 || row > list_->RowCount()) {
        return;
    }
    // The way to a playlist: up, level by level, then into the root's playlists.
    const QString key = list_->RowKey(row);
    // Row 1 leads up on every level but the root, which has no level above it.
    const bool up = browser_->CurrentPath() != u"/" && row == 1;
    if (up || key == u"/Playlist") {
        // OpenSelected works on the selection, so the row has to be selected first.
        list_->SelectRow(row);
        RunListing([&] { browser_->OpenSelected(session_->Db()); });
    }
}

void MainWindow::ImportPlaylist() {
    const PlaylistImportReport report = RunImportPlaylistCommand(
        *session_, services_.prompt, *this, defaults_, services_.random, Importing());
    if (!report.ran) {
        return;
    }
    const QString counts = texts::kPlaylistImported.arg(report.added).arg(report.notFound.size());
    QString summary = texts::kPlaylistMade.arg(report.name, counts);
    if (report.nameTaken) {
        summary += QStringLiteral("\n") + texts::kPlaylistNameWasTaken.arg(report.name);
    }
    // A passing message is enough when every song was found and the name was free; otherwise the
    // dialog stays for reading, with the songs not found as its lines.
    if (report.notFound.isEmpty() && !report.nameTaken) {
        AddNotifyMessage(summary, 40);
    } else {
        services_.dialogs.ShowImportReport(
            this,
            report.notFound.isEmpty()
                ? summary
                : texts::kPlaylistImportReport.arg(report.name, counts) +
                      (report.nameTaken
                           ? QStringLiteral("\n") + texts::kPlaylistNameWasTaken.arg(report.name)
                           : QString()),
            NoteLines(report.notFound));
    }
    UpdateCardPanel();
}

void MainWindow::ExportPlaylist() {
    if (!MayChooseFilesToImport(*session_, services_.prompt)) {
        return;
    }
    std::optional<qint32> playlist = PlaylistOfPath(browser_->CurrentPath());
    // The open playlist comes first; a selected playlist row counts only when none is open.
    if (const auto choice = SelectedRowChoice();
        !playlist && choice && choice->menu == ContextMenuKind::Playlist) {
        playlist = choice->itemId;
    }
    if (!playlist) {
        services_.prompt.Warn(texts::kTitleOrvane, texts::kChoosePlaylistFirst);
        return;
    }
    ExportPlaylistKeyed(*playlist);
}

void MainWindow::ExportPlaylistKeyed(qint32 playlistKey) {
    const std::optional<ExportedPlaylist> exported =
        RunExportPlaylistCommand(*session_, services_.prompt, *this, playlistKey);
    if (!exported) {
        return;
    }
    const PlaylistExportReport& report = exported->report;
    const QString& file = exported->file;
    // Whether the file was written is asked first, so songs left out are reported only for a
    // playlist that was exported.
    if (!report.written) {
        services_.prompt.Warn(texts::kTitleOrvane, texts::kExportCancelled);
    } else if (!report.leftOut.isEmpty()) {
        services_.dialogs.ShowImportReport(this, texts::kExportLeftOut.arg(file),
                                           NoteLines(report.leftOut));
    } else {
        AddNotifyMessage(texts::kExportDone.arg(file), 40);
    }
}

}  // namespace orvane
