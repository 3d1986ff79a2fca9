/*
 * Takes library changes back and makes them again by exchanging whole saved states between two
 * stacks. The outermost LibraryChange scope captures the state before a change, and its destructor
 * adds that as an undo step if something changed. Undo and Redo both run through Move, which saves
 * the present state for the opposite stack before putting the stored one in place. A remembered
 * change count reveals changes that were made outside a scope.
 */
#include "library/library_history.h"

#include "library/library_db.h"
#include "library/library_session.h"

namespace orvane {

void LibraryHistory::SetKept(bool kept) {
    kept_ = kept;
    if (!kept) {
        Clear();
    }
}

void LibraryHistory::Clear() {
    undo_.clear();
    redo_.clear();
    // A LibraryChange scope still open compares this number when it ends, and adds no step if it
    // has moved.
    ++epoch_;
}

bool LibraryHistory::Unchanged(LibraryDb& db) {
    if (open_ > 0) {
        return false;
    }
    // With 40 remembered and 43 now, three rows changed without a step, so both stacks go. The
    // result is still true, which is why NextUndo and NextRedo test for an empty stack afterwards.
    if ((!undo_.empty() || !redo_.empty()) && db.ChangeCount() != changeCount_) {
        Clear();
    }
    return true;
}

std::optional<HistoryAction> LibraryHistory::NextUndo(LibraryDb& db) {
    if (!Unchanged(db) || undo_.empty()) {
        return std::nullopt;
    }
    return undo_.back().action;
}

std::optional<HistoryAction> LibraryHistory::NextRedo(LibraryDb& db) {
    if (!Unchanged(db) || redo_.empty()) {
        return std::nullopt;
    }
    return redo_.back().action;
}

LibraryHistory::State LibraryHistory::Capture(CardTransaction& card) {
    return {LibrarySnapshot::Take(card.Db()), card.Pending()};
}

HistoryAction LibraryHistory::Move(CardTransaction& card, std::vector<Step>& from,
                                   std::vector<Step>& to) {
    Step step{from.back().action, Capture(card)};
    const State& target = from.back().state;
    target.library.RestoreInto(card.Db());
    try {
        // The library already holds the target here, so a DbError puts the captured one back; both
        // stacks are still untouched.
        card.RestorePending(target.pending);
    } catch (const DbError&) {
        step.state.library.RestoreInto(card.Db());
        throw;
    }
    from.pop_back();
    to.push_back(std::move(step));
    changeCount_ = card.Db().ChangeCount();
    return to.back().action;
}

HistoryAction LibraryHistory::Undo(CardTransaction& card) {
    return Move(card, undo_, redo_);
}

HistoryAction LibraryHistory::Redo(CardTransaction& card) {
    return Move(card, redo_, undo_);
}

void LibraryHistory::Add(Step step, qint64 changeCount) {
    undo_.push_back(std::move(step));
    redo_.clear();
    changeCount_ = changeCount;
    qint64 bytes = 0;
    for (const Step& kept : undo_) {
        bytes += kept.state.library.Bytes();
    }
    // At 60 MiB a step, the fifth makes 300 MiB, so the oldest goes and 240 MiB stay.
    while (undo_.size() > 1 && (bytes > kMaxBytes || undo_.size() > kMaxSteps)) {
        bytes -= undo_.front().state.library.Bytes();
        undo_.erase(undo_.begin());
    }
}

LibraryChange::LibraryChange(LibrarySession& session, HistoryAction action)
    : session_(session), action_(action) {
    LibraryHistory& history = session.History();
    if (!history.IsKept() || !session.IsConnected()) {
        return;
    }
    if (history.open_ == 0) {
        // A change made by something that kept no step ends the history here.
        history.Unchanged(session.Db());
        before_ = LibraryHistory::Capture(session.Card());
        changesBefore_ = session.Db().ChangeCount();
        // Read after Unchanged, whose Clear would otherwise make the destructor drop this step.
        epoch_ = history.epoch_;
    }
    // Counted only once Capture has succeeded: a constructor that throws gets no destructor call
    // to count the scope down again.
    ++history.open_;
    counted_ = true;
}

LibraryChange::~LibraryChange() {
    if (!counted_) {
        return;
    }
    LibraryHistory& history = session_.History();
    --history.open_;
    if (!before_ || history.epoch_ != epoch_ || !session_.IsConnected()) {
        return;
    }
    const qint64 changes = session_.Db().ChangeCount();
    if (discarded_) {
        // The rows a rollback undid still count: the library is as the last step left it.
        history.changeCount_ = changes;
    } else if (changes != changesBefore_ ||
               !session_.Card().Sources().SameRecords(before_->pending.sources)) {
        // Files learned for the source index alone are a change too: an undo before it would
        // otherwise drop them.
        history.Add({action_, std::move(*before_)}, changes);
    }
}

}  // namespace orvane
