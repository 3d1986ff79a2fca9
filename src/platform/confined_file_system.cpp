/*
 * Wraps another file system and refuses changes that would land outside one folder, the floor.
 * Calls that change something first go through Check, which compares the path's spelling with the
 * floor and then its resolved form with the resolved floor; a refusal is returned in place of the
 * wrapped call. Calls that read, flush or lock are handed straight on. No result of a check is
 * kept, so each change is judged by the links found at that moment.
 */
#include "platform/confined_file_system.h"

#include <QDir>

#include "platform/platform_texts.h"

namespace orvane {

// Cleaned once, so that a "/" and a relative path can be appended: "/card/" is kept as "/card".
// `inner` is held by reference and must outlive this object.
ConfinedFileSystem::ConfinedFileSystem(FileSystem& inner, const QString& floor)
    : inner_(inner), floor_(QDir::cleanPath(floor)) {}

IoStatus ConfinedFileSystem::CheckBelow(const QString& path) {
    return Check(path, Links::OnTheWay);
}

IoStatus ConfinedFileSystem::Check(const QString& path, Links links) {
    const QString clean = QDir::cleanPath(path);
    // Cleaning took out ".." by text alone: below "/card", "/card/../x" has become "/x" and is
    // refused. The added "/" keeps out "/card2/x", and the floor itself too.
    if (!clean.startsWith(floor_ + u'/')) {
        return IoStatus::Failure(IoStatus::Code::AccessDenied,
                                 texts::kOutsideFloor.arg(path, floor_));
    }
    // The floor may be reached through links, so resolved paths are compared with its resolved
    // form, not with floor_.
    const std::optional<QString> realFloor = inner_.RealPath(floor_);
    if (!realFloor) {
        return {};  // nothing there to reach through: the change itself fails
    }
    const QString below = clean.mid(floor_.size() + 1);
    QStringList checked;
    // One look at the parent covers every folder on the way, as RealPath resolves them all:
    // "Songs/A/x.ogg" gives "Songs/A". A place directly in the floor has no slash, and no folder
    // to check.
    if (const qsizetype slash = below.lastIndexOf(u'/'); slash > 0) {
        checked.append(below.left(slash));
    }
    if (links == Links::PlaceToo) {
        checked.append(below);
    }
    for (const QString& relative : checked) {
        // Resolved, a path without links is itself; one that is not leads elsewhere. One that
        // is not there leads nowhere.
        const std::optional<QString> resolved = inner_.RealPath(floor_ + u'/' + relative);
        if (resolved && *resolved != *realFloor + u'/' + relative) {
            const QString link = FirstLink(relative, *realFloor);
            return IoStatus::Failure(
                IoStatus::Code::AccessDenied,
                texts::kBeyondLink.arg(path, link, inner_.RealPath(link).value_or(*resolved),
                                       floor_));
        }
    }
    return {};
}

// Walks down one name at a time, keeping the path as named beside the path it would have without
// links. If "/card" is really "/mnt/card" and "/card/Songs" resolves to "/disk/S", that differs
// from "/mnt/card/Songs", so the walk ends and returns "/card/Songs".
QString ConfinedFileSystem::FirstLink(const QString& relative, const QString& realFloor) {
    QString folder = floor_;
    QString real = realFloor;
    for (const QString& part : relative.split(u'/')) {
        folder += u'/' + part;
        real += u'/' + part;
        if (const std::optional<QString> at = inner_.RealPath(folder); at && *at != real) {
            break;
        }
    }
    return folder;
}

// Only the target is checked: the source is just read, so it may lie outside the floor.
IoStatus ConfinedFileSystem::CopyFile(const QString& source, const QString& target,
                                      const ChunkCallback& onChunk, CopyMode mode,
                                      CopyFlush flush) {
    // A copy that replaces its target would write through a link there.
    const IoStatus below =
        Check(target, mode == CopyMode::Replace ? Links::PlaceToo : Links::OnTheWay);
    return below.ok() ? inner_.CopyFile(source, target, onChunk, mode, flush) : below;
}

IoStatus ConfinedFileSystem::CheckRegularFile(const QString& path) {
    return inner_.CheckRegularFile(path);
}

IoStatus ConfinedFileSystem::ReadFile(const QString& path, QByteArray& content) {
    return inner_.ReadFile(path, content);
}

IoStatus ConfinedFileSystem::ReadFileFromDevice(const QString& path, QByteArray& content) {
    return inner_.ReadFileFromDevice(path, content);
}

IoStatus ConfinedFileSystem::WriteFileAtomically(const QString& path, const QByteArray& content) {
    const IoStatus below = CheckBelow(path);
    return below.ok() ? inner_.WriteFileAtomically(path, content) : below;
}

IoStatus ConfinedFileSystem::CreateFile(const QString& path, std::unique_ptr<WritableFile>& file) {
    const IoStatus below = CheckBelow(path);
    return below.ok() ? inner_.CreateFile(path, file) : below;
}

IoStatus ConfinedFileSystem::RemoveFile(const QString& path) {
    const IoStatus below = CheckBelow(path);
    return below.ok() ? inner_.RemoveFile(path) : below;
}

IoStatus ConfinedFileSystem::MakeFolder(const QString& path) {
    const IoStatus below = CheckBelow(path);
    return below.ok() ? inner_.MakeFolder(path) : below;
}

IoStatus ConfinedFileSystem::MakeUniqueFolder(const QString& prefix, QString& made) {
    const IoStatus below = CheckBelow(prefix);
    return below.ok() ? inner_.MakeUniqueFolder(prefix, made) : below;
}

IoStatus ConfinedFileSystem::RemoveFolder(const QString& path) {
    const IoStatus below = CheckBelow(path);
    return below.ok() ? inner_.RemoveFolder(path) : below;
}

// A rename changes both folders, so both ends must pass; when `from` is refused, its failure is
// returned and `to` is not checked.
IoStatus ConfinedFileSystem::Rename(const QString& from, const QString& to, RenameMode mode) {
    IoStatus below = CheckBelow(from);
    if (below.ok()) {
        below = CheckBelow(to);
    }
    return below.ok() ? inner_.Rename(from, to, mode) : below;
}

IoStatus ConfinedFileSystem::SyncFolder(const QString& path) {
    return inner_.SyncFolder(path);
}

IoStatus ConfinedFileSystem::SyncFileSystem(const QString& path) {
    return inner_.SyncFileSystem(path);
}

IoStatus ConfinedFileSystem::LockFolder(const QString& path, std::unique_ptr<FileLock>& lock) {
    return inner_.LockFolder(path, lock);
}

std::optional<FileInfo> ConfinedFileSystem::Stat(const QString& path) {
    return inner_.Stat(path);
}

std::optional<QString> ConfinedFileSystem::RealPath(const QString& path) {
    return inner_.RealPath(path);
}

std::optional<QList<FolderEntry>> ConfinedFileSystem::ListFolder(const QString& path) {
    return inner_.ListFolder(path);
}

quint64 ConfinedFileSystem::FreeBytes(const QString& path) {
    return inner_.FreeBytes(path);
}

std::optional<QString> ConfinedFileSystem::VolumeUuid(const QString& mountPoint) {
    return inner_.VolumeUuid(mountPoint);
}

}  // namespace orvane
