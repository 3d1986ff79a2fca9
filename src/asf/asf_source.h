#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "platform/file_system.h"

namespace orvane {

// The bytes the header reader reads from: a file, or a buffer standing in for one.
class AsfSource {
public:
    virtual ~AsfSource() = default;
    // The number of bytes there are.
    virtual qint64 Length() const = 0;
    // Copies up to `size` bytes from `offset` into `into` and returns how many it copied:
    // fewer at the end or when reading fails.
    virtual qint64 ReadAt(qint64 offset, char* into, qint64 size) = 0;
};

// A regular file opened for reading by its plain path; closed when the object goes.
// Anything that is not a regular file (a folder, a pipe, a device) counts as not opened, so
// that reading never blocks on it. Its first 64 KiB are read at once, on the first read: the
// header and the first packet of most files lie within them.
class AsfFileSource final : public AsfSource {
public:
    explicit AsfFileSource(const QString& path);
    ~AsfFileSource() override;
    AsfFileSource(const AsfFileSource&) = delete;
    AsfFileSource& operator=(const AsfFileSource&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // Why the file could not be opened, or why a read of it failed; ok otherwise.
    const IoStatus& Status() const { return status_; }
    qint64 Length() const override { return length_; }
    qint64 ReadAt(qint64 offset, char* into, qint64 size) override;

private:
    qint64 ReadFromFile(qint64 offset, char* into, qint64 size);

    QString path_;
    IoStatus status_;
    int fd_ = -1;
    qint64 length_ = 0;
    QByteArray start_;
    bool startRead_ = false;
};

// Bytes in memory, which the caller keeps alive while the source is used.
class AsfBufferSource final : public AsfSource {
public:
    explicit AsfBufferSource(QByteArrayView bytes) : bytes_(bytes) {}
    qint64 Length() const override { return bytes_.size(); }
    qint64 ReadAt(qint64 offset, char* into, qint64 size) override;

private:
    QByteArrayView bytes_;
};

}  // namespace orvane
