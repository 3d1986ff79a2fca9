/*
 * Closes the open library if there is one, then has the card's volume ejected. A library still
 * open after the disconnect stops the flow. The session must still know its card folder after the
 * close, since EjectCard reads it only then; the volume root comes from that folder and must be
 * listed as removable before the ejector is asked.
 */
#include "commands/eject_command.h"

#include <QDir>
#include <algorithm>

#include "commands/commands_texts.h"
#include "commands/connection_commands.h"
#include "commands/connection_view.h"
#include "library/card_layout.h"
#include "library/library_session.h"
#include "platform/host.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"
#include "platform/volume_ejector.h"
#include "platform/volumes.h"

namespace orvane {

namespace {

constexpr int kEjectedDelay = 30;

bool IsRemovableVolume(VolumeSource& volumes, const QString& root) {
    const QList<Volume> all = volumes.Volumes();
    return std::any_of(all.begin(), all.end(), [&](const Volume& volume) {
        // Both roots are normalised, so that a trailing slash makes no difference: /media/card/
        // and /media/card match.
        return volume.removable && QDir::cleanPath(volume.root) == QDir::cleanPath(root);
    });
}

}  // namespace

bool RunEjectCommand(LibrarySession& session, Prompt& prompt, VolumeEjector& ejector,
                     ConnectionView* view) {
    if (session.Gate().HoldOff()) {
        return false;
    }
    if (session.IsConnected()) {
        if (RunDisconnectCommand(session, prompt) && view) {
            view->LibraryClosed();
        }
        // Asks the session itself, not the command's result, so that the card is left in place
        // whenever the library is still open.
        if (session.IsConnected()) {
            return false;
        }
    }
    return EjectCard(session, prompt, ejector);
}

bool EjectCard(LibrarySession& session, Prompt& prompt, VolumeEjector& ejector) {
    if (session.Gate().HoldOff()) {
        return false;
    }
    const QString cardFolder = session.CardFolder();
    if (cardFolder.isEmpty()) {
        prompt.Warn(texts::kTitleOrvane, texts::kNoCardToEject);
        return false;
    }
    auto& services = session.Services();
    const QString root = VolumeRootOf(cardFolder);
    if (!IsRemovableVolume(services.volumes, root)) {
        prompt.Warn(texts::kTitleOrvane, texts::kNotRemovable.arg(root));
        return false;
    }
    const EjectResult result = ejector.Eject(root);
    switch (result.outcome) {
        case EjectResult::Outcome::PoweredOff:
            services.host.AddNotifyMessage(texts::kEjected, kEjectedDelay);
            return true;
        case EjectResult::Outcome::Unmounted:
            services.host.AddNotifyMessage(texts::kUnmounted, kEjectedDelay);
            return true;
        case EjectResult::Outcome::Refused:
            break;
    }
    // Reached only by a refusal; both successful outcomes have returned above.
    prompt.Warn(texts::kTitleOrvane, texts::kNotEjected.arg(root, result.message));
    return false;
}

}  // namespace orvane
