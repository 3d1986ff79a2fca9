/*
 * Builds single header objects and splices a new set of them into an existing file's bytes. The
 * rebuild joins the objects, patches the file size inside the joined copy, then puts a fresh
 * preamble in front and the old tail behind.
 */
#include "asf/asf_header_writing.h"

#include <QtEndian>

#include "asf/asf_bytes.h"
#include "asf/asf_header_objects.h"

namespace orvane {

namespace {

constexpr qsizetype kFileSizeOffset = kAsfObjectPreamble + 16;  // after the file id GUID

}  // namespace

QByteArray AsfObjectBytes(AsfGuidRow row, const QByteArray& body) {
    QByteArray object;
    const Guid& guid = AsfGuid(row);
    object.append(reinterpret_cast<const char*>(guid.data()), guid.size());
    AppendLittleEndian<quint64>(object, kAsfObjectPreamble + body.size());
    return object + body;
}

std::optional<QByteArray> RebuildAsfHeader(QByteArrayView file, const QList<QByteArray>& objects) {
    const std::optional<qint64> oldSize = AsfHeaderSize(file);
    if (!oldSize || *oldSize > file.size()) {
        return std::nullopt;
    }
    QByteArray body;
    qsizetype fileProperties = -1;
    for (const QByteArray& object : objects) {
        // Testing the length first keeps the GUID comparison and the patch below inside the
        // object; only the first match is patched.
        if (fileProperties < 0 && object.size() >= kFileSizeOffset + 8 &&
            GuidEquals(AsfGuid(AsfGuidRow::FilePropertiesObject), object.data())) {
            // Kept as an offset because appending to `body` may move its storage.
            fileProperties = body.size();
        }
        body += object;
    }
    if (fileProperties < 0) {
        return std::nullopt;
    }
    const qint64 newSize = kAsfHeaderPreamble + body.size();
    char* fileSize = body.data() + fileProperties + kFileSizeOffset;
    // Unsigned addition wraps, so shrinking works too: 5000 with a header going from 300 to 280
    // bytes becomes 4980.
    qToLittleEndian<quint64>(qFromLittleEndian<quint64>(fileSize) + (newSize - *oldSize), fileSize);

    QByteArray rebuilt = file.first(16).toByteArray();
    AppendLittleEndian<quint64>(rebuilt, static_cast<quint64>(newSize));
    AppendLittleEndian<quint32>(rebuilt, static_cast<quint32>(objects.size()));
    rebuilt += file.sliced(28, 2).toByteArray();
    rebuilt += body;
    rebuilt += file.sliced(*oldSize).toByteArray();
    return rebuilt;
}

}  // namespace orvane
