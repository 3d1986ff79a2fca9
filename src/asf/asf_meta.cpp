#include "asf/asf_meta.h"

#include <QScopeGuard>
#include <QtEndian>

#include "asf/asf_guids.h"
#include "asf/asf_objects.h"
#include "asf/asf_packet.h"
#include "asf/asf_parse_error.h"
#include "asf/asf_source.h"
#include "asf/asf_texts.h"

namespace orvane {

namespace {

constexpr qint64 kHeaderPreamble = 30;      // GUID, size, object count, two reserved bytes
constexpr qint64 kObjectPreamble = 24;      // GUID and size
constexpr qint64 kDataObjectPreamble = 50;  // ahead of the first data packet

// One walk over a Header Object: its contents after the preamble and where the next object
// begins.
class HeaderWalk {
public:
    // Reads the header and the first data packet. False when the source is no ASF file or
    // is too short for what its header claims; nothing is allocated beyond the source's
    // length. Throws AsfParseError for a header size below its own preamble or a packet
    // overhead that overflows.
    bool LoadHeader(AsfSource& source) {
        char start[20];
        const qint64 got = source.ReadAt(0, start, sizeof start);
        if (got < 16 || !GuidEquals(AsfGuid(AsfGuidRow::HeaderObject), start) || got < 20) {
            return false;
        }
        // Only the low half of the 64-bit size is read.
        const qint32 size = qFromLittleEndian<qint32>(start + 16);
        if (source.Length() < qint64{size} + kDataObjectPreamble + kFirstPacketBytes) {
            return false;
        }
        if (size < kHeaderPreamble) {
            throw AsfParseError(texts::kAsfHeaderTooSmall.arg(size));
        }
        HeaderData.resize(size - kHeaderPreamble);
        if (source.ReadAt(kHeaderPreamble, HeaderData.data(), HeaderData.size()) <
            HeaderData.size()) {
            return false;
        }
        quint8 packet[kFirstPacketBytes];
        if (source.ReadAt(qint64{size} + kDataObjectPreamble, reinterpret_cast<char*>(packet),
                          kFirstPacketBytes) < kFirstPacketBytes) {
            return false;
        }
        PacketOverhead = orvane::PacketOverhead(packet);
        HeaderPos = 0;
        return true;
    }

    // Moves to the next object. False at the end of the header data (a last lone byte is
    // ignored). Throws AsfParseError for an object that is cut off, runs past the header or
    // declares a size below its own 24-byte preamble.
    bool NextObject() {
        const qint64 length = HeaderData.size();
        if (HeaderPos >= length - 1) {
            return false;
        }
        if (length - HeaderPos < kObjectPreamble) {
            throw AsfParseError(texts::kAsfObjectCutOff.arg(HeaderPos + kHeaderPreamble));
        }
        const char* object = HeaderData.constData() + HeaderPos;
        const qint32 size = qFromLittleEndian<qint32>(object + 16);
        if (size < kObjectPreamble) {
            throw AsfParseError(
                texts::kAsfObjectTooSmall.arg(HeaderPos + kHeaderPreamble).arg(size));
        }
        if (size > length - HeaderPos) {
            throw AsfParseError(
                texts::kAsfObjectTooLarge.arg(HeaderPos + kHeaderPreamble).arg(size));
        }
        ObjectGuid = object;
        ObjectBody = QByteArrayView(object + kObjectPreamble, size - kObjectPreamble);
        HeaderPos += size;
        return true;
    }

    QByteArray HeaderData;
    qint32 HeaderPos = 0;
    const char* ObjectGuid = nullptr;
    QByteArrayView ObjectBody;
    qint32 PacketOverhead = 0;
};

}  // namespace

ASFMeta::ASFMeta() {
    AsfGuids();
}

void ASFMeta::ASF(const QString& path) {
    properties_.clear();
    fstate = 0;
    AsfFileSource file(path);
    const auto noteStatus = qScopeGuard([&] { readStatus = file.Status(); });
    if (file.IsOpen()) {
        Read(file);
    }
}

void ASFMeta::ASFFromBytes(QByteArrayView fileBytes) {
    properties_.clear();
    fstate = 0;
    readStatus = {};
    AsfBufferSource buffer(fileBytes);
    Read(buffer);
}

void ASFMeta::Read(AsfSource& source) {
    HeaderWalk walk;
    if (!walk.LoadHeader(source)) {
        return;
    }
    fstate = 1;
    while (walk.NextObject()) {
        const auto is = [&](AsfGuidRow row) { return GuidEquals(AsfGuid(row), walk.ObjectGuid); };
        if (is(AsfGuidRow::FilePropertiesObject)) {
            ParseFileProperties(walk.ObjectBody, walk.PacketOverhead, properties_);
        } else if (is(AsfGuidRow::StreamPropertiesObject)) {
            ParseStreamProperties(walk.ObjectBody, properties_);
        } else if (is(AsfGuidRow::ContentDescriptionObject)) {
            ParseContentDescription(walk.ObjectBody, properties_);
        } else if (is(AsfGuidRow::ExtendedContentDescriptionObject)) {
            ParseExtendedContentDescription(walk.ObjectBody, properties_);
        } else if (is(AsfGuidRow::StreamBitratePropertiesObject)) {
            ParseStreamBitrateProperties(walk.ObjectBody, properties_);
        }
    }
}

qint32 ASFMeta::RetvParamsByName(const QString& ptemplate, QStringList& prms) const {
    prms.clear();
    qint32 count = 0;
    for (const AsfProperty& property : properties_) {
        if (property.name.contains(ptemplate, Qt::CaseInsensitive)) {
            prms << property.name << property.value;
            ++count;
        }
    }
    if (count == 0) {
        prms << QString() << QString();
    }
    return count;
}

QString ASFMeta::RetvParam(qint32 index, QString& pname) const {
    if (index < 0 || index >= properties_.size()) {
        return QString(QChar(u'\0'));
    }
    pname = properties_[index].name;
    return properties_[index].value;
}

}  // namespace orvane
