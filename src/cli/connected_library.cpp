#include "cli/connected_library.h"

#include "cli/card_folder.h"
#include "cli/cli_texts.h"
#include "library/card_layout.h"
#include "library/library_db.h"
#include "library/read_only_library.h"
#include "library/session_error.h"

namespace orvane::cli {

CardSession::CardSession(CliContext& context, const QString& cardFolder)
    : host_(context.err, context.errIsTerminal, context.verbose),
      session_(SessionServices{context.fileSystem, context.volumes, host_, context.clock,
                               context.paths}) {
    session_.SetCardFolder(cardFolder);
}

int WithConnectedLibrary(CliContext& context, const std::function<int(LibrarySession&)>& work,
                         const std::function<void(bool onCard)>& written) {
    const std::optional<QString> cardFolder = ResolveCardFolder(context);
    if (!cardFolder) {
        return kExitFailed;
    }
    CardSession card(context, *cardFolder);
    LibrarySession& session = card.Session();
    try {
        session.ConnectDatabase(*cardFolder);
    } catch (const RepairableLibraryError& error) {
        context.err << texts::kCliMessage.arg(error.message()) << texts::kCliRepairWithCheck;
        return kExitFailed;
    } catch (const Error& error) {
        context.err << texts::kCliMessage.arg(error.message());
        return kExitFailed;
    }
    int status = kExitFailed;
    try {
        status = work(session);
    } catch (const Error& error) {
        context.err << texts::kCliMessage.arg(error.message());
    }
    try {
        const CommitReport report = session.DisconnectDatabase();
        if (written) {
            written(true);
        }
        if (!report.unconfirmed.isEmpty()) {
            context.err << texts::kCliUnconfirmed.arg(report.unconfirmed);
            return kExitFailed;
        }
        if (report.filesNotDeleted > 0) {
            context.err
                << texts::kCliFilesLeft.forCount(report.filesNotDeleted).arg(report.firstFailure);
            return kExitFailed;
        }
    } catch (const Error& error) {
        // This process ends here: what it changed is kept on this computer, not lost.
        const bool copied = session.IsConnected() && session.Card().CopiedSongFiles();
        const QString kept = session.AbandonChanges();
        context.err << texts::kCliMessage.arg(error.message());
        if (!kept.isEmpty()) {
            context.err << (copied ? texts::kCliChangesKept : texts::kCliChangesKeptNothingCopied)
                               .arg(kept);
        }
        if (written) {
            written(false);
        }
        return kExitFailed;
    }
    return status;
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
    try {
        ReadOnlyLibrary library(context.fileSystem, CardLibraryPath(*cardFolder));
        return work(library.Db(), *cardFolder);
    } catch (const Error& error) {
        context.err << texts::kCliMessage.arg(error.message());
        return kExitFailed;
    }
}

}  // namespace orvane::cli
