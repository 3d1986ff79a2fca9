#pragma once

#include <QString>
#include <functional>

#include "cli/cli.h"
#include "cli/cli_host.h"
#include "library/library_session.h"

namespace orvane {
class LibraryDb;
}  // namespace orvane

namespace orvane::cli {

// A session on a card folder that shows its progress on the error stream, as every command's.
class CardSession {
public:
    CardSession(CliContext& context, const QString& cardFolder);
    LibrarySession& Session() { return session_; }

private:
    CliHost host_;
    LibrarySession session_;
};

// Runs `work` on the card's library as the window would: connects to the card that
// ResolveCardFolder names, runs the work, and disconnects, writing the library back safely.
// Errors of any step go to context.err. `work` returns the command's exit status; the library
// is written back whatever it returns. Then `written`, when given, runs with whether the
// library reached the card: for what a command may say only once its change is there.
// Returns kExitFailed when any step failed. A stop signal is the work's Cancel
// (RunStoppable); work not begun when it came is not begun at all.
int WithConnectedLibrary(CliContext& context, const std::function<int(LibrarySession&)>& work,
                         const std::function<void(bool onCard)>& written = {});

// Opens the card's library read-only, without a working copy, for commands that only look.
// Returns kExitFailed with a message on context.err when it cannot be read.
int WithLibraryReadOnly(CliContext& context, const std::function<int(LibraryDb&)>& work);
// The same, handing `work` the card folder too.
int WithCardReadOnly(CliContext& context,
                     const std::function<int(LibraryDb&, const QString& cardFolder)>& work);

}  // namespace orvane::cli
