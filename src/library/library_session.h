#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

#include "import/copy_progress.h"
#include "library/library_db.h"
#include "platform/app_paths.h"
#include "platform/error.h"

namespace orvane {

class Clock;
class FileSystem;
class Host;
class Prompt;
class VolumeSource;

// Connecting or disconnecting failed; the message says what to do.
class SessionError : public Error {
public:
    using Error::Error;
};

// The library the program works on: the card it belongs to, the open working copy of its
// "ldb.db", and the copy progress state. The window and orvane-cli each hold one. The card's
// library is never edited in place: connecting copies it to the working copy, and
// disconnecting writes the working copy back in a way that never leaves the card without a
// library.
class LibrarySession {
public:
    struct Services {
        FileSystem& fileSystem;
        VolumeSource& volumes;
        Host& host;
        const Clock& clock;
        AppPaths paths;
    };

    explicit LibrarySession(Services services);
    // Closes the library without writing it back; the working copy stays on disk and the next
    // connect keeps it among the backups.
    ~LibrarySession();
    LibrarySession(const LibrarySession&) = delete;
    LibrarySession& operator=(const LibrarySession&) = delete;

    bool IsConnected() const { return db_ != nullptr; }
    // REQUIRES: IsConnected().
    LibraryDb& Db() { return *db_; }

    // The card folder ("…/PRIVATE/DOCOMO/MMFILE/", with the trailing "/"); empty until a card
    // is found or chosen.
    const QString& CardFolder() const { return cardFolder_; }
    void SetCardFolder(const QString& folder) { cardFolder_ = folder; }
    // The card folder of the open library: where disconnecting writes it back.
    const QString& ConnectedCardFolder() const { return connectedCardFolder_; }
    // The volume root that holds the card folder, as the status bar shows it.
    static QString VolumeRootOf(const QString& cardFolder);

    CopyProgressState& CopyState() { return copyState_; }
    Services& services() { return services_; }

    // Copies the card's library at `cardFolder` + "WM_SYSTEM/ldb.db" to the working copy and
    // opens it. An open library is written back first. Keeps a backup of the card's library
    // (the last 10) and of a working copy that an earlier run left behind. Throws
    // SessionError, leaving the session disconnected, when the library is held by another
    // Orvane, cannot be copied or is no library; throws it with the library still open when
    // the open library could not be written back first.
    void ConnectDatabase(const QString& cardFolder);
    // Writes the working copy back over the card's library and closes it; nothing when no
    // library is open. Throws SessionError when the write-back fails: the card keeps its
    // previous library, and the library stays open with every change.
    void DisconnectDatabase();

    // Room the card must keep for writing the library back: the working copy's size and a
    // margin for its growth.
    quint64 WriteBackReserve() const;

    // Long operations let window messages run; while one runs, commands that change the
    // library are held off. Scopes nest.
    class BusyScope {
    public:
        explicit BusyScope(LibrarySession& session) : session_(session) { ++session_.busy_; }
        ~BusyScope() { --session_.busy_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        LibrarySession& session_;
    };
    bool IsBusy() const { return busy_ > 0; }
    // True, with a short notice, when a command must wait for the operation that runs.
    bool HoldOff();

    // The part of a long operation during which the records may still be edited in place: an
    // import copying its files, whose records are already written.
    class EditableScope {
    public:
        explicit EditableScope(LibrarySession& session) : session_(session) {
            ++session_.editable_;
        }
        ~EditableScope() { --session_.editable_; }
        EditableScope(const EditableScope&) = delete;
        EditableScope& operator=(const EditableScope&) = delete;

    private:
        LibrarySession& session_;
    };
    // As HoldOff, for an in-place edit: it need not wait inside an EditableScope.
    bool HoldOffEdit();

private:
    void Open(const QString& cardFolder);
    void WriteBack();
    void KeepBackups();
    void Release();

    Services services_;
    std::unique_ptr<LibraryDb> db_;
    std::unique_ptr<QLockFile> lock_;
    QString cardFolder_;
    QString connectedCardFolder_;
    CopyProgressState copyState_;
    int busy_ = 0;
    int editable_ = 0;
};

// The card's library file below a card folder.
QString CardLibraryPath(const QString& cardFolder);

}  // namespace orvane
