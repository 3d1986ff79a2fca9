/*
 * Prints the one folder that ResolveCardFolder finds, or fails with nothing on the output.
 */
#include "cli/card_folder.h"
#include "cli/commands.h"

namespace orvane::cli {

CardCommand::CardCommand()
    : Command(QStringLiteral("card"),
              QStringLiteral("card                prints the phone card folder that commands "
                             "work on"),
              QStringLiteral("orvane-cli: card takes no arguments\n"), {{}, 0, 0}) {}

int CardCommand::Run(CliContext& context, const Arguments&) const {
    const std::optional<QString> cardFolder = ResolveCardFolder(context);
    // No message is needed here, since ResolveCardFolder writes its own.
    if (!cardFolder) {
        return kExitFailed;
    }
    context.out << *cardFolder << "\n";
    return kExitOk;
}

}  // namespace orvane::cli
