#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "library/card_transaction.h"
#include "library/library_db.h"
#include "library/library_history.h"
#include "library/operation_gate.h"
#include "library/session_error.h"
#include "platform/app_paths.h"
#include "platform/copy_progress.h"

namespace orvane {

class Clock;
class FileSystem;
class Host;
class VolumeSource;

// What a library session reaches outside itself.
struct SessionServices {
    FileSystem& fileSystem;
    VolumeSource& volumes;
    Host& host;
    const Clock& clock;
    AppPaths paths;
};

// The library the program works on: the card it belongs to, the card transaction that holds
// the open working copy of its "ldb.db", the gate that keeps commands from running inside a
// long operation, and the copy progress state. The window and orvane-cli each hold one. The
// card's library is never edited in place: connecting copies it to the working copy, and
// disconnecting commits it back (doc/card-transaction.md).
class LibrarySession {
public:
    explicit LibrarySession(SessionServices services);
    // Closes the library without writing it back; the next connect keeps the working copy
    // among the backups and undoes this session's copies on the card.
    ~LibrarySession();
    LibrarySession(const LibrarySession&) = delete;
    LibrarySession& operator=(const LibrarySession&) = delete;

    bool IsConnected() const { return card_ != nullptr; }
    // REQUIRES: IsConnected().
    LibraryDb& Db() { return card_->Db(); }
    // Every change to the card goes through it. REQUIRES: IsConnected().
    CardTransaction& Card() { return *card_; }

    // The card folder ("…/PRIVATE/DOCOMO/MMFILE/", with the trailing "/"); empty until a card
    // is found or chosen.
    const QString& CardFolder() const { return cardFolder_; }
    void SetCardFolder(const QString& folder) { cardFolder_ = folder; }
    // The card folder of the open library: where disconnecting writes it back; empty when
    // none is open.
    QString ConnectedCardFolder() const { return card_ ? card_->CardFolder() : QString(); }

    // Long operations hold it busy; commands ask it whether they must wait.
    OperationGate& Gate() { return gate_; }
    CopyProgressState& CopyState() { return copyState_; }
    // The changes since connecting that can be taken back; connecting, writing back and
    // abandoning end it.
    LibraryHistory& History() { return history_; }
    SessionServices& Services() { return services_; }

    // Begins a card transaction on the library at `cardFolder` + "WM_SYSTEM/ldb.db". An
    // open library is committed first. Throws SessionError, leaving the session
    // disconnected, when the card is held by another Orvane or its library cannot be copied
    // or is not admitted; throws it with the library still open when the open library could
    // not be committed first.
    void ConnectDatabase(const QString& cardFolder,
                         CardTransaction::Admit admit = CardTransaction::Admit::Usable);
    // Commits the working copy back to the card and closes it; nothing when no library is
    // open. Throws WriteBackError (CardChangedError when the card's library changed since
    // connect and `overwrite` is IfUnchanged) with the library still open and every change
    // kept; throws SessionError, disconnected, in the rare case that the library cannot be
    // opened again after a failed write-back.
    [[nodiscard]] CommitReport DisconnectDatabase(
        CardTransaction::Overwrite overwrite = CardTransaction::Overwrite::IfUnchanged);
    // Ends the session without writing back: the working copy goes to the backups as an
    // unsaved library, whose path comes back. Nothing when no library is open.
    QString AbandonChanges();

    // Room the card must keep for writing the library back: the working copy's size and a
    // margin for its growth.
    quint64 WriteBackReserve() const;

private:
    // While the library is copied in or out: its bytes shown in the status bar only, never in
    // the caption, and the progress ended afterwards.
    class LibraryCopyShown {
    public:
        LibraryCopyShown(LibrarySession& session, const QString& label, const QString& file);
        ~LibraryCopyShown();
        LibraryCopyShown(const LibraryCopyShown&) = delete;
        LibraryCopyShown& operator=(const LibraryCopyShown&) = delete;

    private:
        LibrarySession& session_;
    };

    CardTransaction::Services TransactionServices();
    void ShowLibraryCopy(quint64 copied);

    SessionServices services_;
    OperationGate gate_;
    std::unique_ptr<CardTransaction> card_;
    LibraryHistory history_;
    QString cardFolder_;
    CopyProgressState copyState_;
    std::optional<Progress> libraryCopy_;
};

}  // namespace orvane
