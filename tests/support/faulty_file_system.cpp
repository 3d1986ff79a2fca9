/*
 * Passes file operations to a real file system while failing chosen ones, simulating the program's
 * death and modelling what a pulled card loses. A method of FaultyFileSystem that changes files
 * first calls Change, which counts it and may end the program or run the test's hook; then the
 * failure lists are checked, and last come the real call and the card model's update. The model
 * ties together, by one id per file, the names now, the data last flushed and the names a restore
 * brings back. `mutex_` is not recursive, so Change and Modelled release it before their caller
 * locks it.
 */
#include "faulty_file_system.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <exception>

namespace orvane::test {

namespace {

// Plain case-sensitive substring search: an empty list matches no path, but an empty pattern in
// the list would match every path.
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

// A file that cannot be opened counts as empty, so flushing a name that is gone records no bytes
// instead of failing.
QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// What the card keeps of the files below one folder, as names of files (by an id of their own,
// so that a rename moves a file's flushed data with it) and folders.
class FaultyFileSystem::CardModel {
public:
    explicit CardModel(const QString& root) : root_(QDir::cleanPath(root)) { SyncAll(); }

    // The added slash keeps neighbours out: with the root "/t/card", "/t/card/x" is held but
    // "/t/card2/x" is not.
    bool Holds(const QString& path) const {
        const QString clean = QDir::cleanPath(path);
        return clean == root_ || clean.startsWith(root_ + u'/');
    }

    // A new id parts the new file from what the card keeps under the same name. If the card keeps
    // "a" as id 3 and "a" is created again as id 7, a restore still brings back the data of id 3
    // until the folder is flushed. With `keepIfThere` the id stays, so the next data flush changes
    // what the card keeps at once.
    void Created(const QString& path, bool keepIfThere) {
        const QString clean = QDir::cleanPath(path);
        if (!keepIfThere || !live_.contains(clean)) {
            live_.insert(clean, nextId_++);
        }
    }
    void DataSynced(const QString& path) { synced_.insert(IdOf(path), Content(path)); }
    // Only the current name goes. The kept name and its flushed data stay, so the file comes back
    // on a restore unless its folder was flushed after the removal.
    void Removed(const QString& path) { live_.remove(QDir::cleanPath(path)); }
    // Handles a file or a whole folder: renaming "/c/a" to "/c/b" turns "/c/a/x" into "/c/b" +
    // "/x". The new names are gathered apart and inserted after the loop, because inserting into
    // `live_` while walking it could invalidate the iterator. An entry already at the target is
    // replaced.
    void Renamed(const QString& from, const QString& to) {
        const QString source = QDir::cleanPath(from);
        const QString target = QDir::cleanPath(to);
        QHash<QString, quint64> moved;
        for (auto it = live_.begin(); it != live_.end();) {
            if (it.key() == source || it.key().startsWith(source + u'/')) {
                moved.insert(target + it.key().mid(source.size()), it.value());
                it = live_.erase(it);
            } else {
                ++it;
            }
        }
        live_.insert(moved);
    }

    // The folder's own entries, as they are now, become what the card keeps.
    void FolderSynced(const QString& path) {
        const QString folder = QDir::cleanPath(path);
        // Direct entries only: a file deeper down is kept by a flush of its own folder, not of one
        // above it.
        const auto inFolder = [&](const QString& entry) { return ParentOf(entry) == folder; };
        for (auto it = durableFiles_.begin(); it != durableFiles_.end();) {
            it = inFolder(it.key()) ? durableFiles_.erase(it) : std::next(it);
        }
        // DropFolder removes from `durableFolders_`, so the loop walks a copy.
        const QSet<QString> folders = durableFolders_;
        for (const QString& old : folders) {
            if (inFolder(old) && !QFileInfo(old).isDir()) {
                DropFolder(old);
            }
        }
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                       QDir::NoDotAndDotDot | QDir::NoSymLinks);
        for (const QFileInfo& entry : entries) {
            const QString name = QDir::cleanPath(entry.filePath());
            if (entry.isDir()) {
                durableFolders_.insert(name);
            } else {
                // The name is kept even if the data was not flushed. Such an id has no entry in
                // `synced_`, and a restore then makes an empty file.
                durableFiles_.insert(name, IdOf(name));
            }
        }
    }

