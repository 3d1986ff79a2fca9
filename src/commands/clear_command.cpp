/*
 * Empties the open library in a fixed order: count the songs, ask, clear the tables inside a
 * LibraryChange, then leave the song files to the card transaction. The count comes first because
 * both the note under the question and the history entry need it. Files are marked for deletion
 * only after the tables were cleared without an error, so each earlier return leaves the song
 * folder alone.
 */
#include "commands/clear_command.h"

#include <optional>

#include "commands/commands_texts.h"
#include "commands/deletion_notes.h"
#include "library/card_layout.h"
#include "library/library_clear.h"
#include "library/library_db.h"
#include "library/library_session.h"
#include "platform/host.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"

namespace orvane {

bool RunClearCommand(LibrarySession& session, Prompt& prompt) {
    if (!session.IsConnected()) {
        prompt.Warn(texts::kTitleOrvane, texts::kConnectFirst);
        return false;
    }
    if (session.Gate().HoldOff()) {
        return false;
    }
    qint32 songs = 0;
    try {
        songs = session.Db()
                    .QueryRow(QStringLiteral("SELECT count(*) FROM songinfo"))
                    .value()
                    .toInt32();
    } catch (const Error& error) {
        prompt.Warn(texts::kTitleOrvane, texts::kClearFailed.arg(error.message()));
        return false;
    }
    // What will go is said under the question, whose default answer is No.
    if (!prompt.Ask(
            {texts::kTitleOrvane, texts::kClearQuestion, LibraryClearedNote(songs), false})) {
        return false;
    }
    Host& host = session.Services().host;
    CardTransaction& card = session.Card();
    // Declared outside the block so that its result can be told after the busy state, the disabled
    // browser and the progress have ended.
    IoStatus songFolder;
    {
        OperationGate::BusyScope busy(session.Gate());
        BrowserDisabledScope disabled(host);
        // Nothing to count: the status bar shows it runs.
        Progress clearing{texts::kProgressClearing, 0, 0};
        clearing.inCaption = false;
        host.ShowProgress(clearing);
        EndProgressOnExit endProgress(host);
        host.AddNotifyMessage(texts::kClearing, 30);
        // Optional and outside the try, so the handler can tell whether the change had begun: if
        // its constructor throws, this is empty and there is nothing to discard.
        std::optional<LibraryChange> change;
        try {
            change.emplace(session, HistoryAction{ChangeKind::Clear, songs});
            ClearLibraryTables(session.Db());
        } catch (const Error& error) {
            if (change) {
                change->Discard();
            }
            prompt.Warn(texts::kTitleOrvane, texts::kClearFailed.arg(error.message()));
            return false;
        }
        host.AddNotifyMessage(texts::kClearedDeleting, 30);
        // The files go once the empty library is on the card; until then they are pending.
        card.ClearSongFolderAfterCommit();
        songFolder = card.PrepareSongFolder(CardSongFolder(card.CardFolder()));
        host.AddNotifyMessage(texts::kClearComplete, 30);
    }
    if (!songFolder.ok()) {
        prompt.Warn(texts::kTitleOrvane, texts::kSongFolderNotMade.arg(songFolder.message()));
    }
    // Still true after the folder warning, because the tables are already empty.
    return true;
}

}  // namespace orvane
