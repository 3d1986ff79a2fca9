#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/platform_texts.h"

namespace orvane {

namespace {

// Why a file of that mode is not read.
QString WhyNotRegular(mode_t mode) {
    if (S_ISFIFO(mode)) {
        return texts::kNotRegularFifo;
    }
    if (S_ISDIR(mode)) {
        return texts::kNotRegularFolder;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return texts::kNotRegularDevice;
    }
    if (S_ISSOCK(mode)) {
        return texts::kNotRegularSocket;
    }
    return texts::kNotRegularSpecial;
}

// -1, with `failure` saying why; closes `fd` when it is open.
int Fail(IoStatus& failure, IoStatus why, int fd = -1) {
    failure = std::move(why);
    if (fd >= 0) {
        ::close(fd);
    }
    return -1;
}

IoStatus NotRegular(const QString& what, mode_t mode) {
    return IoStatus::Failure(IoStatus::Code::Other,
                             what + QStringLiteral(": ") + WhyNotRegular(mode));
}

}  // namespace

int OpenRegularFile(const QString& path, const QString& what, IoStatus& failure, qint64* size) {
    const QByteArray native = QFile::encodeName(path);
    // Looked at before the open, so that a device is not even opened; the open must still not
    // wait, for the file may change in between, and is looked at again.
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        return Fail(failure, IoStatus::FromErrno(errno, what));
    }
    if (!S_ISREG(info.st_mode)) {
        return Fail(failure, NotRegular(what, info.st_mode));
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return Fail(failure, IoStatus::FromErrno(errno, what));
    }
    if (::fstat(fd, &info) != 0) {
        return Fail(failure, IoStatus::FromErrno(errno, what), fd);
    }
    if (!S_ISREG(info.st_mode)) {
        return Fail(failure, NotRegular(what, info.st_mode), fd);
    }
    // Reads of a regular file never wait for a writer: the flag has done its work.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (size) {
        *size = static_cast<qint64>(info.st_size);
    }
    failure = {};
    return fd;
}

IoStatus RegularFileStatus(const QString& path, const QString& what) {
    IoStatus failure;
    const int fd = OpenRegularFile(path, what, failure);
    if (fd >= 0) {
        ::close(fd);
    }
    return failure;
}

}  // namespace orvane
