#pragma once

#include <QList>
#include <QtGlobal>

#include "browser/context_menus.h"

namespace orvane {

class BrowserList;
class FieldEditor;
class LibrarySession;
class Prompt;

// What the item commands work on: the library, the user's answers, the list and its editor.
struct ItemCommandContext {
    LibrarySession& session;
    Prompt& prompt;
    BrowserList& list;
    FieldEditor& editor;
};

// Rewrites the number column of rows 2 to the last as "1.", "2.", ...; row 1, the up row,
// keeps its text.
void RenumberRows(BrowserList& list);

// Runs the command `commandId` chosen from the menu of `choice` on its item; an id that menu
// does not hold (0 for a dismissed menu) does nothing. An edit command opens the editor over
// the selected row, with the item's current name for the name edits (empty when the item is
// gone). A delete command asks first (title "Docomo Orvane"), removes the item with its songs
// and their files, takes the selected row out when it is still the item's row, and renumbers
// the rows. While a long operation runs, a delete is held off with a notice before it asks.
// A removal or name query that fails warns through the prompt (title "Orvane") and leaves
// the row as it was; song files that could not be deleted from the card are warned about too.
// REQUIRES: a connected session; `choice` from ChooseContextMenu for the selected row.
void RunItemCommand(ItemCommandContext& context, const ContextMenuChoice& choice, qint32 commandId);

// The delete command on several selected rows, `items` (from ChooseContextMenu, all of one
// menu): asks once (title "Docomo Orvane", No the default) with the songs that go in all, and
// for playlists a second time whether their songs go too, then removes everything as one
// change (RemoveLibraryItems). A failure is warned about through the prompt, nothing
// removed. Returns whether anything was removed; the caller lists the level again.
// REQUIRES: a connected session.
bool RunDeleteSelection(ItemCommandContext& context, const QList<ContextMenuChoice>& items);

}  // namespace orvane