    void SyncAll() {
        durableFolders_.clear();
        durableFiles_.clear();
        // Collected apart so that names no longer on the disk drop out of `live_`; IdOf still
        // needs the old `live_` during the walk to give known files the same ids.
        QHash<QString, quint64> present;
        QDirIterator it(root_,
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot |
                            QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = QDir::cleanPath(it.next());
            if (it.fileInfo().isDir()) {
                durableFolders_.insert(name);
            } else {
                const quint64 id = IdOf(name);
                present.insert(name, id);
                synced_.insert(id, Content(name));
                durableFiles_.insert(name, id);
            }
        }
        live_ = present;
    }

    // Puts back on the disk what the card keeps, and nothing else.
    void Restore() {
        // Everything below the root is deleted first, including files the model was not told
        // about, so the root must be a folder the test can afford to lose.
        QDir(root_).removeRecursively();
        QDir().mkpath(root_);
        QStringList folders(durableFolders_.cbegin(), durableFolders_.cend());
        // A parent's path is shorter than its child's, so sorting by length makes "/c/a" before
        // "/c/a/b", as mkdir creates one level only.
        std::sort(folders.begin(), folders.end(),
                  [](const QString& a, const QString& b) { return a.size() < b.size(); });
        QSet<QString> made{root_};
        for (const QString& folder : folders) {
            // A folder whose own parent was not kept cannot be reached on the card, so it is left
            // out, and so is all that lies below it.
            if (made.contains(ParentOf(folder)) && QDir().mkdir(folder)) {
                made.insert(folder);
            }
        }
        QHash<QString, quint64> kept;
        for (auto it = durableFiles_.cbegin(); it != durableFiles_.cend(); ++it) {
            QFile file(it.key());
            if (made.contains(ParentOf(it.key())) && file.open(QIODevice::WriteOnly)) {
                // An id that was not flushed yields an empty array here, leaving a file of zero
                // bytes.
                file.write(synced_.value(it.value()));
                kept.insert(it.key(), it.value());
            }
        }
        // The model now describes just what was put back. Ids stay the same, so flushed data is
        // still found by later flushes and restores. The root was in `made` only as a parent for
        // the checks above and is not an entry of its own.
        durableFolders_ = made;
        durableFolders_.remove(root_);
        durableFiles_ = kept;
        live_ = kept;
    }

private:
    static QString ParentOf(const QString& path) { return path.left(path.lastIndexOf(u'/')); }

    quint64 IdOf(const QString& path) {
        const QString clean = QDir::cleanPath(path);
        auto it = live_.find(clean);
        if (it == live_.end()) {
            it = live_.insert(clean, nextId_++);  // made outside this file system
        }
        return it.value();
    }

    // Takes the whole subtree out of what the card keeps, since nothing below a lost folder can be
    // restored. The slash in the prefix spares "/c/ab/x" when "/c/a" is dropped.
    void DropFolder(const QString& folder) {
        durableFolders_.remove(folder);
        for (auto it = durableFiles_.begin(); it != durableFiles_.end();) {
            it = it.key().startsWith(folder + u'/') ? durableFiles_.erase(it) : std::next(it);
        }
        const QSet<QString> folders = durableFolders_;
        for (const QString& inner : folders) {
            if (inner.startsWith(folder + u'/')) {
                durableFolders_.remove(inner);
            }
        }
    }

    QString root_;
    // Only grows, also across restores, so a new file cannot pick up flushed data left in
    // `synced_` by an earlier one.
    quint64 nextId_ = 1;
    QHash<QString, quint64> live_;       // each file now, by its id
    QHash<quint64, QByteArray> synced_;  // each file's data as last flushed
    QSet<QString> durableFolders_;       // what the card keeps
    QHash<QString, quint64> durableFiles_;
};

// A file made by CreateFile, whose writes the program's death stops, and which a card that
// fills up refuses.
class FaultyFileSystem::Writable final : public WritableFile {
public:
    // Holds a reference to the file system that made it, so it must not outlive that object.
    Writable(FaultyFileSystem& owner, std::unique_ptr<WritableFile> real, const QString& path)
        : owner_(owner), real_(std::move(real)), path_(path) {}

