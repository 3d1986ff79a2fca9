/*
 * Undoes and redoes library changes and names them for the menu. Both directions run through one
 * function steered by a flag, so the checks and the failure warning are the same for both. The
 * names come from a table with one row for each kind of change, and the song count is shown only
 * where the row has a counted text.
 */
#include "commands/history_commands.h"

#include "commands/commands_texts.h"
#include "library/library_session.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"

namespace orvane {

namespace {

// How a change is named: with its count of songs when it has one and the kind counts them.
struct ActionNames {
    ChangeKind kind;
    TrText undo;
    TrText redo;
    // Null for the kinds named without a count; undoSongs and redoSongs are null together.
    const TrCountedText* undoSongs;
    const TrCountedText* redoSongs;
};

const ActionNames kActionNames[] = {
    {ChangeKind::Edit, texts::kUndoEdit, texts::kRedoEdit, &texts::kUndoEditSongs,
     &texts::kRedoEditSongs},
    {ChangeKind::Delete, texts::kUndoDelete, texts::kRedoDelete, &texts::kUndoDeleteSongs,
     &texts::kRedoDeleteSongs},
    {ChangeKind::Clear, texts::kUndoClear, texts::kRedoClear, nullptr, nullptr},
    {ChangeKind::Import, texts::kUndoImport, texts::kRedoImport, &texts::kUndoImportSongs,
     &texts::kRedoImportSongs},
    {ChangeKind::Synchronization, texts::kUndoSync, texts::kRedoSync, nullptr, nullptr},
    {ChangeKind::Playlist, texts::kUndoPlaylist, texts::kRedoPlaylist, nullptr, nullptr},
};

const ActionNames& NamesOf(ChangeKind kind) {
    for (const ActionNames& names : kActionNames) {
        if (names.kind == kind) {
            return names;
        }
    }
    // Reaching this is undefined behaviour, so a new ChangeKind needs its row in kActionNames.
    Q_UNREACHABLE();
}

// A delete of 12 songs takes counted->forCount(12); a count of 0, or a kind such as Clear that has
// no counted text, takes the plain one.
QString Named(const TrText& plain, const TrCountedText* counted, int songs) {
    return counted && songs > 0 ? counted->forCount(songs) : plain.toString();
}

bool RunHistoryCommand(LibrarySession& session, Prompt& prompt, bool undo) {
    if (!session.IsConnected() || session.Gate().HoldOff()) {
        return false;
    }
    LibraryHistory& history = session.History();
    const auto next = undo ? history.NextUndo(session.Db()) : history.NextRedo(session.Db());
    // Nothing to undo or redo is no failure: the command ends without a message.
    if (!next) {
        return false;
    }
    try {
        if (undo) {
            history.Undo(session.Card());
        } else {
            history.Redo(session.Card());
        }
    } catch (const Error& error) {
        prompt.Warn(texts::kTitleOrvane,
                    (undo ? texts::kUndoFailed : texts::kRedoFailed).arg(error.message()));
        return false;
    }
    return true;
}

}  // namespace

QString UndoText(const HistoryAction& action) {
    const ActionNames& names = NamesOf(action.kind);
    return Named(names.undo, names.undoSongs, action.songs);
}

QString RedoText(const HistoryAction& action) {
    const ActionNames& names = NamesOf(action.kind);
    return Named(names.redo, names.redoSongs, action.songs);
}

bool RunUndoCommand(LibrarySession& session, Prompt& prompt) {
    return RunHistoryCommand(session, prompt, true);
}

bool RunRedoCommand(LibrarySession& session, Prompt& prompt) {
    return RunHistoryCommand(session, prompt, false);
}

}  // namespace orvane
