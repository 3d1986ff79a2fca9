#include "asf/asf_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace orvane {

AsfFileSource::AsfFileSource(const QString& path) {
    // O_NONBLOCK keeps the open itself from waiting on a pipe; such files are refused below.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    length_ = info.st_size;
}

AsfFileSource::~AsfFileSource() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

namespace {

constexpr qint64 kStartBytes = 64 * 1024;

}  // namespace

qint64 AsfFileSource::ReadAt(qint64 offset, char* into, qint64 size) {
    if (!startRead_) {
        startRead_ = true;
        start_.resize(std::min(length_, kStartBytes));
        start_.resize(ReadFromFile(0, start_.data(), start_.size()));
    }
    if (offset >= 0 && size >= 0 && offset + size <= start_.size()) {
        std::memcpy(into, start_.constData() + offset, static_cast<size_t>(size));
        return size;
    }
    return ReadFromFile(offset, into, size);
}

qint64 AsfFileSource::ReadFromFile(qint64 offset, char* into, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd_, into + done, static_cast<size_t>(size - done),
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += got;
    }
    return done;
}

qint64 AsfBufferSource::ReadAt(qint64 offset, char* into, qint64 size) {
    if (offset < 0 || offset >= bytes_.size() || size <= 0) {
        return 0;
    }
    const qint64 count = std::min(size, bytes_.size() - offset);
    std::memcpy(into, bytes_.data() + offset, static_cast<size_t>(count));
    return count;
}

}  // namespace orvane
