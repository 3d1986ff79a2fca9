#include "cli/card_folder.h"
#include "cli/cli_host.h"
#include "cli/cli_prompt.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "commands/eject_command.h"
#include "library/library_session.h"

namespace orvane::cli {

EjectCommand::EjectCommand()
    : Command(QStringLiteral("eject"), texts::kCliEjectHelp, texts::kCliEjectUsage, {{}, 0, 0}) {}

int EjectCommand::Run(CliContext& context, const Arguments&) const {
    const std::optional<QString> cardFolder = ResolveCardFolder(context);
    if (!cardFolder) {
        return kExitFailed;
    }
    CliHost host(context.err, context.errIsTerminal, context.verbose);
    LibrarySession session(
        SessionServices{context.fileSystem, context.volumes, host, context.clock, context.paths});
    session.SetCardFolder(*cardFolder);
    CliPrompt prompt(context.err, false);
    return RunEjectCommand(session, prompt, context.ejector) ? kExitOk : kExitFailed;
}

}  // namespace orvane::cli
