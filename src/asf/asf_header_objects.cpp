/*
 * Finds the header at the start of an ASF file and splits it into the objects inside. Each object
 * begins with a GUID and a 64-bit size, and those sizes are checked against the bytes at hand
 * before they are used to step or allocate. The split objects are views, so the caller must keep
 * the header's bytes alive while using them.
 */
#include "asf/asf_header_objects.h"

#include <QtEndian>

#include "asf/asf_source.h"

namespace orvane {

namespace {

// Far above any real header (cover pictures included); guards the allocation.
constexpr qint64 kLargestHeader = 64 * 1024 * 1024;

}  // namespace

std::optional<qint64> AsfHeaderSize(QByteArrayView bytes) {
    // The length test goes first: the GUID comparison reads 16 bytes and the size 8 more.
    if (bytes.size() < kAsfHeaderPreamble ||
        !GuidEquals(AsfGuid(AsfGuidRow::HeaderObject), bytes.data())) {
        return std::nullopt;
    }
    const quint64 size = qFromLittleEndian<quint64>(bytes.data() + 16);
    // Compared while still unsigned, so a huge value cannot turn negative in the cast below.
    if (size < kAsfHeaderPreamble || size > quint64{kLargestHeader}) {
        return std::nullopt;
    }
    return static_cast<qint64>(size);
}

std::optional<QList<AsfHeaderObject>> SplitAsfObjects(QByteArrayView bytes) {
    QList<AsfHeaderObject> objects;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        if (bytes.size() - pos < kAsfObjectPreamble) {
            return std::nullopt;
        }
        const quint64 objectSize = qFromLittleEndian<quint64>(bytes.data() + pos + 16);
        // The lower limit also keeps the loop moving, as a size of 0 would never advance `pos`. In
        // 100 bytes, sizes 40 and 60 fill it exactly; 40 and 70 fail because only 60 are left.
        if (objectSize < quint64{kAsfObjectPreamble} || objectSize > quint64(bytes.size() - pos)) {
            return std::nullopt;
        }
        objects.append({bytes.sliced(pos, static_cast<qsizetype>(objectSize))});
        pos += static_cast<qsizetype>(objectSize);
    }
    return objects;
}

std::optional<QList<AsfHeaderObject>> SplitAsfHeader(QByteArrayView bytes) {
    const std::optional<qint64> size = AsfHeaderSize(bytes);
    if (!size || *size > bytes.size()) {
        return std::nullopt;
    }
    // Bytes after the declared header size are left out, so `bytes` may hold more of the file.
    return SplitAsfObjects(bytes.sliced(kAsfHeaderPreamble, *size - kAsfHeaderPreamble));
}

QByteArray ReadAsfHeaderBytes(const QString& path) {
    AsfFileSource file(path);  // never waits on a pipe in a song's place
    QByteArray header(kAsfHeaderPreamble, Qt::Uninitialized);
    if (!file.IsOpen() || file.ReadAt(0, header.data(), kAsfHeaderPreamble) < kAsfHeaderPreamble) {
        return {};
    }
    const std::optional<qint64> size = AsfHeaderSize(header);
    // Checked before the resize, so a file shorter than its declared header costs no large
    // allocation.
    if (!size || *size > file.Length()) {
        return {};
    }
    // Growing keeps the 30 bytes already read, so only the rest is read below. A short read gives
    // an empty result, never part of a header.
    header.resize(*size);
    const qint64 rest = *size - kAsfHeaderPreamble;
    return file.ReadAt(kAsfHeaderPreamble, header.data() + kAsfHeaderPreamble, rest) == rest
               ? header
               : QByteArray();
}

}  // namespace orvane
