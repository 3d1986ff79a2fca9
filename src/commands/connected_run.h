#pragma once

#include <QString>
#include <functional>

namespace orvane {

class LibrarySession;
struct CommitReport;
struct KeptChanges;

// What a program that ends with its command tells of a run on the card's library:
// orvane-cli, in its own words.
class ConnectedRunView {
public:
    virtual ~ConnectedRunView() = default;
    // Connecting, the work or the write-back failed.
    virtual void Failed(const QString& message) = 0;
    // The card's library could not be opened in a way the card check repairs.
    virtual void NeedsRepair(const QString& message) = 0;
    // The write-back ended: the library reached the card (`onCard`), or it is kept on this
    // computer.
    virtual void WriteBackEnded(bool onCard) = 0;
    // The library reached the card, but the card did not confirm it or files were left.
    virtual void WrittenIncompletely(const CommitReport& report) = 0;
    // The library could not be written back: its changes are kept on this computer.
    virtual void ChangesKept(const KeptChanges& kept) = 0;
};

// How a connected run ended.
struct ConnectedRun {
    bool connected = false;
    bool complete = false;  // the library reached the card and the commit left nothing undone
};

// Connects `session` to `cardFolder`, runs `work` (unless the user asked to stop while it
// connected), and writes the library back whatever the work did. The program ends after it:
// a library that cannot be written back is kept on this computer (AbandonChanges), not left
// open. Every failure is told through `view`.
ConnectedRun RunConnected(LibrarySession& session, const QString& cardFolder,
                          const std::function<void()>& work, ConnectedRunView& view);

}  // namespace orvane
