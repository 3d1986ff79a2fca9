#include <QFile>
#include <QFileInfo>

#include "cli/cli_prompt.h"
#include "cli/commands.h"
#include "cli/connected_library.h"
#include "import/import_run.h"
#include "import/import_sources.h"
#include "library/library_session.h"
#include "settings/default_names.h"
#include "settings/settings.h"

namespace orvane::cli {

namespace {

// The window's default names, without creating a settings file where none is.
DefaultNames ReadDefaults(const AppPaths& paths) {
    if (!QFile::exists(paths.SettingsFile())) {
        return {};
    }
    return DefaultNames::Peek(Settings(paths.SettingsFile()));
}

}  // namespace

ImportCommand::ImportCommand()
    : Command(QStringLiteral("import"),
              QStringLiteral("import PATH...      imports .wma files and folders, copying the "
                             "songs to the card"),
              QStringLiteral("orvane-cli: usage: orvane-cli import PATH...\n"), {{}, 1}) {}

int ImportCommand::Run(CliContext& context, const Arguments& arguments) const {
    QStringList names;
    for (const QString& arg : arguments.words) {
        names.append(QFileInfo(arg).absoluteFilePath());
    }
    const ImportList list = ImportListFromDrop(context.fileSystem, names);
    if (list.isEmpty()) {
        context.err << "orvane-cli: no Windows Media Audio files (.wma) among the given paths\n";
        return kExitFailed;
    }
    const DefaultNames defaults = ReadDefaults(context.paths);
    return WithConnectedLibrary(context, [&](LibrarySession& session) {
        CliPrompt prompt(context.err, false);
        const ImportReport report = Form_DropFiles(session, prompt, list, defaults, context.random);
        if (!report.ran) {
            return static_cast<int>(kExitFailed);
        }
        context.out << report.accepted << " accepted, " << report.skipped << " skipped, "
                    << report.alreadyInLibrary << " already in the library, " << report.failedToCopy
                    << " failed to copy\n";
        return static_cast<int>(report.failedToCopy == 0 ? kExitOk : kExitFailed);
    });
}

}  // namespace orvane::cli