    IoStatus WriteAt(qint64 offset, QByteArrayView data) override {
        // Writes do not go through Change: they are not counted and cannot be the crash point, and
        // after a crash they return an error on every thread instead of throwing.
        if (owner_.Crashed()) {
            return Dead(path_);
        }
        // The limit is the file's size, not the number of bytes written. With `failAfterBytes` at
        // 100, 40 bytes at offset 60 still fit, while 41 are refused as a whole.
        if (AnyIn(owner_.failCopyTo, path_) &&
            offset + data.size() > static_cast<qint64>(owner_.failAfterBytes)) {
            return Injected(IoStatus::Code::NoSpace,
                            QStringLiteral("Could not write %1").arg(path_),
                            QStringLiteral("No space left on device"));
        }
        return real_->WriteAt(offset, data);
    }

    IoStatus Sync() override {
        if (!owner_.Change(QStringLiteral("sync"), path_)) {
            return Dead(path_);
        }
        // Locked only after Change has returned, since Change takes the same mutex. Holds is asked
        // directly for the same reason: Modelled would lock again and hang.
        const QMutexLocker lock(&owner_.mutex_);
        if (owner_.model_ && owner_.model_->Holds(path_)) {
            owner_.model_->DataSynced(path_);
            return {};
        }
        return real_->Sync();
    }

