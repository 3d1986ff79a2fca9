#include "library/connection_commands.h"

#include "library/card_detection.h"
#include "library/library_session.h"
#include "platform/app_texts.h"
#include "platform/host.h"
#include "platform/prompt.h"

namespace orvane {

namespace {

bool Connect(LibrarySession& session, Prompt& prompt, const QString& cardFolder) {
    try {
        session.ConnectDatabase(cardFolder);
        return true;
    } catch (const SessionError& error) {
        prompt.Warn(kTitleOrvane, error.message());
        // A failed write-back of the library that was open leaves it open: nothing changed.
        return false;
    }
}

}  // namespace

bool RunConnectCommand(LibrarySession& session, Prompt& prompt) {
    if (session.HoldOff()) {
        return false;
    }
    if (session.CardFolder().isEmpty()) {
        auto& services = session.services();
        services.host.AddNotifyMessage(
            QStringLiteral("Removable media rescanned for phone sd card"), 20);
        QString found;
        if (DetectPhoneCard(services.volumes, services.fileSystem, services.host, found)) {
            session.SetCardFolder(found);
        }
        if (session.CardFolder().isEmpty()) {
            prompt.Warn(
                kTitleOrvane,
                QStringLiteral("Database not found automatically, use offline connection."));
            return false;
        }
    }
    return Connect(session, prompt, session.CardFolder());
}

bool RunManualConnectCommand(LibrarySession& session, Prompt& prompt, const QString& chosenFile) {
    if (chosenFile.isEmpty() || session.HoldOff()) {
        return false;
    }
    QStringList pieces = chosenFile.split(u'/');
    if (pieces.size() < 2 || pieces[pieces.size() - 2] != QStringLiteral("WM_SYSTEM")) {
        prompt.Warn(
            kTitleDocomo,
            QStringLiteral("Invalid folder structure, put db file into WM_SYSTEM directory."));
        return false;
    }
    pieces.resize(pieces.size() - 2);
    session.SetCardFolder(pieces.join(u'/') + u'/');
    return Connect(session, prompt, session.CardFolder());
}

bool RunDisconnectCommand(LibrarySession& session, Prompt& prompt) {
    if (!session.IsConnected() || session.HoldOff()) {
        return false;
    }
    try {
        session.DisconnectDatabase();
        return true;
    } catch (const SessionError& error) {
        prompt.Warn(kTitleOrvane, error.message());
        return !session.IsConnected();
    }
}

}  // namespace orvane
