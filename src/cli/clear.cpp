/*
 * Clears the library of the connected card, provided that --yes is given. RunClearCommand does the
 * work, with a CliPrompt that writes to the error stream.
 */
#include "cli/cli_prompt.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/connected_library.h"
#include "commands/clear_command.h"
#include "library/library_session.h"

namespace orvane::cli {

ClearCommand::ClearCommand()
    : Command(QStringLiteral("clear"), texts::kCliClearHelp, texts::kCliClearUsage,
              {{QStringLiteral("yes")}, 0, 0}) {}

int ClearCommand::Run(CliContext& context, const Arguments& arguments) const {
    // Tested before connecting, so a call without --yes never opens the library.
    if (!arguments.Has(QStringLiteral("yes"))) {
        return UsageError(context);
    }
    return WithConnectedLibrary(context, [&](LibrarySession& session) {
        CliPrompt prompt(context.err, true);
        const bool cleared = RunClearCommand(session, prompt);
        // A clear that went through still fails the command when the prompt counted a problem.
        return static_cast<int>(cleared && prompt.Problems() == 0 ? kExitOk : kExitFailed);
    });
}

}  // namespace orvane::cli
