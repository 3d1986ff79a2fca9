/*
 * Empties the connected library in two stages, records first and song files second, so a failing
 * statement ends the command while the files are still there. Both stages run inside one block
 * whose two scope objects last until its end. What DeleteTree could not remove is kept in a report
 * declared outside that block, so the user reads about it after both scopes have ended.
 */
#include "library/clear_command.h"

#include "import/card_naming.h"
#include "library/delete_tree.h"
#include "library/library_clear.h"
#include "library/library_session.h"
#include "platform/app_texts.h"
#include "platform/file_system.h"
#include "platform/host.h"
#include "platform/prompt.h"

namespace orvane {

bool RunClearCommand(LibrarySession& session, Prompt& prompt) {
    if (!session.IsConnected()) {
        prompt.Warn(kTitleOrvane, QStringLiteral("You must connect to database first."));
        return false;
    }
    if (session.HoldOff()) {
        return false;
    }
    if (!prompt.Ask(kTitleOrvane,
                    QStringLiteral("Are you want to clear entire music library?\n(This operation "
                                   "will erase all records, and delete all associated files)"))) {
        return false;
    }
    auto& services = session.services();
    Host& host = services.host;
    // The card folder ends in "/", so "/media/card/" gives "/media/card/WM".
    const QString songFolder = session.ConnectedCardFolder() + QStringLiteral("WM");
    DeleteTreeReport report;
    {
        LibrarySession::BusyScope busy(session);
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
        report = DeleteTree(services.fileSystem, host, songFolder);
        CreateFolderPath(services.fileSystem, songFolder);
        host.AddNotifyMessage(QStringLiteral("Complete. You library is empty now"), 30);
    }
    if (report.filesNotDeleted > 0 || report.foldersNotRemoved > 0) {
        // The failure text goes in last: a file name holding "%1" or "%2" would otherwise be taken
        // for a placeholder by a later arg call.
        prompt.Warn(kTitleOrvane,
                    QStringLiteral("The library is empty, but %1 files and %2 folders could not "
                                   "be deleted from the card's song folder.\n%3")
                        .arg(report.filesNotDeleted)
                        .arg(report.foldersNotRemoved)
                        .arg(report.firstFailure));
    }
    // Files left behind do not make this false, because the records are gone either way.
    return true;
}

}  // namespace orvane
