/*
 * Turns dropped names, chosen files or a chosen folder into an import list and hands it to
 * Form_DropFiles. A folder goes the way of a drop, so its unread places are reported too; chosen
 * files have a list builder of their own and a warning when nothing suitable is left. The two menu
 * commands ask the gate before they open a dialog.
 */
#include "commands/import_commands.h"

#include "commands/commands_texts.h"
#include "commands/file_choices.h"
#include "library/library_session.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"

namespace orvane {

DroppedNames ReadDroppedNames(FileSystem& fileSystem, const QStringList& names, bool convert) {
    DroppedNames dropped;
    dropped.list = ImportListFromDrop(fileSystem, names, convert, &dropped.unread);
    return dropped;
}

ImportReport ImportDropped(LibrarySession& session, Prompt& prompt, const DroppedNames& dropped,
                           const DefaultNames& defaults, RandomSource& random,
                           const ImportOptions& options) {
    ImportReport report;
    // With nothing to import the run is skipped, but the empty report still gets the unread
    // places, so a drop of nothing but unreadable folders is not passed over in silence.
    if (!dropped.list.isEmpty()) {
        report = Form_DropFiles(session, prompt, dropped.list, defaults, random, options);
    }
    NoteUnreadPlaces(report, dropped.unread);
    return report;
}

ImportReport ImportDroppedNames(LibrarySession& session, Prompt& prompt, const QStringList& names,
                                const DefaultNames& defaults, RandomSource& random,
                                const ImportOptions& options) {
    return ImportDropped(session, prompt,
                         ReadDroppedNames(session.Services().fileSystem, names, options.convert),
                         defaults, random, options);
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
    // Returns before the list is built, since an empty list would bring up the warning below after
    // a mere cancel.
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

ImportReport RunImportFilesCommand(LibrarySession& session, Prompt& prompt, FileChoices& choices,
                                   const DefaultNames& defaults, RandomSource& random,
                                   const ImportOptions& options, bool withoutLibrary) {
    // HoldOff comes first, so that a running operation is told before a missing library;
    // withoutLibrary skips the library check together with its warning.
    if (session.Gate().HoldOff() || (!withoutLibrary && !MayChooseFilesToImport(session, prompt))) {
        return {};
    }
    return ImportChosenFiles(session, prompt, choices.ChooseImportFiles(), defaults, random,
                             options);
}

ImportReport RunImportFolderCommand(LibrarySession& session, Prompt& prompt, FileChoices& choices,
                                    const DefaultNames& defaults, RandomSource& random,
                                    const ImportOptions& options) {
    if (session.Gate().HoldOff() || !MayChooseFilesToImport(session, prompt)) {
        return {};
    }
    const QString folder = choices.ChooseImportFolder();
    // A cancel has to end here: {folder} would be a list of one empty name, not an empty list.
    if (folder.isEmpty()) {
        return {};
    }
    return ImportDroppedNames(session, prompt, {folder}, defaults, random, options);
}

}  // namespace orvane
