#include "commands/eject_command.h"

#include "cli/card_folder.h"
#include "cli/cli_host.h"
#include "cli/cli_prompt.h"
#include "library/library_session.h"

namespace orvane::cli {

// orvane-cli eject: unmounts the phone card and powers it off, as the window's "Disconnect and
// eject" does once its library is written back.
int RunEjectCliCommand(CliContext& context, const QStringList& args) {
    if (!args.isEmpty()) {
        context.err << "orvane-cli: eject takes no arguments\n";
        return kExitUsage;
    }
    const std::optional<QString> cardFolder = ResolveCardFolder(context);
    if (!cardFolder) {
        return kExitFailed;
    }
    CliHost host(context.err, context.errIsTerminal);
    LibrarySession session(SessionServices{context.fileSystem, context.volumes, host,
                                                    context.clock, context.paths});
    session.SetCardFolder(*cardFolder);
    CliPrompt prompt(context.err, false);
    return RunEjectCommand(session, prompt, context.ejector) ? kExitOk : kExitFailed;
}

}  // namespace orvane::cli
