#pragma once

#include <optional>
#include <vector>

#include "library/card_transaction.h"
#include "library/library_snapshot.h"

namespace orvane {

class LibraryDb;
class LibrarySession;

// The kinds of change the user can take back, each named in the Edit menu.
enum class ChangeKind { Edit, Delete, Clear, Import, Synchronization, Playlist };

// What one step of the history did.
struct HistoryAction {
    ChangeKind kind = ChangeKind::Edit;
    int songs = 0;  // the songs it concerned; 0 when it names none
};

// Undo and redo of the changes made to the library since connecting. Each step keeps the
// whole library as it was before the change (LibrarySnapshot), what was waiting then to be
// deleted from the card, and the card's source index: song files go only after the
// write-back, so taking back a delete brings the songs back with their files, and taking back
// an import or a replacement of changed files has the files it copied deleted then, the index
// naming the songs' sources as before. It lives until the library is written back or closed.
class LibraryHistory {
public:
    // Only the window keeps a history; orvane-cli's commands end with their session.
    void SetKept(bool kept);
    bool IsKept() const { return kept_; }

    // The change Undo would take back; nothing when there is none, while a change is being
    // made, or once the library was changed by something that kept no step (the history then
    // ends, since going back would lose that change).
    std::optional<HistoryAction> NextUndo(LibraryDb& db);
    std::optional<HistoryAction> NextRedo(LibraryDb& db);
    // Puts the library, what waits to be deleted from the card and the source index back as
    // they were before the change NextUndo names, and returns that change. Throws DbError,
    // nothing changed, when SQLite cannot. REQUIRES: NextUndo gave a change.
    HistoryAction Undo(CardTransaction& card);
    // Makes the change Undo took back again. REQUIRES: NextRedo gave a change.
    HistoryAction Redo(CardTransaction& card);
    void Clear();

    // The most memory the kept libraries take; older steps go first (the last one stays).
    static constexpr qint64 kMaxBytes = 256LL * 1024 * 1024;
    static constexpr std::size_t kMaxSteps = 100;

private:
    friend class LibraryChange;

    struct State {
        LibrarySnapshot library;
        CardTransaction::PendingWork pending;
    };
    struct Step {
        HistoryAction action;
        State state;  // what going back or forth this step puts in place
    };

    static State Capture(CardTransaction& card);
    // Moves from `from` the step it ends with to `to`, with the state now in its place.
    HistoryAction Move(CardTransaction& card, std::vector<Step>& from, std::vector<Step>& to);
    void Add(Step step, qint64 changeCount);
    bool Unchanged(LibraryDb& db);

    std::vector<Step> undo_;
    std::vector<Step> redo_;
    qint64 changeCount_ = 0;  // the library's ChangeCount when the last step was taken
    int open_ = 0;            // LibraryChange scopes open
    quint64 epoch_ = 0;       // grows with every Clear
    bool kept_ = false;
};

// One change of the library as the history sees it: made in its scope, kept as one step when
// the scope ends with the library or the card's source index changed. Scopes nest; an inner one is
// part of the outer.
class LibraryChange {
public:
    // Before the change: keeps the library as it is. Nothing when the session keeps no
    // history. Throws DbError, nothing changed, when the library cannot be copied.
    LibraryChange(LibrarySession& session, HistoryAction action);
    ~LibraryChange();
    LibraryChange(const LibraryChange&) = delete;
    LibraryChange& operator=(const LibraryChange&) = delete;

    // The songs the change concerned, once known.
    void SetSongs(int songs) { action_.songs = songs; }
    // A failure undid everything: no step.
    void Discard() { discarded_ = true; }

private:
    LibrarySession& session_;
    HistoryAction action_;
    std::optional<LibraryHistory::State> before_;
    qint64 changesBefore_ = 0;
    quint64 epoch_ = 0;
    bool counted_ = false;  // this scope is one of the history's open ones
    bool discarded_ = false;
};

}  // namespace orvane
