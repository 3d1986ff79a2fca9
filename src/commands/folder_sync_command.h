#pragma once

#include <QString>
#include <optional>

namespace orvane {

class LibrarySession;
class Prompt;
class RandomSource;
struct DefaultNames;
struct FolderSyncPlan;
struct FolderSyncReport;
struct ImportOptions;

// How a program takes part in a folder synchronization: the window's dialogs and messages;
// orvane-cli's arguments and printed plan and report.
class FolderSyncView {
public:
    virtual ~FolderSyncView() = default;
    // The music folder to synchronize with; empty when the user cancelled.
    virtual QString ChooseSyncFolder() = 0;
    // The plan made: nothing when the user stops here, else whether the songs not in the
    // folder are removed too.
    virtual std::optional<bool> PreviewSync(const FolderSyncPlan& plan) = 0;
    virtual void ShowSyncReport(const FolderSyncPlan& plan, const FolderSyncReport& report) = 0;
};

// Synchronizes the open library with the folder `view` names: the plan (PlanFolderSync, with
// the card's source index; other commands wait meanwhile), its preview, then RunFolderSync and
// its report. Nothing when the comparison was cancelled. Held off, asking nothing, while
// another operation runs. True when the plan was carried out.
bool RunFolderSyncCommand(LibrarySession& session, Prompt& prompt, const DefaultNames& defaults,
                          RandomSource& random, const ImportOptions& options, FolderSyncView& view);

}  // namespace orvane
