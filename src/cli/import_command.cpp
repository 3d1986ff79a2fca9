/*
 * Builds the import list from the given paths, then runs the import on the connected library and
 * prints four counts. Wrong usage and an empty list are answered before a card is looked for, each
 * with its own exit status.
 */
#include <QFileInfo>

#include "cli/cli_prompt.h"
#include "cli/connected_library.h"
#include "cli/stored_defaults.h"
#include "import/import_run.h"
#include "import/import_sources.h"
#include "library/library_session.h"

namespace orvane::cli {

// orvane-cli import PATH...: imports files and folders as a drop of those names would, then
// writes the library back.
int RunImportCommand(CliContext& context, const QStringList& args) {
    if (args.isEmpty()) {
        context.err << "orvane-cli: usage: orvane-cli import PATH...\n";
        return kExitUsage;
    }
    QStringList names;
    for (const QString& arg : args) {
        // Makes relative paths absolute against the current directory before the list is built.
        names.append(QFileInfo(arg).absoluteFilePath());
    }
    const ImportList list = ImportListFromDrop(context.fileSystem, names);
    if (list.isEmpty()) {
        context.err << "orvane-cli: no Windows Media Audio files (.wma) among the given paths\n";
        return kExitFailed;
    }
    const DefaultNames defaults = StoredDefaults(context.paths);
    return WithConnectedLibrary(context, [&](LibrarySession& session) {
        CliPrompt prompt(context.err, false);
        const ImportReport report = Form_DropFiles(session, prompt, list, defaults, context.random);
        // An import that did not run has no counts worth printing, so it fails without them.
        if (!report.ran) {
            return static_cast<int>(kExitFailed);
        }
        context.out << report.accepted << " accepted, " << report.skipped << " skipped, "
                    << report.alreadyInLibrary << " already in the library, " << report.failedToCopy
                    << " failed to copy\n";
        // Only copy failures count against the command: 0 accepted and 3 skipped still ends in
        // kExitOk.
        return static_cast<int>(report.failedToCopy == 0 ? kExitOk : kExitFailed);
    });
}

}  // namespace orvane::cli
