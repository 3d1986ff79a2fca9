/*
 * Ejects the card through a session that is only given its folder here; unlike the editing
 * commands it does not go through WithConnectedLibrary, and RunEjectCommand's result alone decides
 * the exit status.
 */
#include "cli/card_folder.h"
#include "cli/cli_prompt.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/connected_library.h"
#include "commands/eject_command.h"

namespace orvane::cli {

EjectCommand::EjectCommand()
    : Command(QStringLiteral("eject"), texts::kCliEjectHelp, texts::kCliEjectUsage, {{}, 0, 0}) {}

int EjectCommand::Run(CliContext& context, const Arguments&) const {
    const std::optional<QString> cardFolder = ResolveCardFolder(context);
    if (!cardFolder) {
        return kExitFailed;
    }
    CardSession card(context, *cardFolder);
    CliPrompt prompt(context.err, false);
    return RunEjectCommand(card.Session(), prompt, context.ejector) ? kExitOk : kExitFailed;
}

}  // namespace orvane::cli
