#pragma once

#include <QString>

#include "library/library_history.h"

namespace orvane {

class LibrarySession;
class Prompt;

// The Edit menu's Undo and Redo items as they name the change: "Undo delete of 12 songs".
QString UndoText(const HistoryAction& action);
QString RedoText(const HistoryAction& action);

// Undo: puts the library back as it was before the last change, and what that change gave
// to delete from the card back with it (doc/card-transaction.md). Returns whether the
// library changed; held off with a notice while an operation runs, and a failure is told
// through `prompt` with the library as it was.
bool RunUndoCommand(LibrarySession& session, Prompt& prompt);
// Redo: makes the change that Undo took back again, the same way.
bool RunRedoCommand(LibrarySession& session, Prompt& prompt);

}  // namespace orvane