    // Not counted as a change and still passed on after a crash, so the real file can be closed
    // while the program unwinds.
    IoStatus Close() override { return real_->Close(); }

private:
    FaultyFileSystem& owner_;
    std::unique_ptr<WritableFile> real_;
    QString path_;
};

FaultyFileSystem::FaultyFileSystem(FileSystem& real)
    : real_(real), owner_(QThread::currentThread()) {}

// Defined here because destroying `model_` needs the full CardModel, which the header only
// declares.
FaultyFileSystem::~FaultyFileSystem() = default;

bool FaultyFileSystem::Change(const QString& kind, const QString& path) {
    {
        const QMutexLocker lock(&mutex_);
        ++changes;
        // With `crashAtChange` at 3, changes 1 and 2 run and the third is refused. The comparison
        // is with the running total since this object was made, unless the test resets `changes`.
        if (!dead_ && crashAtChange && changes == *crashAtChange) {
            dead_ = true;
        }
        if (dead_) {
            // Nothing of the program runs past a change on its own thread; a destructor on
            // the way out only finds its change refused.
            if (QThread::currentThread() == owner_ && std::uncaught_exceptions() == 0) {
                throw SimulatedCrash{changes};
            }
            return false;
        }
    }
    // Called after the lock is released, so the hook may use methods that lock, such as
    // LoseUnflushed, and may throw. It runs on the thread making the change and is skipped for
    // refused changes.
    if (beforeChange) {
        beforeChange(kind, path);
    }
    return true;
}

void FaultyFileSystem::CrashBefore(const QString& kind, const QString& part, int nth) {
    // Shared because copies of a std::function copy what the lambda captured; all copies then
    // advance one count.
    auto seen = std::make_shared<int>(0);
    beforeChange = [kind, part, nth, seen](const QString& changeKind, const QString& path) {
        // The count moves only when kind and path both match. It equals `nth` once, so later
        // matching changes go through. `dead_` is not set: Crashed stays false and changes made
        // while unwinding still reach the disk. This also replaces a hook set earlier.
        if (changeKind == kind && path.contains(part) && ++*seen == nth) {
            throw SimulatedCrash{};
        }
    };
}

IoStatus FaultyFileSystem::Dead(const QString& path) {
    return Injected(IoStatus::Code::Other, path, QStringLiteral("the program was killed"));
}

bool FaultyFileSystem::Modelled(const QString& path) const {
    const QMutexLocker lock(&mutex_);
    return model_ && model_->Holds(path);
}

bool FaultyFileSystem::Crashed() const {
    const QMutexLocker lock(&mutex_);
    return dead_;
}

// `changes` keeps its total. If it stands at 5, a crash at the third change from here needs
// `crashAtChange` set to 8. The hook in `beforeChange` also stays in place.
void FaultyFileSystem::Restart() {
    const QMutexLocker lock(&mutex_);
    if (model_) {
        model_->Restore();
    }
    dead_ = false;
    crashAtChange.reset();
}

void FaultyFileSystem::ModelCardLosses(const QString& root) {
    const QMutexLocker lock(&mutex_);
    // Reads every file below the root now; a later call replaces the model, and the earlier root
    // is no longer followed.
    model_ = std::make_unique<CardModel>(root);
}

// Only the disk and the model change: a dead program stays dead, and a planned crash stays
// planned.
void FaultyFileSystem::LoseUnflushed() {
    const QMutexLocker lock(&mutex_);
    if (model_) {
        model_->Restore();
    }
}

IoStatus FaultyFileSystem::CopyFile(const QString& source, const QString& target,
                                    const ChunkCallback& onChunk, CopyMode mode, CopyFlush flush) {
    if (!Change(QStringLiteral("copy"), target)) {
        return Dead(target);
    }
    // Counted before the failure rules, so copies made to fail are included, but those refused
    // after a crash are not.
    ++copies;
    if (!AnyIn(failCopyTo, target) && !AnyIn(failCopyFrom, source)) {
        const bool modelled = Modelled(target);
        const IoStatus status =
            real_.CopyFile(source, target, onChunk, mode, modelled ? CopyFlush::Later : flush);
        if (status.ok() && modelled) {
            const QMutexLocker lock(&mutex_);
            // Replace keeps the id of an existing target, so without a flush the card gives back
            // that id's earlier data. Other modes get a new id, whose data is lost until flushed.
            model_->Created(target, mode == CopyMode::Replace);
            if (flush == CopyFlush::Now) {
                model_->DataSynced(target);
            }
        }
        return status;
    }
    // Write part of the file, as a card pulled mid-copy would, then fail and clean up.
    QFile in(source);
    // Opening truncates a target that was already there, and the clean-up below removes it, so a
    // failed copy leaves no old version on the disk.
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
    ++regularFileChecks;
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
    // Flips bits in the middle byte: index 2 of 5 bytes, index 0 of 1. The length stays the same
    // and the byte always differs, because the mask is not zero. Empty content has no byte to
    // change. The file on the disk is untouched.
    if (status.ok() && AnyIn(corruptReads, path) && !content.isEmpty()) {
        content[content.size() / 2] = static_cast<char>(content[content.size() / 2] ^ 0x5a);
    }
    return status;
}

IoStatus FaultyFileSystem::WriteFileAtomically(const QString& path, const QByteArray& content) {
    if (!Change(QStringLiteral("write"), path)) {
        return Dead(path);
    }
    if (AnyIn(failWriteFile, path)) {
        return InputOutputError(QStringLiteral("Could not write %1").arg(path));
    }
    const IoStatus status = real_.WriteFileAtomically(path, content);
    if (status.ok() && Modelled(path)) {
        const QMutexLocker lock(&mutex_);
        // The order matters: the new id comes first, so the data is stored under it and the old
        // version's data is not overwritten; then the folder flush makes the name point to it.
        // That flush also keeps other pending changes to entries in the same folder.
        model_->Created(path, false);
        model_->DataSynced(path);
        model_->FolderSynced(path.left(path.lastIndexOf(u'/')));
    }
    return status;
}

IoStatus FaultyFileSystem::CreateFile(const QString& path, std::unique_ptr<WritableFile>& file) {
    if (!Change(QStringLiteral("create"), path)) {
        return Dead(path);
    }
    if (AnyIn(failWriteFile, path)) {
        return InputOutputError(QStringLiteral("Could not create %1").arg(path));
    }
    std::unique_ptr<WritableFile> real;
    const IoStatus status = real_.CreateFile(path, real);
    if (!status.ok()) {
        return status;
    }
    if (Modelled(path)) {
        const QMutexLocker lock(&mutex_);
        // A new id without flushed data: the file survives a restore whole only after both its own
        // Sync and a flush of its folder.
        model_->Created(path, false);
    }
    file = std::make_unique<Writable>(*this, std::move(real), path);
    return {};
}

IoStatus FaultyFileSystem::RemoveFile(const QString& path) {
    if (!Change(QStringLiteral("remove"), path)) {
        return Dead(path);
    }
    // Tested after Change, as in the other changing methods, so an injected failure still counts
    // as a change and a crash planned for this call comes first.
    if (AnyIn(failRemoveFile, path)) {
        return Injected(IoStatus::Code::AccessDenied,
                        QStringLiteral("Could not delete %1").arg(path),
                        QStringLiteral("Permission denied"));
    }
    const IoStatus status = real_.RemoveFile(path);
    if (status.ok() && Modelled(path)) {
        const QMutexLocker lock(&mutex_);
        model_->Removed(path);
    }
    return status;
}

IoStatus FaultyFileSystem::MakeFolder(const QString& path) {
    if (!Change(QStringLiteral("mkdir"), path)) {
        return Dead(path);
    }
    if (AnyIn(failMakeFolder, path)) {
        return Injected(IoStatus::Code::AccessDenied,
                        QStringLiteral("Could not create the folder %1").arg(path),
                        QStringLiteral("Read-only file system"));
    }
    // The model needs no word of new folders: it tracks the current names of files only, and finds
    // folders on the disk when their parent is flushed.
    return real_.MakeFolder(path);
}

IoStatus FaultyFileSystem::MakeUniqueFolder(const QString& prefix, QString& made) {
    // The final name is not known yet, so the hook and the rules see the prefix, under the same
    // kind as MakeFolder.
    if (!Change(QStringLiteral("mkdir"), prefix)) {
        return Dead(prefix);
    }
    if (AnyIn(failMakeFolder, prefix)) {
        return Injected(IoStatus::Code::AccessDenied,
                        QStringLiteral("Could not create a folder beside %1").arg(prefix),
                        QStringLiteral("Read-only file system"));
    }
    return real_.MakeUniqueFolder(prefix, made);
}

IoStatus FaultyFileSystem::RemoveFolder(const QString& path) {
    if (!Change(QStringLiteral("rmdir"), path)) {
        return Dead(path);
    }
    if (AnyIn(failRemoveFolder, path)) {
        return Injected(IoStatus::Code::AccessDenied,
                        QStringLiteral("Could not remove the folder %1").arg(path),
                        QStringLiteral("Permission denied"));
    }
    // The card keeps the folder until its parent is flushed, when FolderSynced finds it gone and
    // drops it.
    return real_.RemoveFolder(path);
}

IoStatus FaultyFileSystem::Rename(const QString& from, const QString& to, RenameMode mode) {
    // The hook and the failure rule see the target only, so a test must name the new path, not the
    // old one.
    if (!Change(QStringLiteral("rename"), to)) {
        return Dead(to);
    }
    if (AnyIn(failRename, to)) {
        return InputOutputError(QStringLiteral("Could not rename %1 to %2").arg(from, to));
    }
    const IoStatus status = real_.Rename(from, to, mode);
    if (status.ok() && Modelled(to)) {
        const QMutexLocker lock(&mutex_);
        // Moves the current name only. After a rename between two folders, flushing just the
        // target's folder leaves both names on the card, with the same data, until the source's
        // folder is flushed too.
        model_->Renamed(from, to);
    }
    return status;
}

IoStatus FaultyFileSystem::SyncFolder(const QString& path) {
    // The same kind as a file's Sync, so CrashBefore with "sync" counts both where the path
    // matches.
    if (!Change(QStringLiteral("sync"), path)) {
        return Dead(path);
    }
    // Checked before the model is updated, so a failed flush leaves what the card keeps as it was.
    if (AnyIn(failSyncFolder, path)) {
        return InputOutputError(QStringLiteral("Could not flush the folder %1").arg(path));
    }
    if (Modelled(path)) {
        const QMutexLocker lock(&mutex_);
        model_->FolderSynced(path);
        return {};
    }
    return real_.SyncFolder(path);
}

IoStatus FaultyFileSystem::SyncFileSystem(const QString& path) {
    if (!Change(QStringLiteral("syncfs"), path)) {
        return Dead(path);
    }
    if (AnyIn(failSyncFileSystem, path)) {
        return InputOutputError(QStringLiteral("Could not flush the file system of %1").arg(path));
    }
    if (Modelled(path)) {
        const QMutexLocker lock(&mutex_);
        // Flushes everything below the model's root, whichever path below it was given.
        model_->SyncAll();
        return {};
    }
    return real_.SyncFileSystem(path);
}

// Taking a lock is not a change: it is not counted, does not run the hook and still works after a
// crash.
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
    // The path is compared as given, so an entry for "/c" does not answer for "/c/".
    if (const auto at = freeBytesAt.constFind(path); at != freeBytesAt.cend()) {
        return *at;
    }
    // Tests whether a value is set, not its size, so 0 reports a full disk.
    return freeBytes ? *freeBytes : real_.FreeBytes(path);
}

std::optional<QString> FaultyFileSystem::VolumeUuid(const QString& mountPoint) {
    // The path is cleaned before the lookup, so "/m/card/" finds the entry "/m/card"; the keys
    // themselves must be written in the clean form.
    if (const auto at = volumeUuids.constFind(QDir::cleanPath(mountPoint));
        at != volumeUuids.cend()) {
        return *at;
    }
    return real_.VolumeUuid(mountPoint);
}

}  // namespace orvane::test
