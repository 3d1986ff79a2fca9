#pragma once

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "platform/file_system.h"

class QThread;

namespace orvane::test {

// What FaultyFileSystem throws at the change it was told to "crash" at: the program stops
// there, as a kill would stop it. Not an orvane::Error, so no handler of the program's own
// catches it.
struct SimulatedCrash {
    int change = 0;
};

// The real file system with failures injected on chosen paths, so that failure paths can be
// tested even when the tests run as root. Every rule matches a path that contains one of its
// texts.
class FaultyFileSystem : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& real = LocalFileSystem());
    ~FaultyFileSystem() override;

    // A copy whose target (or, for failCopyTo, source) matches fails after writing
    // `failAfterBytes` bytes (the partial target is removed, as a real failure's clean-up
    // would). Writes to a matching file made by CreateFile fail once it would grow past
    // `failAfterBytes` (a card that fills up).
    QStringList failCopyTo;
    QStringList failCopyFrom;
    quint64 failAfterBytes = 0;
    // Removing a file that matches fails with "access denied".
    QStringList failRemoveFile;
    // Renames whose target matches fail.
    QStringList failRename;
    // Making a folder that matches fails; a unique folder matches by its prefix.
    QStringList failMakeFolder;
    QStringList failRemoveFolder;
    QStringList failSyncFolder;
    QStringList failSyncFileSystem;
    // Writing a matching file at once, or creating one to write, fails.
    QStringList failWriteFile;
    QStringList failReadFile;
    // Opening a matching file for reading fails with "Permission denied" (CheckRegularFile,
    // ReadFile): a file this user may not read.
    QStringList denyRead;
    // Counts CheckRegularFile calls: every read of a file to import begins with one.
    std::atomic<int> regularFileChecks = 0;
    QStringList failListFolder;
    QStringList failLockFolder;  // as if another program held the lock
    // Free space reported for the paths named here exactly, then for every other path when
    // freeBytes is set.
    QMap<QString, quint64> freeBytesAt;
    std::optional<quint64> freeBytes;
    int freeSpaceReads = 0;
    // Reads of a matching file return these bytes instead of the file's: a card that does not
    // keep what was written.
    QStringList corruptReads;
    // The UUIDs of the file systems mounted at these folders; other folders ask the real
    // system.
    QMap<QString, QString> volumeUuids;

    // Counts the calls that change files (copy, write, create, remove, make, rename, flush).
    // The call numbered `crashAtChange` (from 1) does not run: the program is dead from there
    // on. On the thread that made this file system that call throws SimulatedCrash; on other
    // threads (a copy or a conversion under way) it fails. Every later change fails without
    // reaching the disk, as nothing reaches it after a kill, until Restart().
    int changes = 0;
    std::optional<int> crashAtChange;
    // Runs before every change, with its kind ("copy", "remove", ...) and path.
    std::function<void(const QString& kind, const QString& path)> beforeChange;
    // Sets beforeChange to throw SimulatedCrash before the `nth` change of `kind` whose path
    // contains `part`: a kill at that moment (on the thread that makes that change).
    void CrashBefore(const QString& kind, const QString& part, int nth);

    int copies = 0;

    // Whether the program died at crashAtChange.
    bool Crashed() const;
    // The program starts again: changes reach the disk again, after the card's losses when
    // they are modelled.
    void Restart();

    // From now on, models what a pulled card loses (as LevelDB's fault-injection environment
    // drops unsynced data): at LoseUnflushed(), below `root`, the data written to a file since
    // it was last flushed (itself or its file system) is lost, and files and folders made,
    // removed or renamed since their folder or its file system was last flushed are back as
    // they were. The files below `root` now count as flushed. Flushes below `root` update the
    // model only (the disk itself is not flushed, to keep tests quick). Only changes made
    // through this file system are followed; links below `root` are not.
    void ModelCardLosses(const QString& root);
    // The card is pulled and put back: it holds only what was flushed.
    void LoseUnflushed();

    IoStatus CopyFile(const QString& source, const QString& target, const ChunkCallback& onChunk,
                      CopyMode mode = CopyMode::Replace, CopyFlush flush = CopyFlush::Now) override;
    IoStatus CheckRegularFile(const QString& path) override;
    IoStatus ReadFile(const QString& path, QByteArray& content) override;
    IoStatus WriteFileAtomically(const QString& path, const QByteArray& content) override;
    IoStatus CreateFile(const QString& path, std::unique_ptr<WritableFile>& file) override;
    IoStatus RemoveFile(const QString& path) override;
    IoStatus MakeFolder(const QString& path) override;
    IoStatus MakeUniqueFolder(const QString& prefix, QString& made) override;
    IoStatus RemoveFolder(const QString& path) override;
    IoStatus Rename(const QString& from, const QString& to,
                    RenameMode mode = RenameMode::Replace) override;
    IoStatus SyncFolder(const QString& path) override;
    IoStatus SyncFileSystem(const QString& path) override;
    IoStatus LockFolder(const QString& path, std::unique_ptr<FileLock>& lock) override;
    std::optional<FileInfo> Stat(const QString& path) override { return real_.Stat(path); }
    std::optional<QString> RealPath(const QString& path) override { return real_.RealPath(path); }
    std::optional<QList<FolderEntry>> ListFolder(const QString& path) override;
    quint64 FreeBytes(const QString& path) override;
    std::optional<QString> VolumeUuid(const QString& mountPoint) override;

private:
    class Writable;
    class CardModel;

    // Counts a change; false when the program is dead and the change must not run (or
    // throws SimulatedCrash on the thread that owns this file system).
    bool Change(const QString& kind, const QString& path);
    // What a change returns once the program is dead.
    static IoStatus Dead(const QString& path);
    // Whether the card model follows `path` (it lies below its root).
    bool Modelled(const QString& path) const;

    FileSystem& real_;
    QThread* owner_;
    mutable QMutex mutex_;  // guards the counters, the crash and the model
    bool dead_ = false;
    std::unique_ptr<CardModel> model_;
};

}  // namespace orvane::test
