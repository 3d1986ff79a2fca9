/*
 * Imports files and folders into the card's library. The stored options are combined with the
 * command line, and the names are read into a list before any card is connected, so a list with
 * nothing to import ends the command early. Otherwise the import runs inside WithConnectedLibrary,
 * and its report is printed and turned into the exit status.
 */
#include <QFileInfo>

#include "cli/cli_prompt.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/connected_library.h"
#include "cli/import_printout.h"
#include "cli/stored_defaults.h"
#include "commands/import_commands.h"
#include "library/library_session.h"
#include "settings/default_names.h"

namespace orvane::cli {

ImportCommand::ImportCommand()
    : Command(QStringLiteral("import"), texts::kCliImportHelp, texts::kCliImportUsage,
              {{QStringLiteral("no-convert"), QStringLiteral("no-replaygain")}, 1}) {}

int ImportCommand::Run(CliContext& context, const Arguments& arguments) const {
    QStringList names;
    for (const QString& arg : arguments.words) {
        names.append(QFileInfo(arg).absoluteFilePath());
    }
    ImportOptions options = StoredImportOptions(context.paths);
    options.convert = !arguments.Has(QStringLiteral("no-convert"));
    // The option can only turn this off: a stored false stays false without it. Conversion above
    // is set by the command line alone, whatever was stored.
    options.conversion.replayGain =
        options.conversion.replayGain && !arguments.Has(QStringLiteral("no-replaygain"));
    const DroppedNames dropped = ReadDroppedNames(context.fileSystem, names, options.convert);
    if (dropped.list.isEmpty()) {
        // A report holding just the unread places lets them be printed the same way as after a
        // real import.
        ImportReport nothing;
        NoteUnreadPlaces(nothing, dropped.unread);
        PrintNotImported(context, nothing);
        context.err << (options.convert ? texts::kCliNoMusicFiles : texts::kCliNoWmaFiles);
        return kExitFailed;
    }
    const DefaultNames defaults = StoredDefaults(context.paths);
    return WithConnectedLibrary(context, [&](LibrarySession& session) {
        CliPrompt prompt(context.err, false);
        const ImportReport report =
            ImportDropped(session, prompt, dropped, defaults, context.random, options);
        if (!report.ran) {
            return static_cast<int>(kExitFailed);
        }
        PrintImportReport(context, report);
        // Files that were all in the library already are no failure; nothing imported for
        // another reason is.
        const bool leftOutForAReason =
            report.SongsAdded() == 0 && report.skipped + report.failedToCopy + report.cancelled > 0;
        // A copy failure fails the command even if other songs were added. With no copy failures,
        // 5 added and 1 skipped is a success, 0 added and 1 skipped a failure, and 0 added with 3
        // already there a success.
        return static_cast<int>(report.failedToCopy == 0 && !leftOutForAReason ? kExitOk
                                                                               : kExitFailed);
    });
}

}  // namespace orvane::cli
