/*
 * Removes one library item, named by its kind and key, and reports on it in two steps.
 * WithConnectedLibrary gets two callbacks: work removes the item and gives the exit status, and
 * written is told whether the library reached the card and words the result to match. They share
 * `removed`, which is declared outside both and stays empty when nothing was removed.
 */
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/connected_library.h"
#include "commands/item_keys.h"
#include "library/library_session.h"

namespace orvane::cli {

RmCommand::RmCommand()
    : Command(QStringLiteral("rm"), texts::kCliRmHelp, texts::kCliRmUsage,
              {{QStringLiteral("with-tracks")}, 2, 2}) {}

int RmCommand::Run(CliContext& context, const Arguments& arguments) const {
    const QStringList& args = arguments.words;
    const std::optional<LibraryItemKind> kind = LibraryItemKindNamed(args[0]);
    const bool withTracks = arguments.Has(QStringLiteral("with-tracks"));
    // A key can be read only for a known kind, so an unknown kind gives no key and the one test of
    // key below covers both mistakes.
    const std::optional<qint32> key = kind ? LibraryItemKeyNamed(*kind, args[1]) : std::nullopt;
    if (!key || (withTracks && kind != LibraryItemKind::Playlist)) {
        return UsageError(context);
    }
    const qint32 id = *key;
    std::optional<RemovalReport> removed;
    const auto work = [&](LibrarySession& session) {
        if (!LibraryItemExists(session, *kind, id)) {
            // The connect may have finished an earlier session's work on the card.
            context.err << (session.Card().LeftoversDeleted() > 0
                                ? texts::kCliNoSuchItemAfterRecovery
                                : texts::kCliNoSuchItem)
                               .arg(args[0])
                               .arg(id);
            return static_cast<int>(kExitFailed);
        }
        // Assigned to the outer variable and not to a local one, since written reads it after work
        // has returned.
        removed = RemoveLibraryItem(session, *kind, id, withTracks);
        if (!removed) {
            return static_cast<int>(kExitFailed);
        }
        // The report is already set here, so written still tells how many songs went although the
        // status is kExitFailed.
        if (removed->filesNotDeleted > 0) {
            context.err << texts::kCliFilesLeftOnCard.forCount(removed->filesNotDeleted)
                               .arg(removed->firstFailure);
            return static_cast<int>(kExitFailed);
        }
        return static_cast<int>(kExitOk);
    };
    // Said once the library is written back: a removal the card never got is kept unsaved.
    const auto written = [&](bool onCard) {
        // Empty when the item was not there or its removal gave no report; work's status then
        // tells of the failure.
        if (removed) {
            context.out << (onCard ? texts::kCliRemoved : texts::kCliRemovalUnsaved)
                               .forCount(removed->songsRemoved)
                               .arg(args[0])
                               .arg(id);
        }
    };
    return WithConnectedLibrary(context, work, written);
}

}  // namespace orvane::cli
