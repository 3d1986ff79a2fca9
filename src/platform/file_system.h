#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace orvane {

// Outcome of one file-system call. A failure carries a message a person can act on.
class [[nodiscard]] IoStatus {
public:
    enum class Code {
        Ok,
        AlreadyExists,
        AccessDenied,
        NotFound,
        NoSpace,
        NotEmpty,
        Busy,
        Cancelled,  // stopped before it ran, because the user cancelled
        Other,
    };

    IoStatus() = default;
    static IoStatus Failure(Code code, QString message) {
        return IoStatus(code, std::move(message));
    }
    // A failure from an errno value; `what` says what was being done, e.g. "Could not delete X".
    static IoStatus FromErrno(int error, const QString& what);

    bool ok() const { return code_ == Code::Ok; }
    Code code() const { return code_; }
    const QString& message() const { return message_; }

private:
    IoStatus(Code code, QString message) : code_(code), message_(std::move(message)) {}
    Code code_ = Code::Ok;
    QString message_;
};

struct FileInfo {
    bool isFolder = false;
    quint64 size = 0;
    quint64 device = 0;     // the file system that holds it
    quint64 inode = 0;      // with `device`, what tells it from every other file
    qint64 modifiedNs = 0;  // last change of its content, in nanoseconds since 1970
};

struct FolderEntry {
    // File: a regular file, or a link to one. Folder: a real folder (links are not followed
    // into, so a tree walk never leaves its root). Other: anything else.
    enum class Kind { File, Folder, Other };
    QString name;
    Kind kind = Kind::Other;
    quint64 size = 0;
    qint64 modifiedNs = 0;  // of a file: last change of its content, in nanoseconds since 1970
    bool hidden = false;    // the name begins with "."
    // The name on disk is not valid in the file system's encoding (UTF-8): `name` is a lossy
    // reading that names no file, so the entry cannot be opened through it.
    bool nameUndecodable = false;
};

// An advisory lock, held until the object is destroyed (or the process ends).
class FileLock {
public:
    virtual ~FileLock() = default;
};

// A file being written, made by FileSystem::CreateFile. Used by one thread at a time.
class WritableFile {
public:
    // Closes the file when Close was not called; what was written stays.
    virtual ~WritableFile() = default;
    // Writes all of `data` at `offset`.
    virtual IoStatus WriteAt(qint64 offset, QByteArrayView data) = 0;
    // Flushes what was written to the device.
    virtual IoStatus Sync() = 0;
    // Closes the file; a write error may show only here.
    virtual IoStatus Close() = 0;
};

// How Rename treats a file already at its target.
enum class RenameMode {
    Replace,  // replaced in one step
    Keep,     // kept: the rename fails with Code::AlreadyExists
};

// How CopyFile treats its target.
enum class CopyMode {
    Replace,    // an existing target is overwritten
    CreateNew,  // the target must not exist, not even as a link: nothing outside is written
};

// When CopyFile's target reaches the device.
enum class CopyFlush {
    Now,    // before CopyFile reports success
    Later,  // when the caller flushes the target's file system (SyncFileSystem): for a batch
            // of copies that nothing relies on until then
};

// The operating system's files, behind an interface so that tests can inject failures.
// Paths use "/". Calls may come from any thread (an import copies on a thread of its own).
class FileSystem {
public:
    // Called after each copied chunk with the bytes copied so far.
    using ChunkCallback = std::function<void(quint64 copiedSoFar)>;

    virtual ~FileSystem() = default;

    // Copies in chunks of at most 1 MiB, calling `onChunk` after each, and flushes the target
    // as `flush` says. On failure the partial target is removed. The source, and the file
    // ReadFile reads, must be regular files (as CheckRegularFile): anything else fails.
    virtual IoStatus CopyFile(const QString& source, const QString& target,
                              const ChunkCallback& onChunk, CopyMode mode = CopyMode::Replace,
                              CopyFlush flush = CopyFlush::Now) = 0;
    // Whether `path` (a link is followed) is a regular file that can be opened for reading,
    // found without waiting: a FIFO or a device in its place would hold an open or a read for
    // good. NotFound, AccessDenied, or Other for anything that is not a regular file.
    virtual IoStatus CheckRegularFile(const QString& path) = 0;
    // The whole content of a file.
    virtual IoStatus ReadFile(const QString& path, QByteArray& content) = 0;
    // As ReadFile, but from the device itself rather than the system's cache of the file,
    // where the system allows: what a card really keeps after a write.
    virtual IoStatus ReadFileFromDevice(const QString& path, QByteArray& content) {
        return ReadFile(path, content);
    }
    // Replaces `path` with `content` in one step: written beside it, flushed, renamed over
    // it, its folder flushed. A kill leaves the old content or the new, never a mix.
    virtual IoStatus WriteFileAtomically(const QString& path, const QByteArray& content) = 0;
    // Creates a new file to write: exclusively (a file there already fails with
    // Code::AlreadyExists) and never through a link. Its folder must exist.
    virtual IoStatus CreateFile(const QString& path, std::unique_ptr<WritableFile>& file) = 0;
    virtual IoStatus RemoveFile(const QString& path) = 0;
    // Creates one folder; its parent must exist.
    virtual IoStatus MakeFolder(const QString& path) = 0;
    // Creates a new folder named `prefix` and six random characters, a name nothing had;
    // `made` is its path. Its parent must exist.
    virtual IoStatus MakeUniqueFolder(const QString& prefix, QString& made) = 0;
    // Removes an empty folder; a folder that is not empty fails with Code::NotEmpty.
    virtual IoStatus RemoveFolder(const QString& path) = 0;
    // Renames `from` to `to`; a file at `to` is replaced in one step, or kept as `mode` says.
    virtual IoStatus Rename(const QString& from, const QString& to,
                            RenameMode mode = RenameMode::Replace) = 0;
    // Flushes a folder's entries (after a rename or a new file) to the device.
    virtual IoStatus SyncFolder(const QString& path) = 0;
    // Flushes everything written to the file system that holds `path`.
    virtual IoStatus SyncFileSystem(const QString& path) = 0;
    // Takes an exclusive lock on a folder that every process of every user on this computer
    // sees; `lock` holds it. Fails with Code::Busy while another holds it.
    virtual IoStatus LockFolder(const QString& path, std::unique_ptr<FileLock>& lock) = 0;
    // Follows links; nothing when the path does not exist.
    virtual std::optional<FileInfo> Stat(const QString& path) = 0;
    // The path with every link resolved and without "." or ".." (realpath); nothing when it
    // does not exist.
    virtual std::optional<QString> RealPath(const QString& path) = 0;
    // The entries of a folder without "." and "..", sorted by name; nothing when it cannot
    // be read.
    virtual std::optional<QList<FolderEntry>> ListFolder(const QString& path) = 0;
    // Bytes available to this user on the file system holding `path`; 0 when unknown.
    virtual quint64 FreeBytes(const QString& path) = 0;
    // The UUID of the file system mounted at `mountPoint`, as the system names it in
    // /dev/disk/by-uuid; nothing when no file system is mounted right there or the system
    // gives none.
    virtual std::optional<QString> VolumeUuid(const QString& mountPoint) = 0;
};

// The real file system.
FileSystem& LocalFileSystem();

}  // namespace orvane
