/*
 * Implements the FileSystem interface on Linux system calls. Each operation opens its own
 * descriptors, retries the reads, writes and locks that a signal interrupted, and turns a failing
 * errno into an IoStatus with a readable text. File copies try the kernel's own copying first and
 * go on with plain reads and writes where it is not offered. Durable writing depends on order:
 * data is flushed before it is renamed into place, and the folder after that. LocalFileSystem
 * hands out the one shared instance, which has no fields of its own.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/file_system.h"
#include "platform/mount_table.h"
#include "platform/platform_texts.h"
#include "platform/regular_file.h"

namespace orvane {

// Callers pass errno as the failed call left it, so it must be saved first if any clean-up runs in
// between. The code is what callers branch on, while the system's own wording is appended to
// `what` for the user.
IoStatus IoStatus::FromErrno(int error, const QString& what) {
    Code code = Code::Other;
    switch (error) {
        case EEXIST:
            code = Code::AlreadyExists;
            break;
        // flock with LOCK_NB gives this while the folder is locked elsewhere, which is how
        // LockFolder comes to report Busy.
        case EWOULDBLOCK:
            code = Code::Busy;
            break;
        case ENOTEMPTY:
            code = Code::NotEmpty;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            code = Code::AccessDenied;
            break;
        // ENOTDIR means that a part of the path above the last name is not a folder, so the path
        // cannot exist either.
        case ENOENT:
        case ENOTDIR:
            code = Code::NotFound;
            break;
        case ENOSPC:
        case EDQUOT:
            code = Code::NoSpace;
            break;
        default:
            break;
    }
    return Failure(code,
                   what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
}

namespace {

// 1,048,576 bytes: the read buffer of CopyByReading, the amount CopyContent gathers before it
// reports, and the step by which Read grows its result.
constexpr size_t kChunkBytes = 1 << 20;

// The bytes live only as long as the returned array. Native(path).constData() is therefore good
// within a single call expression, and a pointer needed for longer needs a named array, as in
// Rename.
QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

qint64 ModifiedNs(const struct stat& st) {
    // Widened before multiplying, so the product is computed in 64 bits: 1 s and 5 ns give
    // 1000000005.
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    // Takes ownership of the descriptor. A failed open may be passed in as it is: the -1 makes
    // valid() false and the destructor does nothing.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same number twice, and by then it could belong to another open file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports the outcome, since close can be where a write error shows.
    int Close() {
        const int result = ::close(fd_);
        // Forgotten even if close failed: Linux has released the number by then, and the
        // destructor must not close it again.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// write may take only part of the data, so the loop goes on behind what was taken. On false, errno
// still holds the reason and some of the data may have been written already.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Copies what is left of `in` from its offset to `out` with reads and writes; 0 or errno.
int CopyByReading(int in, int out, quint64& copied, const FileSystem::ChunkCallback& onChunk) {
    std::vector<char> buffer(kChunkBytes);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        if (!WriteAll(out, buffer.data(), static_cast<size_t>(got))) {
            return errno;
        }
        // `copied` goes on from what CopyContent moved before it handed over, so the progress
        // reported never falls back to zero.
        copied += static_cast<quint64>(got);
        if (onChunk) {
            onChunk(copied);
        }
    }
}

// Whether copy_file_range failed only because it is not offered for these files.
bool KernelCopyUnsupported(int error) {
    // Trying again by reading does no harm if one of these was a real error: read or write then
    // fails as well and reports its own. Errors outside the list, such as ENOSPC, end the copy at
    // once.
    return error == EXDEV || error == ENOSYS || error == EOPNOTSUPP || error == EINVAL ||
           error == EBADF || error == ETXTBSY || error == EPERM;
}

// Copies `in` to `out` from their offsets to the end of `in` (`size` bytes when it was
// opened), in the kernel where it can (copy_file_range), else by reading; reports each whole
// chunk. 0 or errno.
int CopyContent(int in, int out, quint64 size, const FileSystem::ChunkCallback& onChunk) {
    quint64 copied = 0;
    for (;;) {
        size_t chunk = 0;
        ssize_t moved = 0;
        // The kernel may move less than asked, so short moves are gathered into one chunk before a
        // report. A file of 2.5 MiB is reported at 1, 2 and 2.5 MiB; the last round ends early
        // because the kernel returns 0.
        while (chunk < kChunkBytes) {
            // Null offsets make the kernel use and advance the descriptors' own positions.
            // CopyByReading relies on this to go on at the right place.
            moved = ::copy_file_range(in, nullptr, out, nullptr, kChunkBytes - chunk, 0);
            if (moved < 0 && errno == EINTR) {
                continue;
            }
            if (moved <= 0) {
                break;
            }
            chunk += static_cast<size_t>(moved);
        }
        // errno is still that of copy_file_range here; no call may be put between the loop and
        // this test.
        if (moved < 0 && !KernelCopyUnsupported(errno)) {
            return errno;
        }
        // Must come before the hand-over below: a round can move some bytes and then fail, and
        // those bytes are already in the target.
        copied += chunk;
        // Not offered here, or nothing given where something should be (proc and sys make
        // up their content on reading): the offsets stand where the kernel stopped, so
        // reading goes on from there.
        if (moved < 0 || (moved == 0 && (copied == 0 || copied < size))) {
            // An empty file also comes this way, since nothing was copied; the first read then
            // returns 0 and the copy ends with success.
            return CopyByReading(in, out, copied, onChunk);
        }
        if (chunk > 0 && onChunk) {
            onChunk(copied);
        }
        if (moved == 0) {
            return 0;
        }
    }
}

// flock() on an open folder: released when the descriptor closes, by the kernel when the
// process dies, and seen by every process on this computer whatever its user.
class FolderLock final : public FileLock {
public:
    explicit FolderLock(int fd) : fd_(fd) {}
    bool valid() const { return fd_.valid(); }
    int get() const { return fd_.get(); }

private:
    Descriptor fd_;
};

// Owns the descriptor that CreateFile opened; the path is kept only for error texts.
class PosixWritableFile final : public WritableFile {
public:
    PosixWritableFile(int fd, const QString& path) : fd_(fd), path_(path) {}

    // Writes at a given offset without using the descriptor's position, so blocks may come in any
    // order. If 4 of 10 bytes for offset 100 are taken, the other 6 go to 104. After a failure,
    // the part already written stays in the file.
    IoStatus WriteAt(qint64 offset, QByteArrayView data) override {
        const char* from = data.data();
        qint64 left = data.size();
        while (left > 0) {
            const ssize_t written = ::pwrite(fd_.get(), from, static_cast<size_t>(left), offset);
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return IoStatus::FromErrno(errno, texts::kCouldNotWrite.arg(path_));
            }
            from += written;
            left -= written;
            offset += written;
        }
        return {};
    }

    IoStatus Sync() override {
        if (::fsync(fd_.get()) != 0) {
            return IoStatus::FromErrno(errno, texts::kCouldNotWrite.arg(path_));
        }
        return {};
    }

    // A second call does nothing and succeeds. The destructor closes too but drops the outcome, so
    // a caller who must know of a late write error has to call this.
    IoStatus Close() override {
        if (fd_.valid() && fd_.Close() != 0) {
            return IoStatus::FromErrno(errno, texts::kCouldNotWrite.arg(path_));
        }
        return {};
    }

private:
    Descriptor fd_;
    QString path_;
};

class PosixFileSystem final : public FileSystem {
public:
    // Opens both files, makes sure that they are two different ones, and only then empties the
    // target, fills it, flushes it if asked, and closes it. The order matters because the target
    // is opened for writing before it is known whether it is the source under another name.
    IoStatus CopyFile(const QString& source, const QString& target, const ChunkCallback& onChunk,
                      CopyMode mode, CopyFlush flush) override {
        const QString what = texts::kCouldNotCopy.arg(source, target);
        IoStatus opened;
        Descriptor in(OpenRegularFile(source, what, opened));
        if (!in.valid()) {
            return opened;
        }
        // Not truncated on open: a target that is the source itself must survive.
        const int createFlags =
            mode == CopyMode::CreateNew ? O_CREAT | O_EXCL | O_NOFOLLOW : O_CREAT;
        Descriptor out(
            ::open(Native(target).constData(), O_WRONLY | createFlags | O_CLOEXEC, 0644));
        // In CreateNew mode an existing target ends here as AlreadyExists, untouched, because
        // O_EXCL refuses it. O_NOFOLLOW is set only in that mode, so otherwise a link at the
        // target is followed.
        if (!out.valid()) {
            return IoStatus::FromErrno(errno, what);
        }
        struct stat inStat {};
        struct stat outStat {};
        if (::fstat(in.get(), &inStat) != 0 || ::fstat(out.get(), &outStat) != 0) {
            // Saved first, because Close and unlink may overwrite errno.
            const int error = errno;
            out.Close();
            ::unlink(Native(target).constData());
            return IoStatus::FromErrno(error, what);
        }
        // Device and inode together identify a file, so this also catches hard links and symbolic
        // links to the source. It returns without truncating or unlinking, since either would hit
        // the source itself.
        if (inStat.st_dev == outStat.st_dev && inStat.st_ino == outStat.st_ino) {
            return IoStatus::Failure(IoStatus::Code::Other,
                                     texts::kCouldNotCopySameFile.arg(source, target));
        }
        // From here on the target is known not to be the source, so a failed copy removes it
        // rather than leaving a partial file under its name.
        const auto fail = [&](int error) {
            out.Close();
            ::unlink(Native(target).constData());
            return IoStatus::FromErrno(error, what);
        };
        // Without this, a shorter source would leave the old end in place: 100 bytes over a file
        // of 300 would keep 200 stale ones.
        if (outStat.st_size > 0 && ::ftruncate(out.get(), 0) != 0) {
            return fail(errno);
        }
        const int copyError =
            CopyContent(in.get(), out.get(), static_cast<quint64>(inStat.st_size), onChunk);
        if (copyError != 0) {
            return fail(copyError);
        }
        // Flushes the file's content while the descriptor is still open. The name in the folder is
        // a separate matter, for SyncFolder.
        if (flush == CopyFlush::Now && ::fsync(out.get()) != 0) {
            return fail(errno);
        }
        // Does not go through fail(), which would close the descriptor a second time.
        if (out.Close() != 0) {
            const int error = errno;
            ::unlink(Native(target).constData());
            return IoStatus::FromErrno(error, what);
        }
        return {};
    }

    IoStatus CheckRegularFile(const QString& path) override {
        return RegularFileStatus(path, texts::kCouldNotRead.arg(path));
    }

    IoStatus ReadFile(const QString& path, QByteArray& content) override {
        return Read(path, content, false);
    }

    IoStatus ReadFileFromDevice(const QString& path, QByteArray& content) override {
        return Read(path, content, true);
    }

    // Writes the whole content to a file beside the target, flushes it and renames it over the
    // target, so that a reader finds either the old content or the new. The flush must come before
    // the rename; otherwise a power cut could leave the new name with missing data.
    IoStatus WriteFileAtomically(const QString& path, const QByteArray& content) override {
        const QString what = texts::kCouldNotWrite.arg(path);
        // Kept in the same folder because rename cannot cross file systems. The name is fixed, so
        // a file left by an interrupted call is removed by the next one, and calls for the same
        // path must not overlap.
        const QString temporary = path + QStringLiteral(".tmp");
        ::unlink(Native(temporary).constData());
        Descriptor out(::open(Native(temporary).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (!out.valid()) {
            return IoStatus::FromErrno(errno, what);
        }
        // The steps run left to right and stop at the first failure, whose errno is saved below.
        // If close was not reached, the destructor does it after the unlink.
        if (!WriteAll(out.get(), content.constData(), static_cast<size_t>(content.size())) ||
            ::fsync(out.get()) != 0 || out.Close() != 0) {
            const int error = errno;
            ::unlink(Native(temporary).constData());
            return IoStatus::FromErrno(error, what);
        }
        if (::rename(Native(temporary).constData(), Native(path).constData()) != 0) {
            const int error = errno;
            ::unlink(Native(temporary).constData());
            return IoStatus::FromErrno(error, what);
        }
        // The rename lasts only once the folder is flushed: "/a/b.txt" flushes "/a", and "/b.txt"
        // flushes "/". If that flush fails, an error is returned although the new content is
        // already in place.
        const qsizetype slash = path.lastIndexOf(u'/');
        return SyncFolder(slash > 0 ? path.left(slash) : QStringLiteral("/"));
    }

    // Refuses any existing name, a symbolic link included, with AlreadyExists. `file` is set only
    // on success and then owns the descriptor.
    IoStatus CreateFile(const QString& path, std::unique_ptr<WritableFile>& file) override {
        const int fd = ::open(Native(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            return IoStatus::FromErrno(errno, texts::kCouldNotCreateFile.arg(path));
        }
        file = std::make_unique<PosixWritableFile>(fd, path);
        return {};
    }

    // Removes the name itself: for a symbolic link the link goes and the file it points to stays.
    IoStatus RemoveFile(const QString& path) override {
        if (::unlink(Native(path).constData()) != 0) {
            return IoStatus::FromErrno(errno, texts::kCouldNotDelete.arg(path));
        }
        return {};
    }

    // Makes one level only; a missing parent gives NotFound. CreateFolderPath builds on this and
    // on the AlreadyExists code to make whole paths.
    IoStatus MakeFolder(const QString& path) override {
        if (::mkdir(Native(path).constData(), 0755) != 0) {
            return IoStatus::FromErrno(errno, texts::kCouldNotCreateFolder.arg(path));
        }
        return {};
    }

    IoStatus MakeUniqueFolder(const QString& prefix, QString& made) override {
        // mkdtemp needs the six X at the end and overwrites them in this buffer, so afterwards
        // `pattern` holds the real name. The folder is open to its owner only (mode 0700).
        QByteArray pattern = Native(prefix + QStringLiteral("XXXXXX"));
        if (::mkdtemp(pattern.data()) == nullptr) {
            return IoStatus::FromErrno(errno, texts::kCouldNotCreateFolderBeside.arg(prefix));
        }
        made = QFile::decodeName(pattern);
        return {};
    }

    // rmdir takes only an empty folder; one with content is left alone and gives NotEmpty.
    IoStatus RemoveFolder(const QString& path) override {
        if (::rmdir(Native(path).constData()) != 0) {
            return IoStatus::FromErrno(errno, texts::kCouldNotRemoveFolder.arg(path));
        }
        return {};
    }

    IoStatus Rename(const QString& from, const QString& to, RenameMode mode) override {
        const QByteArray source = Native(from);
        const QByteArray target = Native(to);
        int renamed = 0;
        if (mode == RenameMode::Keep) {
            // The kernel checks and renames in one step here, and an existing target gives EEXIST,
            // which becomes AlreadyExists.
            renamed = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(),
                                  RENAME_NOREPLACE);
            // A file system that cannot keep the target in the rename itself: looked at first.
            if (renamed != 0 && (errno == EINVAL || errno == ENOSYS)) {
                struct stat st {};
                // lstat rather than stat, so that a symbolic link pointing nowhere still counts as
                // an existing target.
                if (::lstat(target.constData(), &st) == 0) {
                    return IoStatus::FromErrno(EEXIST, texts::kCouldNotRename.arg(from, to));
                }
                renamed = ::rename(source.constData(), target.constData());
            }
        } else {
            renamed = ::rename(source.constData(), target.constData());
        }
        if (renamed != 0) {
            return IoStatus::FromErrno(errno, texts::kCouldNotRename.arg(from, to));
        }
        return {};
    }

    IoStatus SyncFolder(const QString& path) override {
        const QString what = texts::kCouldNotFlushFolder.arg(path);
        Descriptor dir(::open(Native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!dir.valid()) {
            return IoStatus::FromErrno(errno, what);
        }
        // Some file systems cannot flush a folder; the data itself is flushed already.
        if (::fsync(dir.get()) != 0 && errno != EINVAL) {
            return IoStatus::FromErrno(errno, what);
        }
        return {};
    }

    // syncfs writes out the whole file system that holds the path, so any file or folder on it
    // that can be opened will do.
    IoStatus SyncFileSystem(const QString& path) override {
        const QString what = texts::kCouldNotFlushFileSystem.arg(path);
        Descriptor any(::open(Native(path).constData(), O_RDONLY | O_CLOEXEC));
        if (!any.valid()) {
            return IoStatus::FromErrno(errno, what);
        }
        if (::syncfs(any.get()) != 0) {
            return IoStatus::FromErrno(errno, what);
        }
        return {};
    }

    // Does not wait: a folder locked elsewhere gives Busy at once. The lock belongs to this one
    // opening of the folder, so a second call in the same process is refused as well while the
    // first lock lives.
    IoStatus LockFolder(const QString& path, std::unique_ptr<FileLock>& lock) override {
        const QString what = texts::kCouldNotLock.arg(path);
        auto held = std::make_unique<FolderLock>(
            ::open(Native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!held->valid()) {
            return IoStatus::FromErrno(errno, what);
        }
        while (::flock(held->get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EINTR) {
                return IoStatus::FromErrno(errno, what);
            }
        }
        // Handed over only once the lock is held. On the failure paths `held` closes the folder
        // and the caller's `lock` is unchanged.
        lock = std::move(held);
        return {};
    }

    // Follows symbolic links, so a link to a folder counts as a folder. No value means that the
    // path could not be examined, which includes missing access rights as well as a missing file.
    std::optional<FileInfo> Stat(const QString& path) override {
        struct stat st {};
        if (::stat(Native(path).constData(), &st) != 0) {
            return std::nullopt;
        }
        return FileInfo{S_ISDIR(st.st_mode), static_cast<quint64>(st.st_size),
                        static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino),
                        ModifiedNs(st)};
    }

    std::optional<QString> RealPath(const QString& path) override {
        char* resolved = ::realpath(Native(path).constData(), nullptr);
        if (resolved == nullptr) {
            return std::nullopt;
        }
        const QString real = QFile::decodeName(resolved);
        // realpath allocates the result itself when given a null buffer, so it must be released
        // with free, after the decoded copy is made.
        std::free(resolved);
        return real;
    }

    std::optional<QList<FolderEntry>> ListFolder(const QString& path) override {
        DIR* dir = ::opendir(Native(path).constData());
        if (dir == nullptr) {
            return std::nullopt;
        }
        QList<FolderEntry> entries;
        // Belongs to `dir` and is closed by closedir, so it must not be closed separately. Looking
        // names up relative to it keeps to the opened folder even if its path is renamed
        // meanwhile.
        const int dirFd = ::dirfd(dir);
        while (const dirent* item = ::readdir(dir)) {
            const char* raw = item->d_name;
            if (std::strcmp(raw, ".") == 0 || std::strcmp(raw, "..") == 0) {
                continue;
            }
            FolderEntry entry;
            // The search for the replacement character spares most names the second conversion. A
            // name that truly contains that character encodes back to the same bytes and is not
            // marked.
            entry.name = QFile::decodeName(raw);
            // Only a name the decoder had to mend can differ from its bytes.
            entry.nameUndecodable = entry.name.contains(QChar::ReplacementCharacter) &&
                                    QFile::encodeName(entry.name) != QByteArrayView(raw);
            entry.hidden = raw[0] == '.';
            struct stat st {};
            // Looked at first without following links. A link to a regular file is then listed as
            // a file with its target's size and time, but a link to a folder is not listed as a
            // folder, so a walk into subfolders is not led round in circles. Other kinds, and
            // names that cannot be examined, are still listed with the default kind.
            if (::fstatat(dirFd, raw, &st, AT_SYMLINK_NOFOLLOW) == 0) {
                if (S_ISDIR(st.st_mode)) {
                    entry.kind = FolderEntry::Kind::Folder;
                } else if (S_ISREG(st.st_mode)) {
                    entry.kind = FolderEntry::Kind::File;
                    entry.size = static_cast<quint64>(st.st_size);
                    entry.modifiedNs = ModifiedNs(st);
                } else if (S_ISLNK(st.st_mode) && ::fstatat(dirFd, raw, &st, 0) == 0 &&
                           S_ISREG(st.st_mode)) {
                    entry.kind = FolderEntry::Kind::File;
                    entry.size = static_cast<quint64>(st.st_size);
                    entry.modifiedNs = ModifiedNs(st);
                }
            }
            entries.append(std::move(entry));
        }
        ::closedir(dir);
        // readdir gives names in no particular order; sorting makes the list the same on each
        // call.
        std::sort(entries.begin(), entries.end(),
                  [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
        return entries;
    }

    quint64 FreeBytes(const QString& path) override {
        struct statvfs st {};
        if (::statvfs(Native(path).constData(), &st) != 0) {
            return 0;
        }
        // Counts only blocks open to ordinary users, without those reserved for root: 1000 blocks
        // of 4096 bytes give 4,096,000. A failed query gives 0 above, which looks the same as a
        // full disk.
        return static_cast<quint64>(st.f_bavail) * static_cast<quint64>(st.f_frsize);
    }

    std::optional<QString> VolumeUuid(const QString& mountPoint) override {
        QFile mounts(QStringLiteral("/proc/self/mountinfo"));
        // The mount table lists resolved paths, so a mount point reached through a symbolic link
        // would not match without this.
        const std::optional<QString> real = RealPath(mountPoint);
        if (!real || !mounts.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        const std::optional<QString> source = MountSourceAt(mounts.readAll(), *real);
        // Sources such as tmpfs or a network share name no device, so there is no UUID to look up.
        if (!source || !source->startsWith(QStringLiteral("/dev/"))) {
            return std::nullopt;
        }
        return UuidOfDevice(*source, QStringLiteral("/dev/disk/by-uuid"));
    }

private:
    IoStatus Read(const QString& path, QByteArray& content, bool pastCache) {
        const QString what = texts::kCouldNotRead.arg(path);
        IoStatus opened;
        qint64 size = 0;
        Descriptor in(OpenRegularFile(path, what, opened, &size));
        if (!in.valid()) {
            return opened;
        }
        // Only pages already written out are dropped: the reads below go to the device.
        if (pastCache) {
            ::posix_fadvise(in.get(), 0, 0, POSIX_FADV_DONTNEED);
        }
        // Read straight into the result; a file that grows meanwhile is read to its end.
        qsizetype filled = 0;
        // The extra byte leaves room for the read that finds the end: a file of 100 bytes gets
        // 101, the first read fills 100, and the next returns 0 without the buffer growing.
        content.resize(static_cast<qsizetype>(size) + 1);
        for (;;) {
            // A full buffer must grow before reading, because a read of 0 bytes returns 0 and
            // would pass for the end of the file. Files in proc, which give their size as 0, start
            // with 1 byte and grow here.
            if (filled == content.size()) {
                content.resize(filled + static_cast<qsizetype>(kChunkBytes));
            }
            const ssize_t got = ::read(in.get(), content.data() + filled,
                                       static_cast<size_t>(content.size() - filled));
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                const int error = errno;
                content.truncate(filled);  // what was read, never bytes not read
                return IoStatus::FromErrno(error, what);
            }
            if (got == 0) {
                content.truncate(filled);
                return {};
            }
            filled += got;
        }
    }
};

}  // namespace

// Created on first use and kept until the program ends; callers do not own it.
FileSystem& LocalFileSystem() {
    static PosixFileSystem instance;
    return instance;
}

}  // namespace orvane
