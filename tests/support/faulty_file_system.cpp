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

}  // namespace

IoStatus FaultyFileSystem::CopyFile(const QString& source, const QString& target,
                                    const ChunkCallback& onChunk) {
    ++copies;
    if (!AnyIn(failCopyTo, target) && !AnyIn(failCopyFrom, source)) {
        return real_.CopyFile(source, target, onChunk);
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
    return IoStatus::Failure(
        IoStatus::Code::Other,
        QStringLiteral("Could not copy %1 to %2: Input/output error").arg(source, target));
}

IoStatus FaultyFileSystem::RemoveFile(const QString& path) {
    if (AnyIn(failRemoveFile, path)) {
        return IoStatus::Failure(
            IoStatus::Code::AccessDenied,
            QStringLiteral("Could not delete %1: Permission denied").arg(path));
    }
    return real_.RemoveFile(path);
}

IoStatus FaultyFileSystem::Rename(const QString& from, const QString& to) {
    if (AnyIn(failRename, to)) {
        return IoStatus::Failure(
            IoStatus::Code::Other,
            QStringLiteral("Could not rename %1 to %2: Input/output error").arg(from, to));
    }
    return real_.Rename(from, to);
}

}  // namespace orvane::test
