// The window's commands on several selected rows, and Undo and Redo. The work is the shared
// commands'; this file asks and shows.
#include <QAction>
#include <QMenu>

#include "app/app_texts.h"
#include "app/browser_view.h"
#include "app/field_edit_box.h"
#include "app/main_window.h"
#include "app/window_dialogs.h"
#include "browser/row_keys.h"
#include "browser/row_shortcuts.h"
#include "commands/edit_songs_command.h"
#include "commands/history_commands.h"
#include "commands/item_commands.h"

namespace orvane {

// The selected rows whose own menu is of the given kind; rows of other kinds and rows without a
// menu are passed over. The result can therefore be shorter than the selection.
QList<ContextMenuChoice> MainWindow::SelectedChoices(ContextMenuKind menu) const {
    QList<ContextMenuChoice> choices;
    for (const int row : list_->SelectedRows()) {
        const auto choice = ChooseContextMenu(browser_->CurrentPath(), list_->RowKey(row));
        if (choice && choice->menu == menu) {
            choices.append(*choice);
        }
    }
    return choices;
}

// Unlike SelectedChoices, takes rows of any kind that has a menu. The copy and playlist commands
// work on these keys.
QStringList MainWindow::SelectedItemKeys() const {
    QStringList keys;
    for (const int row : list_->SelectedRows()) {
        if (ChooseContextMenu(browser_->CurrentPath(), list_->RowKey(row))) {
            keys.append(list_->RowKey(row));
        }
    }
    return keys;
}

void MainWindow::AddSelectionItems(QMenu& menu, const ContextMenuChoice& choice) {
    if (choice.menu != ContextMenuKind::Song) {
        return;
    }
    const qsizetype songs = SelectedChoices(ContextMenuKind::Song).size();
    if (songs > 1) {
        menu.addSeparator();
        menu.addAction(texts::kMenuEditSongs.forCount(static_cast<int>(songs)))
            ->setData(static_cast<int>(ItemCommand::EditSongs));
    }
}

// False passes the command on to the caller: when it is neither of the two handled here, or when
// Delete concerns fewer than two rows of the menu's kind.
bool MainWindow::RunSelectionCommand(const ContextMenuChoice& choice, qint32 command) {
    if (command == static_cast<qint32>(ItemCommand::EditSongs)) {
        EditSelectedSongs();
        return true;
    }
    if (command != static_cast<qint32>(DeleteCommandOf(choice.menu))) {
        return false;
    }
    // Only rows of the same kind as the menu's are deleted together: with two songs and one row of
    // another kind selected, a song's Delete takes the two songs.
    const QList<ContextMenuChoice> items = SelectedChoices(choice.menu);
    if (items.size() < 2) {
        return false;
    }
    ItemCommandContext context{*session_, services_.prompt, *list_, *editBox_};
    if (RunDeleteSelection(context, items)) {
        RefreshBrowser();
    }
    return true;
}

void MainWindow::EditSelectedSongs() {
    QList<qint32> songs;
    for (const ContextMenuChoice& choice : SelectedChoices(ContextMenuKind::Song)) {
        songs.append(choice.itemId);
    }
    // The details are loaded again along with the list, since both can show the changed values;
    // without a change neither is touched.
    if (RunEditSongsCommand(*session_, *this, songs)) {
        RefreshBrowser();
        ReloadDetails();
    }
}

std::optional<SongFieldValues> MainWindow::AskSongValues(int songs, const SongFieldValues& shared) {
    return services_.dialogs.EditSongs(this, songs, shared);
}

void MainWindow::Undo() {
    // The views are renewed only when something was undone.
    if (RunUndoCommand(*session_, services_.prompt)) {
        RefreshBrowser();
        ReloadDetails();
    }
}

void MainWindow::Redo() {
    if (RunRedoCommand(*session_, services_.prompt)) {
        RefreshBrowser();
        ReloadDetails();
    }
}

// Sets the text and state of Undo and Redo from the next step of each. Without a connection the
// database is not asked, and both stay empty: plain texts, disabled items.
void MainWindow::UpdateHistoryItems() {
    std::optional<HistoryAction> undo;
    std::optional<HistoryAction> redo;
    if (session_->IsConnected()) {
        undo = session_->History().NextUndo(session_->Db());
        redo = session_->History().NextRedo(session_->Db());
    }
    undoAction_->setText(undo ? UndoText(*undo) : texts::kMenuUndo.toString());
    undoAction_->setEnabled(undo.has_value());
    redoAction_->setText(redo ? RedoText(*redo) : texts::kMenuRedo.toString());
    redoAction_->setEnabled(redo.has_value());
}

}  // namespace orvane
