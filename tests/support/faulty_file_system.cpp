#include "faulty_file_system.h"

#include <QFile>

namespace orvane::test {

namespace {

bool AnyIn(const QStringList& patterns, const QString& path) {
    for (const QString& pattern : patterns) {
        if (path.contains(pattern)) {
            return true;
        }
    }
    return false;
}

IoStatus Injected(IoStatus::Code code, const QString& what, const QString& reason) {
    return IoStatus::Failure(code, what + QStringLiteral(": ") + reason);
}

IoStatus InputOutputError(const QString& what) {
    return Injected(IoStatus::Code::Other, what, QStringLiteral("Input/output error"));
}

IoStatus DeniedRead(const QString& path) {
    return Injected(IoStatus::Code::AccessDenied, QStringLiteral("Could not read %1").arg(path),
                    QStringLiteral("Permission denied"));
}

}  // namespace

void FaultyFileSystem::Change(const QString& kind, const QString& path) {
    ++changes;
    if (crashAtChange && changes == *crashAtChange) {
        throw SimulatedCrash{changes};
    }
    if (beforeChange) {
        beforeChange(kind, path);
    }
}

IoStatus FaultyFileSystem::CopyFile(const QString& source, const QString& target,
                                    const ChunkCallback& onChunk, CopyMode mode, CopyFlush flush) {
    Change(QStringLiteral("copy"), target);
    ++copies;
    if (!AnyIn(failCopyTo, target) && !AnyIn(failCopyFrom, source)) {
        return real_.CopyFile(source, target, onChunk, mode, flush);
    }
    // Write part of the file, as a card pulled mid-copy would, then fail and clean up.
    QFile in(source);
    QFile out(target);
    if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) {
        out.write(in.read(static_cast<qint64>(failAfterBytes)));
        out.close();
        if (onChunk && failAfterBytes > 0) {
            onChunk(failAfterBytes);
        }
    }
    QFile::remove(target);
    return InputOutputError(QStringLiteral("Could not copy %1 to %2").arg(source, target));
}

IoStatus FaultyFileSystem::CheckRegularFile(const QString& path) {
    if (AnyIn(denyRead, path)) {
        return DeniedRead(path);
    }
    return real_.CheckRegularFile(path);
}

IoStatus FaultyFileSystem::ReadFile(const QString& path, QByteArray& content) {
    if (AnyIn(denyRead, path)) {
        return DeniedRead(path);
    }
    if (AnyIn(failReadFile, path)) {
        return InputOutputError(QStringLiteral("Could not read %1").arg(path));
    }
    const IoStatus status = real_.ReadFile(path, content);
    if (status.ok() && AnyIn(corruptReads, path) && !content.isEmpty()) {
        content[content.size() / 2] = static_cast<char>(content[content.size() / 2] ^ 0x5a);
    }
    return status;
}

IoStatus FaultyFileSystem::WriteFileAtomically(const QString& path, const QByteArray& content) {
    Change(QStringLiteral("write"), path);
    if (AnyIn(failWriteFile, path)) {
        return InputOutputError(QStringLiteral("Could not write %1").arg(path));
    }
    return real_.WriteFileAtomically(path, content);
}

IoStatus FaultyFileSystem::RemoveFile(const QString& path) {
    Change(QStringLiteral("remove"), path);
    if (AnyIn(failRemoveFile, path)) {
        return Injected(IoStatus::Code::AccessDenied,
                        QStringLiteral("Could not delete %1").arg(path),
                        QStringLiteral("Permission denied"));
    }
    return real_.RemoveFile(path);
}

IoStatus FaultyFileSystem::MakeFolder(const QString& path) {
    Change(QStringLiteral("mkdir"), path);
    if (AnyIn(failMakeFolder, path)) {
        return Injected(IoStatus::Code::AccessDenied,
                        QStringLiteral("Could not create the folder %1").arg(path),
                        QStringLiteral("Read-only file system"));
    }
    return real_.MakeFolder(path);
}

IoStatus FaultyFileSystem::MakeUniqueFolder(const QString& prefix, QString& made) {
    Change(QStringLiteral("mkdir"), prefix);
    if (AnyIn(failMakeFolder, prefix)) {
        return Injected(IoStatus::Code::AccessDenied,
                        QStringLiteral("Could not create a folder beside %1").arg(prefix),
                        QStringLiteral("Read-only file system"));
    }
    return real_.MakeUniqueFolder(prefix, made);
}

IoStatus FaultyFileSystem::RemoveFolder(const QString& path) {
    Change(QStringLiteral("rmdir"), path);
    if (AnyIn(failRemoveFolder, path)) {
        return Injected(IoStatus::Code::AccessDenied,
                        QStringLiteral("Could not remove the folder %1").arg(path),
                        QStringLiteral("Permission denied"));
    }
    return real_.RemoveFolder(path);
}

IoStatus FaultyFileSystem::Rename(const QString& from, const QString& to) {
    Change(QStringLiteral("rename"), to);
    if (AnyIn(failRename, to)) {
        return InputOutputError(QStringLiteral("Could not rename %1 to %2").arg(from, to));
    }
    return real_.Rename(from, to);
}

IoStatus FaultyFileSystem::SyncFolder(const QString& path) {
    Change(QStringLiteral("sync"), path);
    if (AnyIn(failSyncFolder, path)) {
        return InputOutputError(QStringLiteral("Could not flush the folder %1").arg(path));
    }
    return real_.SyncFolder(path);
}

IoStatus FaultyFileSystem::SyncFileSystem(const QString& path) {
    Change(QStringLiteral("syncfs"), path);
    if (AnyIn(failSyncFileSystem, path)) {
        return InputOutputError(QStringLiteral("Could not flush the file system of %1").arg(path));
    }
    return real_.SyncFileSystem(path);
}

IoStatus FaultyFileSystem::LockFolder(const QString& path, std::unique_ptr<FileLock>& lock) {
    if (AnyIn(failLockFolder, path)) {
        return Injected(IoStatus::Code::Busy,
                        QStringLiteral("Could not lock the folder %1").arg(path),
                        QStringLiteral("Resource temporarily unavailable"));
    }
    return real_.LockFolder(path, lock);
}

std::optional<QList<FolderEntry>> FaultyFileSystem::ListFolder(const QString& path) {
    if (AnyIn(failListFolder, path)) {
        return std::nullopt;
    }
    return real_.ListFolder(path);
}

quint64 FaultyFileSystem::FreeBytes(const QString& path) {
    ++freeSpaceReads;
    if (const auto at = freeBytesAt.constFind(path); at != freeBytesAt.cend()) {
        return *at;
    }
    return freeBytes ? *freeBytes : real_.FreeBytes(path);
}

}  // namespace orvane::test
