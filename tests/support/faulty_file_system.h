#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/file_system.h"

namespace orvane::test {

// The real file system with failures injected on chosen paths, so that failure paths can be
// tested even when the tests run as root.
class FaultyFileSystem : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& real = LocalFileSystem()) : real_(real) {}

    // A copy whose target contains this text fails after writing `failAfterBytes` bytes
    // (the partial target is left for the copy's own clean-up to remove, as a real failure
    // would). A failCopyFromSource rule matches on the source instead.
    QStringList failCopyTo;
    QStringList failCopyFrom;
    quint64 failAfterBytes = 0;
    // Removing a file whose path contains one of these fails with "access denied".
    QStringList failRemoveFile;
    // Renames whose target contains this text fail.
    QStringList failRename;
    // Free space reported for every path, when set.
    std::optional<quint64> freeBytes;

    IoStatus CopyFile(const QString& source, const QString& target,
                      const ChunkCallback& onChunk) override;
    IoStatus RemoveFile(const QString& path) override;
    IoStatus MakeFolder(const QString& path) override { return real_.MakeFolder(path); }
    IoStatus RemoveFolder(const QString& path) override { return real_.RemoveFolder(path); }
    IoStatus Rename(const QString& from, const QString& to) override;
    IoStatus SyncFolder(const QString& path) override { return real_.SyncFolder(path); }
    std::optional<FileInfo> Stat(const QString& path) override { return real_.Stat(path); }
    std::optional<QList<FolderEntry>> ListFolder(const QString& path) override {
        return real_.ListFolder(path);
    }
    quint64 FreeBytes(const QString& path) override {
        return freeBytes ? *freeBytes : real_.FreeBytes(path);
    }

    int copies = 0;

private:
    FileSystem& real_;
};

}  // namespace orvane::test
