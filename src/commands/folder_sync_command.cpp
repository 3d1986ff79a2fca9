/*
 * Runs a folder synchronization in the order choose, compare, preview, carry out, report; an empty
 * folder, a cancelled comparison or a stop at the preview ends it before RunFolderSync.
 */
#include "commands/folder_sync_command.h"

#include "library/library_session.h"
#include "sync/folder_sync.h"

namespace orvane {

bool RunFolderSyncCommand(LibrarySession& session, Prompt& prompt, const DefaultNames& defaults,
                          RandomSource& random, const ImportOptions& options,
                          FolderSyncView& view) {
    if (session.Gate().HoldOff()) {
        return false;
    }
    const QString folder = view.ChooseSyncFolder();
    if (folder.isEmpty()) {
        return false;
    }
    std::optional<FolderSyncPlan> plan;
    {
        // The gate is busy for the comparison alone; plan is declared outside this block so that
        // it outlives it.
        OperationGate::BusyScope busy(session.Gate());
        plan = PlanFolderSync(session.Db(), session.Services().fileSystem, session.Services().host,
                              folder, session.Card().Sources(), defaults, random, options);
    }
    if (plan->cancelled) {
        return false;
    }
    const std::optional<bool> removeToo = view.PreviewSync(*plan);
    // Tests the optional, not the bool in it: a false inside goes on, without removing songs.
    if (!removeToo) {
        return false;
    }
    view.ShowSyncReport(
        *plan, RunFolderSync(session, prompt, *plan, *removeToo, defaults, random, options));
    return true;
}

}  // namespace orvane
