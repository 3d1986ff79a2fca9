#pragma once

#include <QString>

namespace orvane {

class FileChoices;
class LibrarySession;
class Prompt;

// The File menu's three commands, without their menu items. Each tells the user through
// `prompt` what went wrong and returns whether the library's state changed, so that the
// window knows to update its status bar and list.

// The card folder the card commands work on: the one found or chosen earlier, or else a new
// search, which says so in a notice and warns when it finds none (then empty).
QString KnownOrFoundCardFolder(LibrarySession& session, Prompt& prompt);
// Connect: the card found earlier, or a new search when none is known yet.
bool RunConnectCommand(LibrarySession& session, Prompt& prompt);
// Connect to the library file the user picked (an empty path: the dialog was cancelled). Only
// an "ldb.db" in a folder named exactly "WM_SYSTEM" is accepted; that folder's parent becomes
// the card folder.
bool RunManualConnectCommand(LibrarySession& session, Prompt& prompt, const QString& chosenFile);
// "Choose DB file...": the library file chosen through `choices`, connected to as above. Asks
// nothing while another operation runs.
bool RunManualConnectCommand(LibrarySession& session, Prompt& prompt, FileChoices& choices);
// Disconnect: writes the library back to the card; nothing when none is open. When the card's
// library changed since connect, asks before writing over it. Files the commit could not
// delete, and a card that did not confirm the write, are reported.
bool RunDisconnectCommand(LibrarySession& session, Prompt& prompt);
// The changes of a library that could not be written back, kept on this computer as an unsaved
// library (AbandonChanges) that the next connect to the card names: where, and whether song
// files were copied to the card for them. Nothing when no library is open.
struct KeptChanges {
    QString path;
    bool songFilesCopied = false;
};
KeptChanges KeepChanges(LibrarySession& session);
// After a disconnect that failed on quitting: asks whether to quit anyway and, on Yes, keeps
// the working copy as an unsaved library and says where. True when the library was closed.
bool OfferToQuitAnyway(LibrarySession& session, Prompt& prompt);

}  // namespace orvane
