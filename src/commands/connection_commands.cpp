/*
 * Carries out connecting, disconnecting and quitting on a session, and turns the session's errors
 * into prompts and a bool. Connect and disconnect share Commit, so an open library has to be
 * written back before another card is opened. Where the write-back fails, the library stays open
 * until OfferToQuitAnyway or KeepChanges gives it up.
 */
#include "commands/connection_commands.h"

#include "commands/commands_texts.h"
#include "commands/file_choices.h"
#include "library/card_detection.h"
#include "library/card_layout.h"
#include "library/library_session.h"
#include "library/session_error.h"
#include "platform/host.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"

namespace orvane {

namespace {

// What is true after a failed write-back, in the window: the library is still open.
QString StaysOpen(const WriteBackError& error) {
    return texts::kStaysOpen.arg(error.message());
}

void ReportCommit(Prompt& prompt, const CommitReport& report) {
    // At most one warning is shown. A report with an unconfirmed write and 2 files left gives only
    // the first, whose text already says that waiting files go at the next connect.
    if (!report.unconfirmed.isEmpty()) {
        prompt.Warn(texts::kTitleOrvane, texts::kWrittenButUnconfirmed.arg(report.unconfirmed));
    } else if (report.filesNotDeleted > 0) {
        prompt.Warn(
            texts::kTitleOrvane,
            texts::kWrittenButFilesLeft.forCount(report.filesNotDeleted).arg(report.firstFailure));
    }
}

// Commits the open library; on a card whose library changed meanwhile, asks before writing
// over it. True when the library was written back and closed.
bool Commit(LibrarySession& session, Prompt& prompt) {
    // The first try does not force the write: a card that changed since connect ends in
    // CardChangedError, which leads to the question instead of a warning.
    try {
        ReportCommit(prompt, session.DisconnectDatabase());
        return true;
    } catch (const CardChangedError& error) {
        if (!prompt.Ask({texts::kTitleOrvane,
                         texts::kOverwriteChangedCard.arg(error.message()),
                         {},
                         false})) {
            return false;
        }
    } catch (const WriteBackError& error) {
        prompt.Warn(texts::kTitleOrvane, StaysOpen(error));
        return false;
    }
    try {
        // Reached only after a Yes, so the check that raised the question is overridden. Other
        // write-back failures can still occur and leave the library open.
        ReportCommit(prompt, session.DisconnectDatabase(CardTransaction::Overwrite::Always));
        return true;
    } catch (const WriteBackError& error) {
        prompt.Warn(texts::kTitleOrvane, StaysOpen(error));
        return false;
    }
}

bool Connect(LibrarySession& session, Prompt& prompt, const QString& cardFolder) {
    // A library that could not be written back first stays open: nothing changed.
    if (session.IsConnected() && !Commit(session, prompt)) {
        return false;
    }
    try {
        session.ConnectDatabase(cardFolder);
        return true;
    } catch (const RepairableLibraryError& error) {
        prompt.Warn(texts::kTitleOrvane, texts::kRepairWithCheckCard.arg(error.message()));
        return false;
    } catch (const SessionError& error) {
        prompt.Warn(texts::kTitleOrvane, error.message());
        return false;
    }
}

}  // namespace

QString KnownOrFoundCardFolder(LibrarySession& session, Prompt& prompt) {
    if (session.CardFolder().isEmpty()) {
        auto& services = session.Services();
        services.host.AddNotifyMessage(texts::kRescanned, 20);
        QString found;
        if (DetectPhoneCard(services.volumes, services.fileSystem, services.host, found)) {
            // Stored in the session and read back from there below, so the warning and the
            // returned value rest on the same folder.
            session.SetCardFolder(found);
        }
        if (session.CardFolder().isEmpty()) {
            prompt.Warn(texts::kTitleOrvane, texts::kLibraryNotFound);
        }
    }
    return session.CardFolder();
}

bool RunConnectCommand(LibrarySession& session, Prompt& prompt) {
    if (session.Gate().HoldOff()) {
        return false;
    }
    const QString cardFolder = KnownOrFoundCardFolder(session, prompt);
    return !cardFolder.isEmpty() && Connect(session, prompt, cardFolder);
}

bool RunManualConnectCommand(LibrarySession& session, Prompt& prompt, const QString& chosenFile) {
    if (chosenFile.isEmpty() || session.Gate().HoldOff()) {
        return false;
    }
    const std::optional<QString> cardFolder = CardFolderOfLibrary(chosenFile);
    if (!cardFolder) {
        prompt.Warn(texts::kTitleDocomo, texts::kInvalidFolderStructure);
        return false;
    }
    // Set before connecting, so KnownOrFoundCardFolder can return this folder later without a
    // search.
    session.SetCardFolder(*cardFolder);
    return Connect(session, prompt, session.CardFolder());
}

bool RunManualConnectCommand(LibrarySession& session, Prompt& prompt, FileChoices& choices) {
    // The gate is asked before the file dialog, which the && then skips; the other overload asks
    // it again once a file is chosen.
    return !session.Gate().HoldOff() &&
           RunManualConnectCommand(session, prompt, choices.ChooseLibraryFile());
}

bool RunDisconnectCommand(LibrarySession& session, Prompt& prompt) {
    if (!session.IsConnected() || session.Gate().HoldOff()) {
        return false;
    }
    try {
        return Commit(session, prompt);
    } catch (const SessionError& error) {
        // Written back or not, the library could not be opened again: it is closed.
        prompt.Warn(texts::kTitleOrvane, error.message());
        // True although an error was told, because the library is closed and the window has to
        // show that.
        return true;
    }
}

bool OfferToQuitAnyway(LibrarySession& session, Prompt& prompt) {
    if (!session.IsConnected() ||
        !prompt.Ask({texts::kTitleOrvane, texts::kQuitAnyway, {}, false})) {
        return false;
    }
    const KeptChanges kept = KeepChanges(session);
    prompt.Message(Prompt::Icon::Information, texts::kTitleOrvane,
                   (kept.songFilesCopied ? texts::kChangesKeptIn : texts::kChangesKeptNothingCopied)
                       .arg(kept.path));
    return true;
}

KeptChanges KeepChanges(LibrarySession& session) {
    KeptChanges kept;
    // Asked before AbandonChanges gives the library up. The IsConnected test comes first so that
    // Card() is not called without an open library.
    kept.songFilesCopied = session.IsConnected() && session.Card().CopiedSongFiles();
    kept.path = session.AbandonChanges();
    return kept;
}

}  // namespace orvane
