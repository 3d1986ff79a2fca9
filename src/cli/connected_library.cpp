#include "cli/connected_library.h"

#include "cli/card_folder.h"
#include "cli/cli_host.h"
#include "library/card_layout.h"
#include "library/library_db.h"
#include "library/library_session.h"
#include "library/read_only_library.h"
#include "platform/text.h"

namespace orvane::cli {

int WithConnectedLibrary(CliContext& context, const std::function<int(LibrarySession&)>& work) {
    const std::optional<QString> cardFolder = ResolveCardFolder(context);
    if (!cardFolder) {
        return kExitFailed;
    }
    CliHost host(context.err, context.errIsTerminal);
    LibrarySession session(
        SessionServices{context.fileSystem, context.volumes, host, context.clock, context.paths});
    session.SetCardFolder(*cardFolder);
    try {
        session.ConnectDatabase(*cardFolder);
    } catch (const Error& error) {
        context.err << "orvane-cli: " << error.message() << "\n";
        return kExitFailed;
    }
    int status = kExitFailed;
    try {
        status = work(session);
    } catch (const Error& error) {
        context.err << "orvane-cli: " << error.message() << "\n";
    }
    try {
        const CommitReport report = session.DisconnectDatabase();
        if (!report.unconfirmed.isEmpty()) {
            context.err << "orvane-cli: the library was written to the card, but the card did "
                           "not confirm that it keeps it: "
                        << report.unconfirmed
                        << "\nCheck the card; files waiting to be deleted are deleted at the next "
                           "run.\n";
            return kExitFailed;
        }
        if (report.filesNotDeleted > 0) {
            context.err << "orvane-cli: the library was written to the card, but "
                        << Counted(report.filesNotDeleted, QStringLiteral("song file"),
                                   QStringLiteral("song files"))
                        << " it no longer names could not be deleted; the next run tries again: "
                        << report.firstFailure << "\n";
            return kExitFailed;
        }
    } catch (const Error& error) {
        // This process ends here: what it changed is kept on this computer, not lost.
        const QString kept = session.AbandonChanges();
        context.err << "orvane-cli: " << error.message() << "\n";
        if (!kept.isEmpty()) {
            context.err << "orvane-cli: your changes are kept in " << kept
                        << "; the next run on this card takes off it the songs this run copied.\n";
        }
        return kExitFailed;
    }
    return status;
}

int WithLibraryReadOnly(CliContext& context, const std::function<int(LibraryDb&)>& work) {
    const std::optional<QString> cardFolder = ResolveCardFolder(context);
    if (!cardFolder) {
        return kExitFailed;
    }
    try {
        ReadOnlyLibrary library(context.fileSystem, CardLibraryPath(*cardFolder));
        return work(library.Db());
    } catch (const Error& error) {
        context.err << "orvane-cli: " << error.message() << "\n";
        return kExitFailed;
    }
}

}  // namespace orvane::cli
