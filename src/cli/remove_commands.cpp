#include "cli/cli_prompt.h"
#include "cli/connected_library.h"
#include "commands/clear_command.h"
#include "library/library_session.h"
#include "commands/remove_command.h"
#include "platform/text.h"

namespace orvane::cli {

namespace {

const char* kRmUsage =
    "orvane-cli: usage: orvane-cli rm song|album|artist|genre ID\n"
    "                   orvane-cli rm playlist ID [--with-tracks]\n";

}  // namespace

// orvane-cli rm KIND ID: what the browser's delete commands do, then the write-back.
int RunRmCommand(CliContext& context, const QStringList& args) {
    const std::optional<LibraryItemKind> kind =
        args.isEmpty() ? std::nullopt : LibraryItemKindNamed(args[0]);
    const bool withTracks = kind == LibraryItemKind::Playlist && args.size() == 3 &&
                            args[2] == QStringLiteral("--with-tracks");
    bool idOk = false;
    const qint32 id = args.size() >= 2 ? args[1].toInt(&idOk) : 0;
    if (!kind || !idOk || (args.size() != 2 && !withTracks)) {
        context.err << kRmUsage;
        return kExitUsage;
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

// orvane-cli clear --yes: empties the library and the card's song folder.
int RunClearCliCommand(CliContext& context, const QStringList& args) {
    if (args != QStringList{QStringLiteral("--yes")}) {
        context.err << "orvane-cli: clear erases every record of the library and every song file "
                       "on the card; confirm with: orvane-cli clear --yes\n";
        return kExitUsage;
    }
    return WithConnectedLibrary(context, [&](LibrarySession& session) {
        CliPrompt prompt(context.err, true);
        const bool cleared = RunClearCommand(session, prompt);
        return static_cast<int>(cleared && prompt.Problems() == 0 ? kExitOk : kExitFailed);
    });
}

}  // namespace orvane::cli
