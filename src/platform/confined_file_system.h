#pragma once

#include <QString>

#include "platform/file_system.h"

namespace orvane {

// A FileSystem that changes nothing outside one folder, its floor. A file written, a folder
// made, a file or folder removed and both ends of a rename must lie below the floor with no
// link on the way from it; the place itself may be a link, which is removed or replaced as a
// link and never followed (copies that replace a target refuse a link there). Anything else
// fails with Code::AccessDenied, naming the link. Reads, flushes and locks pass through. On a
// card, a folder that is a link (a song folder, or one planted on a card formatted ext4)
// never leads a change onto another disk.
class ConfinedFileSystem final : public FileSystem {
public:
    // `floor` may end in "/"; it may itself be reached through links.
    ConfinedFileSystem(FileSystem& inner, const QString& floor);

    const QString& Floor() const { return floor_; }
    // Whether a change at `path` stays below the floor: ok, or the failure that names the link.
    IoStatus CheckBelow(const QString& path);

    IoStatus CopyFile(const QString& source, const QString& target, const ChunkCallback& onChunk,
                      CopyMode mode = CopyMode::Replace, CopyFlush flush = CopyFlush::Now) override;
    IoStatus CheckRegularFile(const QString& path) override;
    IoStatus ReadFile(const QString& path, QByteArray& content) override;
    IoStatus ReadFileFromDevice(const QString& path, QByteArray& content) override;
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
    std::optional<FileInfo> Stat(const QString& path) override;
    std::optional<QString> RealPath(const QString& path) override;
    std::optional<QList<FolderEntry>> ListFolder(const QString& path) override;
    quint64 FreeBytes(const QString& path) override;
    std::optional<QString> VolumeUuid(const QString& mountPoint) override;

private:
    // Which parts of a path may not be links: the folders on the way to it, or it too.
    enum class Links { OnTheWay, PlaceToo };
    IoStatus Check(const QString& path, Links links);
    // The first folder of `relative` (below the floor) that is not itself: the link.
    QString FirstLink(const QString& relative, const QString& realFloor);

    FileSystem& inner_;
    QString floor_;  // clean, without a trailing "/"
};

}  // namespace orvane
