/*
 * Builds Windows Media (ASF) files in memory, byte by byte, and writes them to disk as sample
 * data. AsfBytes appends little-endian fields; the object functions use it to make complete header
 * objects, each with its identifier and size in front; AsfFileBuilder joins those objects and the
 * data packets into a file. TypicalWmaFile puts a whole song together this way, and
 * WriteGeneratedWmaFiles saves a numbered series of them. Many functions take an explicit size or
 * flag, so callers can also produce files whose declared sizes don't match their contents.
 */
#include "asf_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <stdexcept>

namespace orvane::samples {

namespace {

// The field is as wide as T, so the argument's type decides how many bytes are written. The result
// is the same on hosts of either byte order.
template <typename T>
void AppendLittleEndian(QByteArray& bytes, T value) {
    char field[sizeof(T)];
    qToLittleEndian(value, field);
    bytes.append(field, sizeof field);
}

// GUIDs the reader does not look at, written as a real file has them.
Guid ParsedGuid(const char* text) {
    // The result is dereferenced without a check, so the text must be a well-formed GUID. The
    // callers here pass literals.
    return *GuidFromText(QString::fromLatin1(text));
}

// A field of the width a two-bit length type gives (none, byte, word, dword).
void AppendSized(AsfBytes& bytes, int lengthType, quint32 value) {
    // Only the low two bits count, so a caller can shift a flags byte without masking it. Type 3
    // means four bytes, not three.
    switch (lengthType & 3) {
        case 1:
            bytes.U8(static_cast<quint8>(value));
            break;
        case 2:
            bytes.U16(static_cast<quint16>(value));
            break;
        case 3:
            bytes.U32(value);
            break;
        default:
            break;
    }
}

}  // namespace

// The appending methods return the object itself, so a chain of calls reads in the order of the
// bytes in the file.
AsfBytes& AsfBytes::U8(quint8 value) {
    bytes_.append(static_cast<char>(value));
    return *this;
}
AsfBytes& AsfBytes::U16(quint16 value) {
    AppendLittleEndian(bytes_, value);
    return *this;
}
AsfBytes& AsfBytes::U32(quint32 value) {
    AppendLittleEndian(bytes_, value);
    return *this;
}
AsfBytes& AsfBytes::U64(quint64 value) {
    AppendLittleEndian(bytes_, value);
    return *this;
}
// The bytes are copied as the Guid holds them; no byte order is changed here.
AsfBytes& AsfBytes::GuidOf(const Guid& guid) {
    bytes_.append(reinterpret_cast<const char*>(guid.data()), guid.size());
    return *this;
}
AsfBytes& AsfBytes::Utf16(const QString& text) {
    // Works on UTF-16 code units: a character outside the basic plane is two units and takes four
    // bytes.
    for (QChar c : text) {
        U16(c.unicode());
    }
    return *this;
}
// The terminator is a two-byte zero, so "ab" takes six bytes and an empty string two.
AsfBytes& AsfBytes::Utf16z(const QString& text) {
    return Utf16(text).U16(0);
}
AsfBytes& AsfBytes::Raw(const QByteArray& bytes) {
    bytes_.append(bytes);
    return *this;
}

// The size covers the object's own 24-byte head (16 for the GUID, 8 for the size) as well as the
// body: a body of 10 bytes declares 34. A given declaredSize changes only the number written,
// never the body.
QByteArray AsfObject(const Guid& guid, const QByteArray& body,
                     std::optional<quint64> declaredSize) {
    return AsfBytes()
        .GuidOf(guid)
        .U64(declaredSize.value_or(24 + static_cast<quint64>(body.size())))
        .Raw(body);
}

QByteArray AsfObject(AsfGuidRow row, const QByteArray& body, std::optional<quint64> declaredSize) {
    return AsfObject(AsfGuid(row), body, declaredSize);
}

// All fields have a fixed width, so the object has the same length whatever the values.
// TypicalWmaFile relies on this when it fills in the file size on a second pass. The file id is
// the same one that Build writes into the data object.
QByteArray FilePropertiesObject(const AsfFileProperties& p) {
    return AsfObject(AsfGuidRow::FilePropertiesObject,
                     AsfBytes()
                         .GuidOf(ParsedGuid("4C8D1E2A-0B3F-4A5E-9C6D-7E8F90A1B2C3"))  // file id
                         .U64(p.fileSize)
                         .U64(p.created)
                         .U64(p.dataPacketsCount)
                         .U64(p.playDuration)
                         .U64(p.sendDuration)
                         .U64(p.preroll)
                         .U32(p.flags)
                         .U32(p.minimumDataPacketSize)
                         .U32(p.maximumDataPacketSize)
                         .U32(p.maximumBitrate));
}

// The type-specific data comes last, with its length given earlier, so a reader can find its end.
// The error correction length is zero and no such data follows.
QByteArray StreamPropertiesObject(const Guid& streamType, int streamNumber,
                                  const QByteArray& typeSpecific) {
    return AsfObject(AsfGuidRow::StreamPropertiesObject,
                     AsfBytes()
                         .GuidOf(streamType)
                         // No error correction.
                         .GuidOf(ParsedGuid("20FB5700-5B55-11CF-A8FD-00805F5C442B"))
                         .U64(0)  // time offset
                         .U32(static_cast<quint32>(typeSpecific.size()))
                         .U32(0)  // error correction data length
                         .U16(static_cast<quint16>(streamNumber))
                         .U32(0)  // reserved
                         .Raw(typeSpecific));
}

// Writes the wave format as the type-specific data: 18 fixed bytes, the last two giving the length
// of the extra codec bytes that follow.
QByteArray AudioStreamObject(int streamNumber, const AsfWaveFormat& f) {
    return StreamPropertiesObject(AsfGuid(AsfGuidRow::AudioMedia), streamNumber,
                                  AsfBytes()
                                      .U16(f.formatTag)
                                      .U16(f.channels)
                                      .U32(f.samplesPerSecond)
                                      .U32(f.averageBytesPerSecond)
                                      .U16(f.blockAlignment)
                                      .U16(f.bitsPerSample)
                                      .U16(static_cast<quint16>(f.extra.size()))
                                      .Raw(f.extra));
}

// The five lengths come before the five strings, so both are collected in one pass in separate
// buffers and joined at the end. The order of this array is the order in the file for both.
QByteArray ContentDescriptionObject(const AsfContentDescription& d) {
    const std::optional<QString>* texts[] = {&d.title, &d.author, &d.copyright, &d.description,
                                             &d.rating};
    AsfBytes lengths;
    AsfBytes strings;
    for (const std::optional<QString>* text : texts) {
        // The length is the growth of the string buffer. An absent text gives 0, while a present
        // but empty one gives 2 for its terminator. With only the title "Hi" set, the lengths are
        // 6, 0, 0, 0, 0.
        const qsizetype before = strings.Bytes().size();
        if (*text) {
            strings.Utf16z(**text);
        }
        lengths.U16(static_cast<quint16>(strings.Bytes().size() - before));
    }
    return AsfObject(AsfGuidRow::ContentDescriptionObject, AsfBytes().Raw(lengths).Raw(strings));
}

// The number in each of these factories is the type code that tells a reader how to decode the
// value bytes. It must agree with the encoding beside it.
AsfDescriptor AsfDescriptor::Text(const QString& name, const QString& text) {
    return {name, 0, AsfBytes().Utf16z(text)};
}
AsfDescriptor AsfDescriptor::Bytes(const QString& name, const QByteArray& bytes) {
    return {name, 1, bytes};
}
// A truth value takes four bytes in this kind of descriptor, not one.
AsfDescriptor AsfDescriptor::Bool(const QString& name, bool value) {
    return {name, 2, AsfBytes().U32(value ? 1 : 0)};
}
AsfDescriptor AsfDescriptor::Dword(const QString& name, quint32 value) {
    return {name, 3, AsfBytes().U32(value)};
}
AsfDescriptor AsfDescriptor::Qword(const QString& name, quint64 value) {
    return {name, 4, AsfBytes().U64(value)};
}
AsfDescriptor AsfDescriptor::Word(const QString& name, quint16 value) {
    return {name, 5, AsfBytes().U16(value)};
}

// Both lengths count bytes, and the name's includes its terminator. They are 16-bit fields, so a
// name or value must stay within 65,535 bytes. "WM/Year" with the text "1990" gives 2 + 16 + 2 + 2
// + 10 = 32 bytes.
QByteArray AsfDescriptor::Encoded() const {
    const QByteArray nameBytes = AsfBytes().Utf16z(name);
    return AsfBytes()
        .U16(static_cast<quint16>(nameBytes.size()))
        .Raw(nameBytes)
        .U16(type)
        .U16(static_cast<quint16>(value.size()))
        .Raw(value);
}

QByteArray ExtendedContentDescriptionObject(const QList<AsfDescriptor>& descriptors) {
    AsfBytes body;
    body.U16(static_cast<quint16>(descriptors.size()));
    for (const AsfDescriptor& descriptor : descriptors) {
        body.Raw(descriptor.Encoded());
    }
    return AsfObject(AsfGuidRow::ExtendedContentDescriptionObject, body);
}

// Each record takes six bytes: the stream number in two and its bit rate in four.
QByteArray StreamBitratePropertiesObject(const QList<AsfStreamBitrate>& records) {
    AsfBytes body;
    body.U16(static_cast<quint16>(records.size()));
    for (const AsfStreamBitrate& record : records) {
        body.U16(static_cast<quint16>(record.streamNumber)).U32(record.averageBitrate);
    }
    return AsfObject(AsfGuidRow::StreamBitratePropertiesObject, body);
}

// The length type bits for packet size, sequence and padding sit at different places in
// lengthTypeFlags, and each shift brings one pair down for AppendSized. The fields follow in the
// order size, sequence, padding, which is not the order of their bits.
QByteArray DataPacket(quint8 lengthTypeFlags, quint8 propertyFlags, quint32 padding,
                      int packetSize) {
    AsfBytes bytes;
    bytes.U8(0x82).U8(0).U8(0).U8(lengthTypeFlags).U8(propertyFlags);
    AppendSized(bytes, lengthTypeFlags >> 5, static_cast<quint32>(packetSize));
    AppendSized(bytes, lengthTypeFlags >> 1, 0);  // sequence
    AppendSized(bytes, lengthTypeFlags >> 3, padding);
    bytes.U32(0).U16(0);  // send time, duration
    bytes.U8(0x81);       // stream 1, key frame
    QByteArray packet = bytes;
    // Zeros fill the rest up to the fixed packet size. A packet whose fields are already longer is
    // left as it is, not cut.
    if (packet.size() < packetSize) {
        packet.append(QByteArray(packetSize - packet.size(), '\0'));
    }
    return packet;
}

QByteArray DataPacket(int packetSize) {
    // With 0x08 only the padding field is present, as one byte: 0x08 >> 3 is 1, while the other
    // two shifts leave zero in the low bits.
    return DataPacket(0x08, 0x5D, 0, packetSize);
}

// Takes an object already encoded with its head. Each call counts as one object in the header, so
// nested objects must be added inside their parent.
AsfFileBuilder& AsfFileBuilder::Add(const QByteArray& object) {
    objects_.append(object);
    return *this;
}

// Replaces only the size written in the header; the objects themselves stay complete.
AsfFileBuilder& AsfFileBuilder::DeclareHeaderSize(quint64 size) {
    declaredHeaderSize_ = size;
    return *this;
}

AsfFileBuilder& AsfFileBuilder::SetPackets(const QList<QByteArray>& packets) {
    packets_ = packets;
    return *this;
}

// The header's own fields take 16 + 8 + 4 + 1 + 1 = 30 bytes, and the declared size includes them
// along with the objects.
QByteArray AsfFileBuilder::Header() const {
    const QByteArray objects = objects_.join();
    return AsfBytes()
        .GuidOf(AsfGuidRow::HeaderObject)
        .U64(declaredHeaderSize_.value_or(30 + static_cast<quint64>(objects.size())))
        .U32(static_cast<quint32>(objects_.size()))
        .U8(1)
        .U8(2)
        .Raw(objects);
}

// The data object's fields take 16 + 8 + 16 + 8 + 2 = 50 bytes before the packets, so two packets
// of 3,200 bytes declare 6,450. The GUID in the middle is the file id and must equal the one in
// the file properties.
QByteArray AsfFileBuilder::Build() const {
    const QByteArray packets = packets_.join();
    return AsfBytes()
        .Raw(Header())
        .GuidOf(AsfGuidRow::DataObject)
        .U64(50 + static_cast<quint64>(packets.size()))
        .GuidOf(ParsedGuid("4C8D1E2A-0B3F-4A5E-9C6D-7E8F90A1B2C3"))
        .U64(static_cast<quint64>(packets_.size()))
        .U16(0x0101)
        .Raw(packets);
}

// The image size comes early but the image last. Both strings are terminated even when empty, so a
// reader can step over them to the first image byte.
QByteArray WmPictureValue(const QByteArray& image, const QString& mimeType,
                          const QString& description, quint8 type) {
    return AsfBytes()
        .U8(type)
        .U32(static_cast<quint32>(image.size()))
        .Utf16z(mimeType)
        .Utf16z(description)
        .Raw(image);
}

QByteArray MetadataLibraryExtension(
    const QList<std::tuple<QString, quint16, QByteArray>>& records) {
    AsfBytes body;
    body.U16(static_cast<quint16>(records.size()));
    for (const auto& [name, type, data] : records) {
        // The name length must be known before the name is written, so it is worked out here:
        // "WM/Picture" has 10 characters, and with the terminator that is 22 bytes. It must match
        // what Utf16z appends below.
        body.U16(0).U16(0).U16(static_cast<quint16>((name.size() + 1) * 2)).U16(type);
        // The data length has 32 bits here, so a record can hold a picture too large for an
        // ordinary descriptor.
        body.U32(static_cast<quint32>(data.size())).Utf16z(name).Raw(data);
    }
    const QByteArray library =
        AsfObject(ParsedGuid("44231C94-9498-49D1-A141-1D134E457054"), body.Bytes());
    // The library is a complete object nested in the header extension, whose 32-bit length covers
    // the library's head as well.
    return AsfObject(AsfGuidRow::HeaderExtensionObject,
                     AsfBytes()
                         .GuidOf(ParsedGuid("ABD3D211-A9BA-11CF-8EE6-00C00C205365"))
                         .U16(6)
                         .U32(static_cast<quint32>(library.size()))
                         .Raw(library));
}

QByteArray TypicalWmaFile(const TypicalWma& wma) {
    constexpr int kPacketSize = 3200;
    constexpr quint32 kBitrate = 128000;
    constexpr quint64 kPrerollMs = 3000;
    // Only the bytes left after each packet's overhead count as sound. The quint64 start keeps the
    // product in 64 bits.
    const quint64 payload = quint64{kPacketSize - kDataPacketOverhead} * wma.packets;
    // Durations are in units of 100 nanoseconds. At 128,000 bits a second one byte lasts 625 of
    // them, so 1,000 bytes give 625,000, or 62.5 ms. Multiplying before dividing avoids losing the
    // fraction.
    const quint64 ticks = payload * 8 * 10000000 / kBitrate;

    QList<AsfDescriptor> descriptors = {AsfDescriptor::Bool(QStringLiteral("IsVBR"), false)};
    // An absent tag gets no descriptor at all, which is different from a descriptor with an empty
    // text.
    if (wma.album) {
        descriptors << AsfDescriptor::Text(QStringLiteral("WM/AlbumTitle"), *wma.album);
    }
    if (wma.genre) {
        descriptors << AsfDescriptor::Text(QStringLiteral("WM/Genre"), *wma.genre);
    }
    if (wma.year) {
        descriptors << AsfDescriptor::Text(QStringLiteral("WM/Year"), *wma.year);
    }
    if (wma.track) {
        descriptors << AsfDescriptor::Dword(QStringLiteral("WM/TrackNumber"), *wma.track);
    }
    if (!wma.cover.isEmpty()) {
        descriptors << AsfDescriptor::Bytes(QStringLiteral("WM/Picture"),
                                            WmPictureValue(wma.cover, wma.coverMimeType));
    }
    descriptors << AsfDescriptor::Text(QStringLiteral("WMFSDKVersion"),
                                       QStringLiteral("9.00.00.2980"));

    const QString codecName = QStringLiteral("Windows Media Audio V2");
    // Unlike the descriptors, this object gives the name's length in characters: 22 and the
    // terminator make 23.
    const QByteArray codecList =
        AsfObject(AsfGuidRow::CodecListObject,
                  AsfBytes()
                      .GuidOf(ParsedGuid("86D15241-311D-11D0-A3A4-00A0C90348F6"))
                      .U32(1)  // entries
                      .U16(2)  // audio codec
                      .U16(static_cast<quint16>(codecName.size() + 1))
                      .Utf16z(codecName)
                      .U16(0)  // no description
                      .U16(2)
                      .U16(0x0161));
    const QByteArray headerExtension = AsfObject(
        AsfGuidRow::HeaderExtensionObject,
        AsfBytes().GuidOf(ParsedGuid("ABD3D211-A9BA-11CF-8EE6-00C00C205365")).U16(6).U32(0));

    QList<QByteArray> packets;
    for (int i = 0; i < wma.packets; ++i) {
        packets << DataPacket(kPacketSize);
    }
    // Builds the whole file around a given file size. Everything else is captured and stays the
    // same between calls.
    const auto build = [&](quint64 fileSize) {
        AsfFileProperties properties;
        properties.fileSize = fileSize;
        properties.created = 127580000000000000;  // 2005-04-16
        properties.dataPacketsCount = static_cast<quint64>(wma.packets);
        // The play duration includes the preroll and the send duration does not. The preroll is in
        // milliseconds, so 3,000 becomes 30,000,000 units here, while its own field below keeps
        // milliseconds.
        properties.playDuration = ticks + kPrerollMs * 10000;
        properties.sendDuration = ticks;
        properties.preroll = kPrerollMs;
        properties.minimumDataPacketSize = kPacketSize;
        properties.maximumDataPacketSize = kPacketSize;
        properties.maximumBitrate = kBitrate;
        return AsfFileBuilder()
            .Add(FilePropertiesObject(properties))
            .Add(headerExtension)
            .Add(codecList)
            .Add(AudioStreamObject(1))
            .Add(ContentDescriptionObject(
                {wma.title, wma.author, wma.copyright, std::nullopt, std::nullopt}))
            .Add(ExtendedContentDescriptionObject(descriptors))
            .Add(StreamBitratePropertiesObject({{1, kBitrate}}))
            .Add(AsfObject(AsfGuidRow::PaddingObject, QByteArray(1024, '\0')))
            .SetPackets(packets)
            .Build();
    };
    // The file has to state its own size. The first build with 0 serves only to measure it; the
    // second writes the number into a field of the same width, so the length doesn't change.
    return build(static_cast<quint64>(build(0).size()));
}

// Creates missing parent folders and replaces an existing file. Failure is reported by exception,
// with the path and the system's reason.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // The checks run in order and stop at the first failure. QFile buffers its writes, so without
    // the flush a full disk could go unnoticed until the file closes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        throw std::runtime_error(
            (QStringLiteral("could not write ") + path + QStringLiteral(": ") + file.errorString())
                .toStdString());
    }
}

// Tags are derived from the index alone, so the same count gives the same songs on every run. Song
// 13 gets Artist 1, Album 2, Genre 6, year 2003 and track 2. A count of zero writes nothing and
// doesn't create the folder.
QStringList WriteGeneratedWmaFiles(const QString& folder, int count) {
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        TypicalWma wma;
        wma.title = QStringLiteral("Song %1").arg(i);
        wma.author = QStringLiteral("Artist %1").arg(i / 10);
        wma.album = QStringLiteral("Album %1").arg(i / 5);
        wma.genre = QStringLiteral("Genre %1").arg(i % 7);
        wma.year = QString::number(1990 + i % 30);
        wma.track = static_cast<quint32>(i % 12 + 1);
        // Padding to five digits makes the order by name match the order by number: 13 becomes
        // 00013.wma.
        const QString path = folder + QStringLiteral("/%1.wma").arg(i, 5, 10, QLatin1Char('0'));
        WriteFile(path, TypicalWmaFile(wma));
        paths.append(path);
    }
    return paths;
}

}  // namespace orvane::samples
