/*
 * Turns the connect, disconnect and quit commands into session calls and tells the user how each
 * ended. Connecting and disconnecting share Commit, which writes the open library back and asks
 * before overwriting a card that changed meanwhile. A connect runs it first when a library is
 * open, so changes to one card are settled before the next is opened. When the write-back fails
 * the library stays open, and OfferToQuitAnyway is then the way out that keeps the changes as a
 * backup.
 */
#include "library/connection_commands.h"

#include "library/card_detection.h"
#include "library/library_session.h"
#include "platform/app_texts.h"
#include "platform/host.h"
#include "platform/prompt.h"
#include "platform/text.h"

namespace orvane {

namespace {

// What is true after a failed write-back, in the window: the library is still open.
QString StaysOpen(const WriteBackError& error) {
    return error.message() + QStringLiteral(
                                 "\nThe library stays open with all your changes. "
                                 "Check the card, then disconnect again.");
}

// Shows at most one warning. An unconfirmed write comes first, since the deletes then wait for the
// next connect and a count of failed ones would say nothing. Folders that could not be removed are
// not mentioned.
void ReportCommit(Prompt& prompt, const CommitReport& report) {
    if (!report.unconfirmed.isEmpty()) {
        prompt.Warn(kTitleOrvane,
                    QStringLiteral("The library was written to the card, but the card did not "
                                   "confirm that it keeps it: %1\nCheck the card before you "
                                   "remove it. Song files waiting to be deleted are deleted at "
                                   "the next connect.")
                        .arg(report.unconfirmed));
    } else if (report.filesNotDeleted > 0) {
        prompt.Warn(kTitleOrvane,
                    QStringLiteral("The library was written to the card, but %1 it no longer "
                                   "names could not be deleted from the card; the next connect "
                                   "tries again.\n%2")
                        .arg(Counted(report.filesNotDeleted, QStringLiteral("song file"),
                                     QStringLiteral("song files")),
                             report.firstFailure));
    }
}

// Commits the open library; on a card whose library changed meanwhile, asks before writing
// over it. True when the library was written back and closed.
bool Commit(LibrarySession& session, Prompt& prompt) {
    // The first try leaves a changed card alone and reports it as CardChangedError. Only that
    // error, answered with yes, falls through to the second try below; every other path returns or
    // throws. A SessionError not caught here goes on to the caller, and RunDisconnectCommand
    // handles it.
    try {
        ReportCommit(prompt, session.DisconnectDatabase());
        return true;
    } catch (const CardChangedError& error) {
        if (!prompt.Ask(kTitleOrvane,
                        error.message() + QStringLiteral("\nWrite your library over it anyway? "
                                                         "What changed on the card since you "
                                                         "connected will be lost."))) {
            return false;
        }
    } catch (const WriteBackError& error) {
        prompt.Warn(kTitleOrvane, StaysOpen(error));
        return false;
    }
    try {
        ReportCommit(prompt, session.DisconnectDatabase(CardTransaction::Overwrite::Always));
        return true;
    } catch (const WriteBackError& error) {
        prompt.Warn(kTitleOrvane, StaysOpen(error));
        return false;
    }
}

bool Connect(LibrarySession& session, Prompt& prompt, const QString& cardFolder) {
    // A library that could not be written back first stays open: nothing changed.
    if (session.IsConnected() && !Commit(session, prompt)) {
        return false;
    }
    // An earlier library is already written back and closed here, so a failure now leaves none
    // open, unlike the false returned above.
    try {
        session.ConnectDatabase(cardFolder);
        return true;
    } catch (const SessionError& error) {
        prompt.Warn(kTitleOrvane, error.message());
        return false;
    }
}

}  // namespace

// A folder the session already has is returned without a new search. The result is empty when
// detection finds nothing, and the user has then been warned, so callers need only stop.
QString KnownOrFoundCardFolder(LibrarySession& session, Prompt& prompt) {
    if (session.CardFolder().isEmpty()) {
        auto& services = session.services();
        services.host.AddNotifyMessage(
            QStringLiteral("Removable media rescanned for phone sd card"), 20);
        QString found;
        if (DetectPhoneCard(services.volumes, services.fileSystem, services.host, found)) {
            session.SetCardFolder(found);
        }
        if (session.CardFolder().isEmpty()) {
            prompt.Warn(
                kTitleOrvane,
                QStringLiteral("Database not found automatically, use offline connection."));
        }
    }
    return session.CardFolder();
}

bool RunConnectCommand(LibrarySession& session, Prompt& prompt) {
    if (session.HoldOff()) {
        return false;
    }
    const QString cardFolder = KnownOrFoundCardFolder(session, prompt);
    return !cardFolder.isEmpty() && Connect(session, prompt, cardFolder);
}

// Takes the card folder from the chosen file's path, which must lie directly in a folder spelled
// exactly WM_SYSTEM; the file's own name is not checked.
bool RunManualConnectCommand(LibrarySession& session, Prompt& prompt, const QString& chosenFile) {
    if (chosenFile.isEmpty() || session.HoldOff()) {
        return false;
    }
    QStringList pieces = chosenFile.split(u'/');
    // The size test comes first, as a path without "/" gives one piece and the index would be -1.
    if (pieces.size() < 2 || pieces[pieces.size() - 2] != QStringLiteral("WM_SYSTEM")) {
        prompt.Warn(
            kTitleDocomo,
            QStringLiteral("Invalid folder structure, put db file into WM_SYSTEM directory."));
        return false;
    }
    // Drops the file name and WM_SYSTEM: "/media/card/WM_SYSTEM/a.db" splits into five pieces, the
    // first empty, and the three kept join to "/media/card", which then gets its closing "/".
    pieces.resize(pieces.size() - 2);
    session.SetCardFolder(pieces.join(u'/') + u'/');
    return Connect(session, prompt, session.CardFolder());
}

// True means the library is closed, not that it was written back.
bool RunDisconnectCommand(LibrarySession& session, Prompt& prompt) {
    if (!session.IsConnected() || session.HoldOff()) {
        return false;
    }
    try {
        return Commit(session, prompt);
    } catch (const SessionError& error) {
        // Written back or not, the library could not be opened again: it is closed.
        prompt.Warn(kTitleOrvane, error.message());
        return true;
    }
}

// True tells the caller to quit. False also covers the case where no library is open, in which
// nothing is asked.
bool OfferToQuitAnyway(LibrarySession& session, Prompt& prompt) {
    if (!session.IsConnected() ||
        !prompt.Ask(kTitleOrvane,
                    QStringLiteral("The library could not be written back to the card.\nQuit "
                                   "anyway? Your changes are kept on this computer as an unsaved "
                                   "library, and the card keeps its previous one."))) {
        return false;
    }
    // The backup's place is known only once the session has been abandoned, so the message follows
    // it.
    const QString kept = session.AbandonChanges();
    prompt.Message(Prompt::Icon::Information, kTitleOrvane,
                   QStringLiteral("Your changes are kept in %1.\nThe next connect to this card "
                                  "names it again, and takes off the card the songs this session "
                                  "copied.")
                       .arg(kept));
    return true;
}

}  // namespace orvane
