#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace orvane {

// Outcome of one file-system call. A failure carries a message a person can act on.
class IoStatus {
public:
    enum class Code { Ok, AlreadyExists, AccessDenied, NotFound, NoSpace, Other };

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
};

struct FolderEntry {
    // File: a regular file, or a link to one. Folder: a real folder (links are not followed
    // into, so a tree walk never leaves its root). Other: anything else.
    enum class Kind { File, Folder, Other };
    QString name;
    Kind kind = Kind::Other;
    quint64 size = 0;
    bool hidden = false;  // the name begins with "."
    // The name on disk is not valid in the file system's encoding (UTF-8): `name` is a lossy
    // reading that names no file, so the entry cannot be opened through it.
    bool nameUndecodable = false;
};

// The operating system's files, behind an interface so that tests can inject failures.
// Paths use "/".
class FileSystem {
public:
    // Called after each copied chunk with the bytes copied so far.
    using ChunkCallback = std::function<void(quint64 copiedSoFar)>;

    virtual ~FileSystem() = default;

    // Copies in 1 MiB chunks, replacing an existing target, and flushes the target to the
    // device before it reports success. On failure the partial target is removed.
    virtual IoStatus CopyFile(const QString& source, const QString& target,
                              const ChunkCallback& onChunk) = 0;
    virtual IoStatus RemoveFile(const QString& path) = 0;
    // Creates one folder; its parent must exist.
    virtual IoStatus MakeFolder(const QString& path) = 0;
    // Removes an empty folder.
    virtual IoStatus RemoveFolder(const QString& path) = 0;
    // Renames `from` to `to`, replacing `to` in one step.
    virtual IoStatus Rename(const QString& from, const QString& to) = 0;
    // Flushes a folder's entries (after a rename or a new file) to the device.
    virtual IoStatus SyncFolder(const QString& path) = 0;
    // Follows links; nothing when the path does not exist.
    virtual std::optional<FileInfo> Stat(const QString& path) = 0;
    // The entries of a folder without "." and "..", sorted by name; nothing when it cannot
    // be read.
    virtual std::optional<QList<FolderEntry>> ListFolder(const QString& path) = 0;
    // Bytes available to this user on the file system holding `path`; 0 when unknown.
    virtual quint64 FreeBytes(const QString& path) = 0;
};

// The real file system.
FileSystem& LocalFileSystem();

}  // namespace orvane
