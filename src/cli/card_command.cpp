#include "cli/card_folder.h"

namespace orvane::cli {

// orvane-cli card: prints the card folder the other commands would work on.
int RunCardCommand(CliContext& context, const QStringList& args) {
    if (!args.isEmpty()) {
        context.err << "orvane-cli: card takes no arguments\n";
        return kExitUsage;
    }
    const std::optional<QString> cardFolder = ResolveCardFolder(context);
    if (!cardFolder) {
        return kExitFailed;
    }
    context.out << *cardFolder << "\n";
    return kExitOk;
}

}  // namespace orvane::cli
