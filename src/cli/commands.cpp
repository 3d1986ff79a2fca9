/*
 * Builds the command objects on the first call and returns the same list from then on. The objects
 * are const and shared, so a run's state belongs in CliContext; a new command must be added here.
 */
#include "cli/commands.h"

namespace orvane::cli {

const QList<std::shared_ptr<const Command>>& Commands() {
    static const QList<std::shared_ptr<const Command>> commands = {
        std::make_shared<CardCommand>(),   std::make_shared<InfoCommand>(),
        std::make_shared<LsCommand>(),     std::make_shared<ImportCommand>(),
        std::make_shared<SyncCommand>(),   std::make_shared<PlaylistCommand>(),
        std::make_shared<RmCommand>(),     std::make_shared<EditCommand>(),
        std::make_shared<ClearCommand>(),  std::make_shared<AsfCommand>(),
        std::make_shared<CheckCommand>(),  std::make_shared<EjectCommand>(),
        std::make_shared<ExportCommand>(),
    };
    return commands;
}

}  // namespace orvane::cli
