/*
 * Checks the card with the library closed and opens it again afterwards if it was open. The view
 * is told of each stage, and the result says whether a check was made, not what it found.
 */
#include "commands/card_check_command.h"

#include <optional>

#include "check/card_check.h"
#include "commands/connection_commands.h"
#include "library/library_session.h"
#include "platform/error.h"
#include "platform/host.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"

namespace orvane {

bool RunCardCheckCommand(LibrarySession& session, Prompt& prompt, const DefaultNames& defaults,
                         RandomSource& random, CardCheckView& view) {
    if (session.Gate().HoldOff()) {
        return false;
    }
    const bool wasConnected = session.IsConnected();
    if (wasConnected) {
        if (RunDisconnectCommand(session, prompt)) {
            view.LibraryClosed();
        }
        // The session itself decides: if it is still connected after the disconnect command, the
        // check is given up.
        if (session.IsConnected()) {
            return false;
        }
    }
    const QString cardFolder = KnownOrFoundCardFolder(session, prompt);
    // Stays empty when no card folder is found or CheckCard throws.
    std::optional<CardCheck> check;
    if (!cardFolder.isEmpty()) {
        // Marks the session busy until the end of this block, so the gate is released before the
        // result is shown and the library reconnected.
        OperationGate::BusyScope busy(session.Gate());
        view.CheckStarts();
        // Lets waiting events be handled before CheckCard holds up this thread.
        session.Services().host.ProcessEvents();
        try {
            check = CheckCard(session.Services().fileSystem, cardFolder, defaults, random);
        } catch (const Error& error) {
            prompt.Warn(texts::kTitleOrvane, error.message());
        }
    }
    if (check) {
        view.ShowCheck(*check);
    }
    // Reconnects even when the check failed, so a library that was open is not left closed for
    // that reason.
    if (wasConnected && RunConnectCommand(session, prompt)) {
        view.LibraryOpened();
    }
    return check.has_value();
}

}  // namespace orvane
