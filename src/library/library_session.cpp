/*
 * Connects to a card's library by holding one CardTransaction, whose presence is what counts as
 * being connected. Connecting commits a library that is still open before it begins the next
 * transaction. Disconnecting commits too, but keeps the transaction when the write-back fails, so
 * that it can be tried again. Scope objects hold the gate busy, keep copy progress out of the
 * caption and end the progress display, also when a step throws.
 */
#include "library/library_session.h"

#include "library/card_layout.h"
#include "library/library_texts.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/host.h"

namespace orvane {

namespace {

constexpr quint64 kWriteBackMargin = 1024 * 1024;

// Connecting and disconnecting copy the library with the copy progress routine but show no
// copy progress: only the window messages run.
class QuietCopies {
public:
    explicit QuietCopies(CopyProgressState& state) : state_(state) {
        state_.CopyCaptionOff = true;
        state_.CopyTotalBytes = 100;
    }
    // Sets the flag to false, not to its earlier value, so an inner scope would turn captions back
    // on for the outer one.
    ~QuietCopies() { state_.CopyCaptionOff = false; }
    QuietCopies(const QuietCopies&) = delete;
    QuietCopies& operator=(const QuietCopies&) = delete;

private:
    CopyProgressState& state_;
};

}  // namespace

LibrarySession::LibrarySession(SessionServices services)
    : services_(std::move(services)), gate_(services_.host) {}

LibrarySession::~LibrarySession() = default;

CardTransaction::Services LibrarySession::TransactionServices() {
    return CardTransaction::Services{services_.fileSystem, services_.host, services_.clock,
                                     services_.paths, [this](quint64 copied) {
                                         ShowLibraryCopy(copied);
                                         CopyProgress(copyState_, copied, services_.host,
                                                      services_.clock);
                                     }};
}

void LibrarySession::ShowLibraryCopy(quint64 copied) {
    // Empty outside a LibraryCopyShown scope, so other copies by the transaction show nothing
    // here.
    if (libraryCopy_) {
        libraryCopy_->done = copied;
        libraryCopy_->bytesDone = copied;
        services_.host.ShowProgress(*libraryCopy_);
    }
}

LibrarySession::LibraryCopyShown::LibraryCopyShown(LibrarySession& session, const QString& label,
                                                   const QString& file)
    : session_(session) {
    const auto info = session.services_.fileSystem.Stat(file);
    // When Stat finds no file the total is 0, and the copy still goes ahead.
    Progress progress{label, 0, info ? info->size : 0, Progress::Unit::Bytes};
    progress.bytesTotal = progress.total;
    progress.inCaption = false;
    session.libraryCopy_ = progress;
}

LibrarySession::LibraryCopyShown::~LibraryCopyShown() {
    session_.libraryCopy_.reset();
    session_.services_.host.EndProgress();
}

quint64 LibrarySession::WriteBackReserve() const {
    // A working copy of 5 MiB gives 6 MiB; with no library open, or no file found, the margin of 1
    // MiB is returned alone.
    const auto info = card_ ? services_.fileSystem.Stat(card_->WorkingCopy()) : std::nullopt;
    return (info ? info->size : 0) + kWriteBackMargin;
}

void LibrarySession::ConnectDatabase(const QString& cardFolder, CardTransaction::Admit admit) {
    OperationGate::BusyScope busy(gate_);
    if (IsConnected()) {
        // What the commit could not delete stays in its intent for the next connect to
        // that card.
        static_cast<void>(DisconnectDatabase());
    }
    // Created only after the disconnect above, whose own scopes reset the caption flag and
    // libraryCopy_ as they end.
    QuietCopies quiet(copyState_);
    LibraryCopyShown shown(*this, texts::kProgressReadingLibrary, CardLibraryPath(cardFolder));
    history_.Clear();
    // card_ is null by now, so a throw from Begin leaves the session disconnected.
    card_ = CardTransaction::Begin(TransactionServices(), cardFolder, admit);
}

CommitReport LibrarySession::DisconnectDatabase(CardTransaction::Overwrite overwrite) {
    if (!IsConnected()) {
        return {};
    }
    OperationGate::BusyScope busy(gate_);
    services_.host.AddNotifyMessage(texts::kClosingConnection, 20);
    services_.host.ProcessEvents();
    QuietCopies quiet(copyState_);
    LibraryCopyShown shown(*this, texts::kProgressWritingLibrary, card_->WorkingCopy());
    try {
        const CommitReport report = card_->Commit(overwrite);
        card_.reset();
        history_.Clear();
        return report;
    } catch (const WriteBackError&) {
        // This handler stands first so that card_ and the undo history survive; the one below
        // drops both.
        throw;  // the library stays open
    } catch (const SessionError&) {
        card_.reset();
        history_.Clear();
        throw;
    }
}

QString LibrarySession::AbandonChanges() {
    if (!IsConnected()) {
        return {};
    }
    // Runs before anything is dropped: if it throws, the session stays connected with its history.
    const QString kept = card_->Abandon();
    card_.reset();
    history_.Clear();
    return kept;
}

}  // namespace orvane
