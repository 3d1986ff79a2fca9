#include "convert/conversion_preview.h"

#include "asf/asf_guids.h"
#include "asf/asf_header_objects.h"
#include "asf/asf_packet.h"
#include "convert/asf_header_tags.h"
#include "asf/asf_bytes.h"

namespace orvane {

namespace {

constexpr qsizetype kFilePropertiesBody = 80;
constexpr qsizetype kMaximumBitrateOffset = 76;  // in the File Properties Object's body
constexpr qsizetype kDataObjectPreamble = 50;    // GUID, size, file id, packet count, reserved

void AppendGuid(QByteArray& bytes, AsfGuidRow row) {
    const Guid& guid = AsfGuid(row);
    bytes.append(reinterpret_cast<const char*>(guid.data()), guid.size());
}

}  // namespace

QByteArray AsfFileWithTags(const AudioTags& tags) {
    // A Header Object with only a File Properties Object, whose bit rate the reader divides
    // by; then an empty Data Object and a first packet of zeros, which the reader wants to see.
    QByteArray fileProperties(kFilePropertiesBody, '\0');
    char* bitrate = fileProperties.data() + kMaximumBitrateOffset;
    qToLittleEndian<quint32>(128000, bitrate);
    QByteArray file;
    AppendGuid(file, AsfGuidRow::HeaderObject);
    AppendLittleEndian<quint64>(file,
                                kAsfHeaderPreamble + kAsfObjectPreamble + kFilePropertiesBody);
    AppendLittleEndian<quint32>(file, 1);
    file.append("\x01\x02", 2);
    AppendGuid(file, AsfGuidRow::FilePropertiesObject);
    AppendLittleEndian<quint64>(file, kAsfObjectPreamble + kFilePropertiesBody);
    file += fileProperties;
    AppendGuid(file, AsfGuidRow::DataObject);
    AppendLittleEndian<quint64>(file, kDataObjectPreamble);
    file.append(kDataObjectPreamble - 24, '\0');
    file.append(kFirstPacketBytes, '\0');
    return WithAsfTags(file, tags).value_or(file);
}

}  // namespace orvane
