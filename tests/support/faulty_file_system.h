#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/file_system.h"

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
    explicit FaultyFileSystem(FileSystem& real = LocalFileSystem()) : real_(real) {}

    // A copy whose target (or, for failCopyFrom, source) matches fails after writing
    // `failAfterBytes` bytes (the partial target is removed, as a real failure's clean-up
    // would).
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
    QStringList failWriteFile;
    QStringList failReadFile;
    // Opening a matching file for reading fails with "Permission denied" (CheckRegularFile,
    // ReadFile): a file this user may not read.
    QStringList denyRead;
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

    // Counts the calls that change files (copy, write, remove, make, rename, flush). The call
    // numbered `crashAtChange` (from 1) throws SimulatedCrash before it runs.
    int changes = 0;
    std::optional<int> crashAtChange;
    // Runs before every change, with its kind ("copy", "remove", ...) and path.
    std::function<void(const QString& kind, const QString& path)> beforeChange;

    int copies = 0;

    IoStatus CopyFile(const QString& source, const QString& target, const ChunkCallback& onChunk,
                      CopyMode mode = CopyMode::Replace, CopyFlush flush = CopyFlush::Now) override;
    IoStatus CheckRegularFile(const QString& path) override;
    IoStatus ReadFile(const QString& path, QByteArray& content) override;
    IoStatus WriteFileAtomically(const QString& path, const QByteArray& content) override;
    IoStatus RemoveFile(const QString& path) override;
    IoStatus MakeFolder(const QString& path) override;
    IoStatus MakeUniqueFolder(const QString& prefix, QString& made) override;
    IoStatus RemoveFolder(const QString& path) override;
    IoStatus Rename(const QString& from, const QString& to) override;
    IoStatus SyncFolder(const QString& path) override;
    IoStatus SyncFileSystem(const QString& path) override;
    IoStatus LockFolder(const QString& path, std::unique_ptr<FileLock>& lock) override;
    std::optional<FileInfo> Stat(const QString& path) override { return real_.Stat(path); }
    std::optional<QList<FolderEntry>> ListFolder(const QString& path) override;
    quint64 FreeBytes(const QString& path) override;

private:
    void Change(const QString& kind, const QString& path);

    FileSystem& real_;
};

}  // namespace orvane::test
