#include "cli/cli_prompt.h"
#include "cli/commands.h"
#include "cli/connected_library.h"
#include "commands/clear_command.h"
#include "commands/remove_command.h"
#include "library/library_session.h"
#include "platform/text.h"

namespace orvane::cli {

RmCommand::RmCommand()
    : Command(QStringLiteral("rm"),
              QStringLiteral("rm song|album|artist|genre ID | rm playlist ID [--with-tracks]\n"
                             "                      removes the item with its songs and their "
                             "files"),
              QStringLiteral("orvane-cli: usage: orvane-cli rm song|album|artist|genre ID\n"
                             "                   orvane-cli rm playlist ID [--with-tracks]\n"),
              {{QStringLiteral("with-tracks")}, 2, 2}) {}

int RmCommand::Run(CliContext& context, const Arguments& arguments) const {
    const QStringList& args = arguments.words;
    const std::optional<LibraryItemKind> kind = LibraryItemKindNamed(args[0]);
    const bool withTracks = arguments.Has(QStringLiteral("with-tracks"));
    bool idOk = false;
    const qint32 id = args[1].toInt(&idOk);
    if (!kind || !idOk || (withTracks && kind != LibraryItemKind::Playlist)) {
        return UsageError(context);
    }
    return WithConnectedLibrary(context, [&](LibrarySession& session) {
        if (!LibraryItemExists(session, *kind, id)) {
            context.err << "orvane-cli: there is no " << args[0] << " with ID " << id
                        << "; nothing was changed\n";
            return static_cast<int>(kExitFailed);
        }
        const std::optional<RemovalReport> removed =
            RemoveLibraryItem(session, *kind, id, withTracks);
        if (!removed) {
            return static_cast<int>(kExitFailed);
        }
        const RemovalReport& report = *removed;
        context.out << "Removed the " << args[0] << " " << id << " and "
                    << Counted(report.songsRemoved, QStringLiteral("song"), QStringLiteral("songs"))
                    << "\n";
        if (report.filesNotDeleted > 0) {
            context.err << "orvane-cli: "
                        << Counted(report.filesNotDeleted, QStringLiteral("song file was"),
                                   QStringLiteral("song files were"))
                        << " left on the card: " << report.firstFailure << "\n";
            return static_cast<int>(kExitFailed);
        }
        return static_cast<int>(kExitOk);
    });
}

ClearCommand::ClearCommand()
    : Command(QStringLiteral("clear"),
              QStringLiteral("clear --yes         erases the whole library and the card's song "
                             "files"),
              QStringLiteral("orvane-cli: clear erases every record of the library and every "
                             "song file on the card; confirm with: orvane-cli clear --yes\n"),
              {{QStringLiteral("yes")}, 0, 0}) {}

int ClearCommand::Run(CliContext& context, const Arguments& arguments) const {
    if (!arguments.Has(QStringLiteral("yes"))) {
        return UsageError(context);
    }
    return WithConnectedLibrary(context, [&](LibrarySession& session) {
        CliPrompt prompt(context.err, true);
        const bool cleared = RunClearCommand(session, prompt);
        return static_cast<int>(cleared && prompt.Problems() == 0 ? kExitOk : kExitFailed);
    });
}

}  // namespace orvane::cli
