#include "commands/eject_command.h"

#include <QDir>
#include <algorithm>

#include "commands/connection_commands.h"
#include "library/card_layout.h"
#include "library/library_session.h"
#include "platform/app_texts.h"
#include "platform/host.h"
#include "platform/prompt.h"
#include "platform/volume_ejector.h"
#include "platform/volumes.h"

namespace orvane {

namespace {

constexpr int kEjectedDelay = 30;

bool IsRemovableVolume(VolumeSource& volumes, const QString& root) {
    const QList<Volume> all = volumes.Volumes();
    return std::any_of(all.begin(), all.end(), [&](const Volume& volume) {
        return volume.removable && QDir::cleanPath(volume.root) == QDir::cleanPath(root);
    });
}

}  // namespace

bool RunEjectCommand(LibrarySession& session, Prompt& prompt, VolumeEjector& ejector) {
    if (session.Gate().HoldOff()) {
        return false;
    }
    if (session.IsConnected()) {
        RunDisconnectCommand(session, prompt);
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
        prompt.Warn(kTitleOrvane,
                    QStringLiteral("No phone card is known, so there is nothing to eject."));
        return false;
    }
    auto& services = session.Services();
    const QString root = VolumeRootOf(cardFolder);
    if (!IsRemovableVolume(services.volumes, root)) {
        prompt.Warn(
            kTitleOrvane,
            QStringLiteral("%1 is not a removable volume, so it was not ejected.").arg(root));
        return false;
    }
    const EjectResult result = ejector.Eject(root);
    switch (result.outcome) {
        case EjectResult::Outcome::PoweredOff:
            services.host.AddNotifyMessage(
                QStringLiteral("The card was ejected; you can take it out now"), kEjectedDelay);
            return true;
        case EjectResult::Outcome::Unmounted:
            services.host.AddNotifyMessage(
                QStringLiteral("The card was unmounted; you can take it out now"), kEjectedDelay);
            return true;
        case EjectResult::Outcome::Refused:
            break;
    }
    prompt.Warn(kTitleOrvane,
                QStringLiteral("The card at %1 was not ejected and stays mounted.\r\n%2")
                    .arg(root, result.message));
    return false;
}

}  // namespace orvane
