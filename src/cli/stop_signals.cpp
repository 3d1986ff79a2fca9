/*
 * Notes the first stop signal and gives a second one its earlier effect. StopSignals installs
 * NoteStop and its destructor puts the earlier handling back; RunStoppable holds one during the
 * work and then reads what was noted. A signal handler gets no object to work on, so `received`
 * and `earlier` are shared by the whole program, and two StopSignals at once would overwrite each
 * other's saved handling.
 */
#include "cli/stop_signals.h"

#include <signal.h>

#include <QString>
#include <atomic>

#include "cli/cli.h"
#include "cli/cli_texts.h"

namespace orvane::cli {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
std::atomic<int> received{0};
struct sigaction earlier[std::size(kStopSignals)];

// Async-signal-safe: an atomic store and sigaction.
void NoteStop(int signal) {
    // The exchange succeeds only while `received` is 0, so a later signal cannot replace the
    // first.
    int none = 0;
    received.compare_exchange_strong(none, signal);
    // All three are given back, not just the one that came: after a SIGINT, a SIGTERM has its
    // earlier effect too.
    for (size_t i = 0; i < std::size(kStopSignals); ++i) {
        sigaction(kStopSignals[i], &earlier[i], nullptr);
    }
}

QString SignalName(int signal) {
    switch (signal) {
        case SIGINT:
            return QStringLiteral("SIGINT");
        case SIGTERM:
            return QStringLiteral("SIGTERM");
        case SIGHUP:
            return QStringLiteral("SIGHUP");
        default:
            return QString::number(signal);
    }
}

}  // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in, so a signal from an earlier run is not reported again.
    received = 0;
    struct sigaction action {};
    action.sa_handler = NoteStop;
    sigemptyset(&action.sa_mask);
    // Calls under way go on (a copy, a flush).
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kStopSignals); ++i) {
        // Saved before NoteStop is installed, since NoteStop restores from this entry.
        sigaction(kStopSignals[i], nullptr, &earlier[i]);
        // An ignored signal stays ignored (nohup, a shell's background job).
        if (earlier[i].sa_handler != SIG_IGN) {
            sigaction(kStopSignals[i], &action, nullptr);
        }
    }
}

StopSignals::~StopSignals() {
    for (size_t i = 0; i < std::size(kStopSignals); ++i) {
        sigaction(kStopSignals[i], &earlier[i], nullptr);
    }
}

int StopSignals::Received() {
    return received;
}

int RunStoppable(CliContext& context, const std::function<int()>& work) {
    const StopSignals stops;
    const int status = work();
    // A noted signal overrides the work's own status, even a success: SIGINT is 2, so the result
    // is 130.
    if (const int signal = StopSignals::Received()) {
        context.err << texts::kCliStopped.arg(SignalName(signal));
        return 128 + signal;
    }
    return status;
}

}  // namespace orvane::cli
