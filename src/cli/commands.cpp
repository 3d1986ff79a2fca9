#include "cli/commands.h"

namespace orvane::cli {

const QList<Command>& Commands() {
    static const QList<Command> commands = {};
    return commands;
}

}  // namespace orvane::cli
