#include "cli/connected_library.h"

#include "cli/card_folder.h"
#include "cli/cli_host.h"
#include "library/library_db.h"
#include "library/library_session.h"

namespace orvane::cli {

int WithConnectedLibrary(CliContext& context, const std::function<int(LibrarySession&)>& work) {
    const std::optional<QString> cardFolder = ResolveCardFolder(context);
    if (!cardFolder) {
        return kExitFailed;
    }
    CliHost host(context.err, context.errIsTerminal);
    LibrarySession session(LibrarySession::Services{context.fileSystem, context.volumes, host,
                                                    context.clock, context.paths});
    session.SetCardFolder(*cardFolder);
    int status = kExitFailed;
    try {
        session.ConnectDatabase(*cardFolder);
        try {
            status = work(session);
        } catch (const Error& error) {
            context.err << "orvane-cli: " << error.message() << "\n";
            status = kExitFailed;
        }
        session.DisconnectDatabase();
    } catch (const Error& error) {
        context.err << "orvane-cli: " << error.message() << "\n";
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
        LibraryDb db;
        db.OpenFile(CardLibraryPath(*cardFolder), LibraryDb::Access::ReadOnly);
        return work(db);
    } catch (const Error& error) {
        context.err << "orvane-cli: " << error.message() << "\n";
        return kExitFailed;
    }
}

}  // namespace orvane::cli
