#include "commands/clear_command.h"

#include "library/card_layout.h"
#include "library/library_clear.h"
#include "library/library_session.h"
#include "platform/app_texts.h"
#include "platform/host.h"
#include "platform/prompt.h"

namespace orvane {

bool RunClearCommand(LibrarySession& session, Prompt& prompt) {
    if (!session.IsConnected()) {
        prompt.Warn(kTitleOrvane, QStringLiteral("You must connect to database first."));
        return false;
    }
    if (session.Gate().HoldOff()) {
        return false;
    }
    if (!prompt.Ask(kTitleOrvane,
                    QStringLiteral("Are you want to clear entire music library?\n(This operation "
                                   "will erase all records, and delete all associated files)"))) {
        return false;
    }
    Host& host = session.Services().host;
    CardTransaction& card = session.Card();
    IoStatus songFolder;
    {
        OperationGate::BusyScope busy(session.Gate());
        BrowserDisabledScope disabled(host);
        host.AddNotifyMessage(QStringLiteral("Clearing database..."), 30);
        try {
            ClearLibraryTables(session.Db());
        } catch (const Error& error) {
            prompt.Warn(kTitleOrvane,
                        QStringLiteral("The library could not be cleared; nothing was deleted.\n%1")
                            .arg(error.message()));
            return false;
        }
        host.AddNotifyMessage(QStringLiteral("Database cleared, deleting files..."), 30);
        // The files go once the empty library is on the card; until then they are pending.
        card.ClearSongFolderAfterCommit();
        songFolder = card.PrepareSongFolder(CardSongFolder(card.CardFolder()));
        host.AddNotifyMessage(QStringLiteral("Complete. You library is empty now"), 30);
    }
    if (!songFolder.ok()) {
        prompt.Warn(kTitleOrvane,
                    QStringLiteral("The library is empty, but the card's song folder could not "
                                   "be made again.\n%1")
                        .arg(songFolder.message()));
    }
    return true;
}

}  // namespace orvane
