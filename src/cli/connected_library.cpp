/*
 * Runs a command's work on the library of a card, either through a session that connects and
 * writes back or through a read-only opening of the library file. Both routes resolve the card
 * folder first and return kExitFailed without running the work when there is none. On the writing
 * route RunConnected sets the order of the steps and reports through a view that turns failures
 * into lines on the error stream. On the reading route a thrown Error becomes such a line.
 */
#include "cli/connected_library.h"

#include "cli/card_folder.h"
#include "cli/cli_texts.h"
#include "cli/stop_signals.h"
#include "commands/connected_run.h"
#include "commands/connection_commands.h"
#include "library/card_layout.h"
#include "library/library_db.h"
#include "library/read_only_library.h"

namespace orvane::cli {

// host_ must stay declared before session_: members are built in that order, and the session's
// services are given host_.
CardSession::CardSession(CliContext& context, const QString& cardFolder)
    : host_(context.err, context.errIsTerminal, context.verbose),
      session_(SessionServices{context.fileSystem, context.volumes, host_, context.clock,
                               context.paths}) {
    session_.SetCardFolder(cardFolder);
}

namespace {

// A connected run's failures on the error stream, in orvane-cli's words.
class RunPrintout : public ConnectedRunView {
public:
    RunPrintout(CliContext& context, const std::function<void(bool onCard)>& written)
        : context_(context), written_(written) {}

    void Failed(const QString& message) override {
        context_.err << texts::kCliMessage.arg(message);
    }
    void NeedsRepair(const QString& message) override {
        context_.err << texts::kCliMessage.arg(message) << texts::kCliRepairWithCheck;
    }
    void WriteBackEnded(bool onCard) override {
        // The default `written` is empty, and calling an empty std::function would throw.
        if (written_) {
            written_(onCard);
        }
    }
    void WrittenIncompletely(const CommitReport& report) override {
        // One message per report: names left unconfirmed take precedence over the count of files
        // not deleted.
        if (!report.unconfirmed.isEmpty()) {
            context_.err << texts::kCliUnconfirmed.arg(report.unconfirmed);
        } else {
            context_.err
                << texts::kCliFilesLeft.forCount(report.filesNotDeleted).arg(report.firstFailure);
        }
    }
    void ChangesKept(const KeptChanges& kept) override {
        if (!kept.path.isEmpty()) {
            context_.err << (kept.songFilesCopied ? texts::kCliChangesKept
                                                  : texts::kCliChangesKeptNothingCopied)
                                .arg(kept.path);
        }
    }

private:
    CliContext& context_;
    // A reference to the caller's function, so the printout must not outlive the call that
    // received it.
    const std::function<void(bool onCard)>& written_;
};

}  // namespace

int WithConnectedLibrary(CliContext& context, const std::function<int(LibrarySession&)>& work,
                         const std::function<void(bool onCard)>& written) {
    const std::optional<QString> cardFolder = ResolveCardFolder(context);
    if (!cardFolder) {
        return kExitFailed;
    }
    return RunStoppable(context, [&] {
        CardSession card(context, *cardFolder);
        RunPrintout printout(context, written);
        // Starts as a failure, so work that was never begun cannot pass for a success.
        int status = kExitFailed;
        const ConnectedRun run = RunConnected(
            card.Session(), *cardFolder, [&] { status = work(card.Session()); }, printout);
        // The work's own status counts only after a complete run: kExitOk from the work still ends
        // as kExitFailed when a later step failed.
        return run.complete ? status : kExitFailed;
    });
}

int WithLibraryReadOnly(CliContext& context, const std::function<int(LibraryDb&)>& work) {
    return WithCardReadOnly(context, [&](LibraryDb& db, const QString&) { return work(db); });
}

int WithCardReadOnly(CliContext& context,
                     const std::function<int(LibraryDb&, const QString& cardFolder)>& work) {
    const std::optional<QString> cardFolder = ResolveCardFolder(context);
    if (!cardFolder) {
        return kExitFailed;
    }
    // Covers the opening and the work alike, so an Error thrown by `work` is printed here too.
    try {
        ReadOnlyLibrary library(context.fileSystem, CardLibraryPath(*cardFolder));
        return work(library.Db(), *cardFolder);
    } catch (const Error& error) {
        context.err << texts::kCliMessage.arg(error.message());
        return kExitFailed;
    }
}

}  // namespace orvane::cli
