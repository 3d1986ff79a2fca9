/*
 * Removes one library item, or clears the library. Both commands check their words and options
 * before they connect, so a usage error comes before any work on the library. RemoveLibraryItem
 * and RunClearCommand do the work; the code here turns their results into messages and an exit
 * status, in which work done only in part counts as failed.
 */
#include "cli/cli_prompt.h"
#include "cli/commands.h"
#include "cli/connected_library.h"
#include "commands/clear_command.h"
#include "commands/remove_command.h"
#include "library/library_session.h"
#include "platform/text.h"
#include "platform/texts.h"

namespace orvane::cli {

RmCommand::RmCommand()
    : Command(QStringLiteral("rm"), texts::kCliRmHelp, texts::kCliRmUsage,
              {{QStringLiteral("with-tracks")}, 2, 2}) {}

int RmCommand::Run(CliContext& context, const Arguments& arguments) const {
    const QStringList& args = arguments.words;
    const std::optional<LibraryItemKind> kind = LibraryItemKindNamed(args[0]);
    const bool withTracks = arguments.Has(QStringLiteral("with-tracks"));
    bool idOk = false;
    const qint32 id = args[1].toInt(&idOk);
    // toInt leaves idOk false for a word that is not a whole number or does not fit an int. The
    // option with-tracks goes with a playlist only; for another kind it is refused.
    if (!kind || !idOk || (withTracks && kind != LibraryItemKind::Playlist)) {
        return UsageError(context);
    }
    return WithConnectedLibrary(context, [&](LibrarySession& session) {
        if (!LibraryItemExists(session, *kind, id)) {
            context.err << texts::kCliNoSuchItem.arg(args[0]).arg(id);
            return static_cast<int>(kExitFailed);
        }
        const std::optional<RemovalReport> removed =
            RemoveLibraryItem(session, *kind, id, withTracks);
        if (!removed) {
            return static_cast<int>(kExitFailed);
        }
        const RemovalReport& report = *removed;
        context.out << texts::kCliRemoved.arg(args[0]).arg(id).arg(
            Counted(report.songsRemoved, texts::kSong, texts::kSongs));
        // The removal itself has been reported above; song files left behind still make the status
        // kExitFailed, and the message carries the first failure as the reason.
        if (report.filesNotDeleted > 0) {
            context.err << texts::kCliFilesLeftOnCard.arg(
                Counted(report.filesNotDeleted, texts::kSongFileWas, texts::kSongFilesWere),
                report.firstFailure);
            return static_cast<int>(kExitFailed);
        }
        return static_cast<int>(kExitOk);
    });
}

ClearCommand::ClearCommand()
    : Command(QStringLiteral("clear"), texts::kCliClearHelp, texts::kCliClearUsage,
              {{QStringLiteral("yes")}, 0, 0}) {}

int ClearCommand::Run(CliContext& context, const Arguments& arguments) const {
    // Clearing has to be confirmed on the command line; without yes the library is not even
    // connected.
    if (!arguments.Has(QStringLiteral("yes"))) {
        return UsageError(context);
    }
    return WithConnectedLibrary(context, [&](LibrarySession& session) {
        CliPrompt prompt(context.err, true);
        const bool cleared = RunClearCommand(session, prompt);
        // A cleared library is not enough for kExitOk: a problem counted by the prompt on the way
        // fails the command too.
        return static_cast<int>(cleared && prompt.Problems() == 0 ? kExitOk : kExitFailed);
    });
}

}  // namespace orvane::cli
