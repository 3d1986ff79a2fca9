/*
 * Prints the card folder that ResolveCardFolder settles on, alone on a line.
 */
#include "cli/card_folder.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"

namespace orvane::cli {

CardCommand::CardCommand()
    : Command(QStringLiteral("card"), texts::kCliCardHelp, texts::kCliCardUsage, {{}, 0, 0}) {}

int CardCommand::Run(CliContext& context, const Arguments&) const {
    const std::optional<QString> cardFolder = ResolveCardFolder(context);
    // ResolveCardFolder has already put the reason on context.err.
    if (!cardFolder) {
        return kExitFailed;
    }
    context.out << *cardFolder << "\n";
    return kExitOk;
}

}  // namespace orvane::cli
