/*
 * Brings the library in line with a folder, or with dry-run only prints what that would take. Run
 * checks the folder and settles the options once for both ways. A dry run reads the card, makes
 * the plan itself and hands it to PrintPlan. A real run connects a session and leaves the work to
 * RunFolderSyncCommand, which is given a SyncPrintout as its view: that names the folder, prints
 * the plan through the same PrintPlan, and turns the final report into output and a failure flag.
 */
#include <QFileInfo>

#include "cli/cli_host.h"
#include "cli/cli_prompt.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/connected_library.h"
#include "cli/import_printout.h"
#include "cli/stored_defaults.h"
#include "cli/terminal_text.h"
#include "commands/folder_sync_command.h"
#include "library/library_session.h"
#include "platform/file_system.h"
#include "platform/host.h"
#include "sync/folder_listing.h"
#include "sync/folder_sync.h"
#include "sync/sync_texts.h"

namespace orvane::cli {

namespace {

// The plan, a line per file to add and (with `removing`) per song to remove on the output,
// the files left out on the error stream, then the counts.
void PrintPlan(CliContext& context, const FolderSyncPlan& plan, bool removing) {
    if (plan.indexBuilt) {
        context.err << texts::kSyncIndexBuilt.toString() << "\n";
    }
    for (const FileToAdd& file : plan.toAdd) {
        context.out << texts::kCliSyncAdd.arg(TerminalText(file.entry.path));
    }
    // A changed file is shown with its song's key, because the song is already in the library.
    for (const ChangedFile& file : plan.changed) {
        context.out << texts::kCliSyncChanged.arg(QString::number(file.key),
                                                  TerminalText(file.entry.path));
    }
    // Songs that are not in the folder are listed only when they are to be removed.
    if (removing) {
        for (const SongNotInFolder& song : plan.notInFolder) {
            context.out << texts::kCliSyncRemove.arg(
                QString::number(song.key), TerminalText(song.song.title),
                TerminalText(song.song.artist), TerminalText(song.song.album));
        }
    }
    for (const ImportNote& note : plan.leftOut) {
        context.err << texts::kCliFileProblem.arg(TerminalText(note.path),
                                                  TerminalText(note.reason));
    }
    // Without `removing` the count of removals is given as 0, however many songs are missing from
    // the folder, to match the lines above.
    context.out << texts::kCliSyncPlan.arg(plan.toAdd.size())
                       .arg(removing ? plan.notInFolder.size() : 0)
                       .arg(plan.inBoth);
    if (!plan.changed.isEmpty()) {
        context.out << texts::kCliSyncChangedCount.arg(plan.changed.size());
    }
}

// The synchronization of the folder named on the command line: its plan and what was done.
class SyncPrintout : public FolderSyncView {
public:
    SyncPrintout(CliContext& context, const QString& folder, bool removing)
        : context_(context), folder_(folder), removing_(removing) {}

    QString ChooseSyncFolder() override { return folder_; }
    // Asks the user nothing: the plan is printed and the answer is the choice made on the command
    // line by the delete option.
    std::optional<bool> PreviewSync(const FolderSyncPlan& plan) override {
        PrintPlan(context_, plan, removing_);
        return removing_;
    }
    void ShowSyncReport(const FolderSyncPlan& plan, const FolderSyncReport& report) override {
        const ImportReport& imported = report.imported;
        // An import that did not run has no results to print, as when the folder holds no new
        // files.
        if (imported.ran) {
            PrintImportReport(context_, imported);
        }
        for (const ImportNote& note : report.replaced.notReplaced) {
            context_.err << texts::kCliFileProblem.arg(TerminalText(note.path),
                                                       TerminalText(note.reason));
        }
        if (!plan.changed.isEmpty()) {
            context_.out << texts::kCliSyncReplaced.arg(report.replaced.replaced);
        }
        if (removing_) {
            context_.out << texts::kCliSyncRemoved.arg(report.removed.songsRemoved);
        }
        // An import that did not run is a failure only if the plan had files to add: with 3 to add
        // it fails, with none it does not. A song not copied, a changed file not replaced or a
        // removed song's file left behind each fail the command as well.
        failed_ = (!plan.toAdd.isEmpty() && !imported.ran) || imported.failedToCopy > 0 ||
                  !report.replaced.notReplaced.isEmpty() || report.removed.filesNotDeleted > 0;
    }

    bool Failed() const { return failed_; }

private:
    CliContext& context_;
    QString folder_;
    bool removing_;
    // Stays false when no report is ever shown, so Run has to test the result of
    // RunFolderSyncCommand as well.
    bool failed_ = false;
};

}  // namespace

// Takes three switches and exactly one word, the folder, so Run may read words[0] unchecked.
SyncCommand::SyncCommand()
    : Command(
          QStringLiteral("sync"), texts::kCliSyncHelp, texts::kCliSyncUsage,
          {{QStringLiteral("dry-run"), QStringLiteral("delete"), QStringLiteral("no-replaygain")},
           1,
           1}) {}

int SyncCommand::Run(CliContext& context, const Arguments& arguments) const {
    // Made absolute first, so the check, the listing and the messages all use the same path.
    const QString folder = QFileInfo(arguments.words[0]).absoluteFilePath();
    // A path that cannot be looked up and one that is not a folder get the same answer, before the
    // card is opened.
    if (const auto info = context.fileSystem.Stat(folder); !info || !info->isFolder) {
        context.err << texts::kCliNotAFolder.arg(TerminalText(folder));
        return kExitFailed;
    }
    const bool removing = arguments.Has(QStringLiteral("delete"));
    ImportOptions options = StoredImportOptions(context.paths);
    // The switch can turn ReplayGain off but not on: if the stored setting is off, it stays off
    // without the switch too.
    options.conversion.replayGain =
        options.conversion.replayGain && !arguments.Has(QStringLiteral("no-replaygain"));
    const DefaultNames defaults = StoredDefaults(context.paths);
    if (arguments.Has(QStringLiteral("dry-run"))) {
        // Listed while the card's library and source index are read.
        FolderListing listing(context.fileSystem, folder, options.convert);
        return WithCardReadOnly(context, [&](LibraryDb& db, const QString& cardFolder) {
            CliHost host(context.err, context.errIsTerminal, context.verbose);
            // Read once and used twice: to open the source index and to make the plan.
            const SongPlaces places = ReadSongPlaces(db);
            const SourceIndex sources = SourceIndex::OfCard(
                context.fileSystem, context.paths.SourceIndexFolder(), cardFolder, places);
            // With the delete option the plan lists the removals, but this branch carries nothing
            // out. Files left out are printed and do not change the status, which is kExitOk.
            PrintPlan(context,
                      PlanFolderSync(db, context.fileSystem, host, listing, places, sources,
                                     defaults, context.random, options),
                      removing);
            return static_cast<int>(kExitOk);
        });
    }
    // `printout` lives as long as the command and collects its outcome, so Failed() is read only
    // after the command has returned.
    return WithConnectedLibrary(context, [&](LibrarySession& session) {
        CliPrompt prompt(context.err, false);
        SyncPrintout printout(context, folder, removing);
        const bool ran =
            RunFolderSyncCommand(session, prompt, defaults, context.random, options, printout);
        // Both are needed: `ran` covers a command that did not go through, Failed() one that did
        // its work only in part.
        return static_cast<int>(ran && !printout.Failed() ? kExitOk : kExitFailed);
    });
}

}  // namespace orvane::cli
