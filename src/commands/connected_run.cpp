/*
 * Takes a library from connect through the work to the write-back and turns each Error into calls
 * on the view. Only a failed connect returns early; an Error from the work is told and control
 * still reaches the write-back.
 */
#include "commands/connected_run.h"

#include "commands/connection_commands.h"
#include "library/library_session.h"
#include "library/session_error.h"
#include "platform/error.h"
#include "platform/host.h"

namespace orvane {

ConnectedRun RunConnected(LibrarySession& session, const QString& cardFolder,
                          const std::function<void()>& work, ConnectedRunView& view) {
    ConnectedRun run;
    try {
        session.ConnectDatabase(cardFolder);
    } catch (const RepairableLibraryError& error) {
        view.NeedsRepair(error.message());
        return run;
    } catch (const Error& error) {
        view.Failed(error.message());
        return run;
    }
    run.connected = true;
    try {
        // Stopped while connecting: nothing is begun, the library goes back as it came.
        if (!session.Services().host.CancelRequested()) {
            work();
        }
    } catch (const Error& error) {
        view.Failed(error.message());
    }
    try {
        const CommitReport report = session.DisconnectDatabase();
        view.WriteBackEnded(true);
        // With the write confirmed but 2 files left, complete stays false and the view gets
        // WrittenIncompletely after WriteBackEnded(true).
        run.complete = report.unconfirmed.isEmpty() && report.filesNotDeleted == 0;
        if (!run.complete) {
            view.WrittenIncompletely(report);
        }
    } catch (const Error& error) {
        // Kept before anything is told, so the view can name the place right after the failure.
        const KeptChanges kept = KeepChanges(session);
        view.Failed(error.message());
        view.ChangesKept(kept);
        view.WriteBackEnded(false);
    }
    return run;
}

}  // namespace orvane
