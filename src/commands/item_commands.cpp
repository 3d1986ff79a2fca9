/*
 * Carries out the edit and delete commands of a list row's menu and the deletion of several
 * selected items. Two tables say what each command needs: a column and perhaps a name query for an
 * edit, an item kind and texts for a deletion. An edit ends once the editor is open. A deletion
 * counts the songs, asks, removes and then warns about files left; for a single item its list row
 * goes too, while a deletion of several leaves the list as it is.
 */
#include "commands/item_commands.h"

#include "browser/browser_list.h"
#include "browser/field_editor.h"
#include "browser/row_shortcuts.h"
#include "commands/commands_texts.h"
#include "commands/deletion_notes.h"
#include "commands/remove_command.h"
#include "library/library_db.h"
#include "library/library_session.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"

namespace orvane {

namespace {

// An edit command: the column it opens over and, for the name edits, the query of the
// current name and the kind that replaces the one BeginFieldEdit set.
struct EditCommand {
    ItemCommand command;
    int column;
    const char* nameQuery;  // null for the song edits
    // Applied only where nameQuery is set; the song edits keep the kind that BeginFieldEdit chose.
    EditKind kind;
};

// A column belongs to the list of its command: 2 is the title for a song but the name for an
// artist. Each query has one placeholder, filled with the row's item id, so EditAlbumGenre binds
// the album's id and not the genre's.
const EditCommand kEditCommands[] = {
    {ItemCommand::EditSongTitle, 2, nullptr, EditKind::SongTitle},
    {ItemCommand::EditSongArtist, 3, nullptr, EditKind::SongArtist},
    {ItemCommand::EditSongAlbum, 4, nullptr, EditKind::SongAlbum},
    {ItemCommand::EditSongGenre, 5, nullptr, EditKind::SongGenre},
    {ItemCommand::EditArtistName, 2, "SELECT Artist_Name FROM artist WHERE FK_Artist_ID = ?",
     EditKind::ArtistName},
    {ItemCommand::EditAlbumTitle, 2, "SELECT Album_Name FROM album WHERE FK_Album_ID = ?",
     EditKind::AlbumTitle},
    {ItemCommand::EditAlbumGenre, 3,
     "SELECT genre.Genre_Name FROM genre JOIN album ON album.FK_Genre_ID = genre.FK_Genre_ID "
     "WHERE album.FK_Album_ID = ?",
     EditKind::AlbumGenre},
    {ItemCommand::EditGenreTitle, 2, "SELECT Genre_Name FROM genre WHERE FK_Genre_ID = ?",
     EditKind::GenreTitle},
    {ItemCommand::EditPlaylistTitle, 2, "SELECT Playlist_Name FROM playlist WHERE Playlist_ID = ?",
     EditKind::PlaylistTitle},
};

struct DeleteCommand {
    ItemCommand command;
    LibraryItemKind kind;
    TrText question;
    TrText failed;  // with the reason
    // The question for a selection, worded with the number of items; the deletion of a single row
    // asks `question` instead.
    const TrCountedText* manyQuestion;
};

const DeleteCommand kDeleteCommands[] = {
    {ItemCommand::DeleteSong, LibraryItemKind::Song, texts::kDeleteSongQuestion,
     texts::kDeleteSongFailed, &texts::kDeleteSongsQuestion},
    {ItemCommand::DeleteArtist, LibraryItemKind::Artist, texts::kDeleteArtistQuestion,
     texts::kDeleteArtistFailed, &texts::kDeleteArtistsQuestion},
    {ItemCommand::DeleteAlbum, LibraryItemKind::Album, texts::kDeleteAlbumQuestion,
     texts::kDeleteAlbumFailed, &texts::kDeleteAlbumsQuestion},
    {ItemCommand::DeleteGenre, LibraryItemKind::Genre, texts::kDeleteGenreQuestion,
     texts::kDeleteGenreFailed, &texts::kDeleteGenresQuestion},
    {ItemCommand::DeletePlaylist, LibraryItemKind::Playlist, texts::kDeletePlaylistQuestion,
     texts::kDeletePlaylistFailed, &texts::kDeletePlaylistsQuestion},
};

// Finds the row through the menu's delete command. A command without a row would end at
// Q_UNREACHABLE, so a new kind that can be deleted needs its row in kDeleteCommands.
const DeleteCommand& DeleteCommandFor(ContextMenuKind menu) {
    const ItemCommand command = DeleteCommandOf(menu);
    for (const DeleteCommand& deletion : kDeleteCommands) {
        if (deletion.command == command) {
            return deletion;
        }
    }
    Q_UNREACHABLE();
}

void RunEdit(ItemCommandContext& context, const EditCommand& edit, qint32 itemId) {
    QString name;
    if (edit.nameQuery) {
        // Read before the editor opens, so that a failing query leaves no editor behind.
        try {
            name = context.session.Db()
                       .QueryRow(QString::fromLatin1(edit.nameQuery), {itemId})
                       .value()
                       .toString();
        } catch (const Error& error) {
            context.prompt.Warn(texts::kTitleOrvane, texts::kNameUnreadable.arg(error.message()));
            return;
        }
    }
    context.editor.BeginFieldEdit(itemId, edit.column);
    if (edit.nameQuery) {
        // Text and kind have to follow BeginFieldEdit, which sets a kind of its own and would
        // overwrite this one.
        context.editor.SetEditText(name);
        context.editor.SetEditKind(edit.kind);
    }
}

// Rows count from 1; without a selected row the key is empty.
QString SelectedKey(const BrowserList& list) {
    const int row = list.SelectedRow();
    return row > 0 ? list.RowKey(row) : QString();
}

void RunDelete(ItemCommandContext& context, const DeleteCommand& deletion, qint32 itemId) {
    LibrarySession& session = context.session;
    Prompt& prompt = context.prompt;
    BrowserList& list = context.list;
    if (session.Gate().HoldOff()) {
        return;
    }
    // Noted before the questions and the removal, to be compared with the selection afterwards.
    const QString rowKey = SelectedKey(list);
    const bool playlist = deletion.kind == LibraryItemKind::Playlist;
    const auto failed = [&](const Error& error) {
        prompt.Warn(texts::kTitleOrvane, deletion.failed.arg(error.message()));
    };
    // What will go is said under the question, whose default answer is No.
    qint32 songs = 0;
    try {
        songs = SongsRemovedWith(session.Db(), deletion.kind, itemId);
    } catch (const Error& error) {
        failed(error);
        return;
    }
    const QString note = playlist ? PlaylistDeletedNote(songs) : SongsDeletedNote(songs);
    if (!prompt.Ask({texts::kTitleDocomo, deletion.question, note, false})) {
        if (!playlist) {
            RenumberRows(list);
        }
        return;
    }
    // Asked only once the playlist's own deletion is confirmed; a No here still deletes the
    // playlist but not its songs.
    const bool withTracks = playlist && prompt.Ask({texts::kTitleDocomo, texts::kDeleteTracksToo,
                                                    SongsDeletedNote(songs), false});

    std::optional<RemovalReport> report;
    try {
        report = RemoveLibraryItem(session, deletion.kind, itemId, withTracks);
    } catch (const Error& error) {
        failed(error);
        return;
    }
    if (!report) {
        return;
    }
    // The removal let the window run: the selection may have moved meanwhile.
    const int row = list.SelectedRow();
    // The row goes only if the selected one still has the key noted at the start. If row 4 was
    // deleted and the selection is now on row 6 with another key, row 6 stays in the list.
    if (row > 0 && list.RowKey(row) == rowKey) {
        list.RemoveRow(row);
    }
    RenumberRows(list);
    WarnAboutFilesLeft(prompt, *report);
}

}  // namespace

// Row 1 is left alone and numbering starts at row 2: in a list of 4 rows, rows 2, 3 and 4 read
// "1.", "2." and "3.". Needed after a row is removed, or the numbers would keep a gap.
void RenumberRows(BrowserList& list) {
    for (int row = 2; row <= list.RowCount(); ++row) {
        list.SetRowText(row, QString::number(row - 1) + QLatin1Char('.'));
    }
}

void RunItemCommand(ItemCommandContext& context, const ContextMenuChoice& choice,
                    qint32 commandId) {
    // An id the menu does not have is dropped before the cast to ItemCommand; one that neither
    // table lists falls through both loops and does nothing.
    if (!MenuHasCommand(choice.menu, commandId)) {
        return;
    }
    const auto command = static_cast<ItemCommand>(commandId);
    for (const EditCommand& edit : kEditCommands) {
        if (edit.command == command) {
            RunEdit(context, edit, choice.itemId);
            return;
        }
    }
    for (const DeleteCommand& deletion : kDeleteCommands) {
        if (deletion.command == command) {
            RunDelete(context, deletion, choice.itemId);
            return;
        }
    }
}

bool RunDeleteSelection(ItemCommandContext& context, const QList<ContextMenuChoice>& items) {
    LibrarySession& session = context.session;
    Prompt& prompt = context.prompt;
    if (items.isEmpty() || session.Gate().HoldOff()) {
        return false;
    }
    // The first item's menu decides the kind for the whole selection, so the items must be of one
    // kind: an album's id after a song would be taken for a song's id.
    const DeleteCommand& deletion = DeleteCommandFor(items.first().menu);
    QList<LibraryItem> removed;
    for (const ContextMenuChoice& item : items) {
        removed.append({deletion.kind, item.itemId});
    }
    const auto failed = [&](const Error& error) {
        prompt.Warn(texts::kTitleOrvane, texts::kDeleteSelectionFailed.arg(error.message()));
    };
    qint32 songs = 0;
    try {
        songs = static_cast<qint32>(SongsOfItems(session.Db(), removed).size());
    } catch (const Error& error) {
        failed(error);
        return false;
    }
    const bool playlists = deletion.kind == LibraryItemKind::Playlist;
    const QString question = deletion.manyQuestion->forCount(static_cast<int>(items.size()));
    if (!prompt.Ask({texts::kTitleDocomo, question,
                     playlists ? PlaylistsDeletedNote(songs) : SongsDeletedNote(songs), false})) {
        return false;
    }
    const bool withTracks = playlists && prompt.Ask({texts::kTitleDocomo, texts::kDeleteTracksToo,
                                                     SongsDeletedNote(songs), false});
    std::optional<RemovalReport> report;
    try {
        report = RemoveLibraryItems(session, removed, withTracks);
    } catch (const Error& error) {
        failed(error);
        return false;
    }
    // A cancelled removal counts as not done even though it has a report, and gives no warning
    // about files left.
    if (!report || report->cancelled) {
        return false;
    }
    WarnAboutFilesLeft(prompt, *report);
    return true;
}

}  // namespace orvane
