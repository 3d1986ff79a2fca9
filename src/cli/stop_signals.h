#pragma once

#include <functional>

namespace orvane::cli {

// SIGINT (Ctrl+C), SIGTERM and SIGHUP as the window's Cancel. While a StopSignals lives, the
// first of them is only noted; long operations see it through CliHost::CancelRequested() and
// stop as a Cancel stops them: what is under way is finished or taken back, and the library
// is written back whole. Any second one ends the program as it would have without this (the
// card transaction leaves a card the next run makes whole). A signal that was ignored stays
// ignored. One lives at a time.
class StopSignals {
public:
    StopSignals();
    // Gives the signals back their earlier handling.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop, 0 while none did.
    static int Received();
};

struct CliContext;

// Runs `work`, a command that changes the card, with the stop signals taken as its Cancel
// (StopSignals). Returns its exit status; when a stop signal came, says so on the error
// stream and returns the shell's status for that signal, 128 + its number. Commands that only
// read are left to end at once, as any program does.
int RunStoppable(CliContext& context, const std::function<int()>& work);

}  // namespace orvane::cli
