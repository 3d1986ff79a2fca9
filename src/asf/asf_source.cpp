/*
 * Serves the header reader's bytes from a file or from memory. The file source answers reads that
 * lie wholly within its cached start by copying, and passes the others to pread, which takes its
 * own offset and so needs no seek. A short count alone does not tell the end of the file from an
 * error; the status does.
 */
#include "asf/asf_source.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/platform_texts.h"
#include "platform/regular_file.h"

namespace orvane {

AsfFileSource::AsfFileSource(const QString& path) : path_(path) {
    fd_ = OpenRegularFile(path, texts::kCouldNotRead.arg(path), status_, &length_);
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
        // The second resize trims the cache to the bytes that arrived, so that a short read never
        // serves unset bytes as file data.
        start_.resize(std::min(length_, kStartBytes));
        start_.resize(ReadFromFile(0, start_.data(), start_.size()));
    }
    // A read of 10 bytes at 65,530 would end past a full cache of 65,536 bytes, so all of it goes
    // to the file.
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
        // The first failure is kept; a later one does not replace it.
        if (got < 0 && status_.ok()) {
            status_ = IoStatus::FromErrno(errno, texts::kCouldNotRead.arg(path_));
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
