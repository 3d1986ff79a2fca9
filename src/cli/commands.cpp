#include "cli/commands.h"

namespace orvane::cli {

int RunCardCommand(CliContext& context, const QStringList& args);

const QList<Command>& Commands() {
    static const QList<Command> commands = {
        {"card", "card                prints the phone card folder that commands work on",
         RunCardCommand},
    };
    return commands;
}

}  // namespace orvane::cli
