#include "commands/import_commands.h"

#include "commands/commands_texts.h"
#include "import/import_sources.h"
#include "library/library_session.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"

namespace orvane {

ImportReport ImportDroppedNames(LibrarySession& session, Prompt& prompt, const QStringList& names,
                                const DefaultNames& defaults, RandomSource& random,
                                const ImportOptions& options) {
    QList<UnreadPlace> unread;
    const ImportList list =
        ImportListFromDrop(session.Services().fileSystem, names, options.convert, &unread);
    ImportReport report;
    if (!list.isEmpty()) {
        report = Form_DropFiles(session, prompt, list, defaults, random, options);
    }
    NoteUnreadPlaces(report, unread);
    return report;
}

bool MayChooseFilesToImport(LibrarySession& session, Prompt& prompt) {
    if (session.IsConnected()) {
        return true;
    }
    prompt.Warn(texts::kTitleDocomo, texts::kConnectFirst);
    return false;
}

ImportReport ImportChosenFiles(LibrarySession& session, Prompt& prompt, const QStringList& files,
                               const DefaultNames& defaults, RandomSource& random,
                               const ImportOptions& options) {
    if (files.isEmpty()) {
        return {};
    }
    const ImportList list = ImportListFromChosenFiles(session.Services().fileSystem, files);
    if (list.isEmpty()) {
        prompt.Warn(texts::kTitleDocomo, texts::kNoSuitableFiles);
        return {};
    }
    return Form_DropFiles(session, prompt, list, defaults, random, options);
}

}  // namespace orvane
