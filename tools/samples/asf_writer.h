#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <tuple>

#include "asf/asf_guids.h"

namespace orvane::samples {

// ASF files built field by field, so that each test shows exactly the bytes it is about.
// Every number is written little-endian, as ASF stores it.

// A byte string assembled one field at a time.
class AsfBytes {
public:
    AsfBytes& U8(quint8 value);
    AsfBytes& U16(quint16 value);
    AsfBytes& U32(quint32 value);
    AsfBytes& U64(quint64 value);
    AsfBytes& I16(qint16 value) { return U16(static_cast<quint16>(value)); }
    AsfBytes& I32(qint32 value) { return U32(static_cast<quint32>(value)); }
    AsfBytes& GuidOf(AsfGuidRow row) { return GuidOf(AsfGuid(row)); }
    AsfBytes& GuidOf(const Guid& guid);
    // The text's UTF-16 code units, without a terminator.
    AsfBytes& Utf16(const QString& text);
    // The text's UTF-16 code units and a 2-byte NUL terminator.
    AsfBytes& Utf16z(const QString& text);
    AsfBytes& Raw(const QByteArray& bytes);

    const QByteArray& Bytes() const { return bytes_; }
    operator QByteArray() const { return bytes_; }

private:
    QByteArray bytes_;
};

// A header object: GUID, 64-bit size and body. The size is 24 + the body's length unless
// `declaredSize` says otherwise.
QByteArray AsfObject(const Guid& guid, const QByteArray& body,
                     std::optional<quint64> declaredSize = std::nullopt);
QByteArray AsfObject(AsfGuidRow row, const QByteArray& body,
                     std::optional<quint64> declaredSize = std::nullopt);

struct AsfFileProperties {
    quint64 fileSize = 0;
    quint64 created = 0;
    quint64 dataPacketsCount = 0;
    quint64 playDuration = 0;
    quint64 sendDuration = 0;
    quint64 preroll = 0;
    quint32 flags = 2;  // seekable
    quint32 minimumDataPacketSize = 3200;
    quint32 maximumDataPacketSize = 3200;
    quint32 maximumBitrate = 128000;
};
QByteArray FilePropertiesObject(const AsfFileProperties& properties);

// A WAVEFORMATEX; the defaults are a 128 kbit/s Windows Media Audio 2 stream.
struct AsfWaveFormat {
    quint16 formatTag = 353;
    quint16 channels = 2;
    quint32 samplesPerSecond = 44100;
    quint32 averageBytesPerSecond = 16000;
    quint16 blockAlignment = 5945;
    quint16 bitsPerSample = 16;
    // Codec-specific bytes after the record (their length is written as cbSize).
    QByteArray extra = QByteArray::fromHex("008800000f0000000000");
};

// A Stream Properties Object of any stream type; `typeSpecific` is its type-specific data.
QByteArray StreamPropertiesObject(const Guid& streamType, int streamNumber,
                                  const QByteArray& typeSpecific = {});
// An audio stream whose type-specific data is `format`.
QByteArray AudioStreamObject(int streamNumber, const AsfWaveFormat& format = {});

// Each text given is written with its terminator; a text not given has length 0.
struct AsfContentDescription {
    std::optional<QString> title = std::nullopt;
    std::optional<QString> author = std::nullopt;
    std::optional<QString> copyright = std::nullopt;
    std::optional<QString> description = std::nullopt;
    std::optional<QString> rating = std::nullopt;
};
QByteArray ContentDescriptionObject(const AsfContentDescription& description);

// One extended content descriptor: name, value type and value bytes as written.
struct AsfDescriptor {
    QString name;
    quint16 type = 0;
    QByteArray value;

    static AsfDescriptor Text(const QString& name, const QString& text);
    static AsfDescriptor Bytes(const QString& name, const QByteArray& bytes);
    static AsfDescriptor Bool(const QString& name, bool value);
    static AsfDescriptor Dword(const QString& name, quint32 value);
    static AsfDescriptor Qword(const QString& name, quint64 value);
    static AsfDescriptor Word(const QString& name, quint16 value);

    // Name length, name with terminator, type, value length, value.
    QByteArray Encoded() const;
};
QByteArray ExtendedContentDescriptionObject(const QList<AsfDescriptor>& descriptors);

// The value of a WM/Picture attribute: the picture type (3, the front cover), the image's
// length, the MIME type and the description with their terminators, then the image.
QByteArray WmPictureValue(const QByteArray& image, const QString& mimeType,
                          const QString& description = {}, quint8 type = 3);

// A Header Extension Object holding a Metadata Library Object with these records, each
// (name, data type, data): where a picture of 64 KiB or more goes.
QByteArray MetadataLibraryExtension(const QList<std::tuple<QString, quint16, QByteArray>>& records);

struct AsfStreamBitrate {
    int streamNumber = 1;
    quint32 averageBitrate = 128000;
};
QByteArray StreamBitratePropertiesObject(const QList<AsfStreamBitrate>& records);

// The first bytes of a data packet with error correction (0x82 0x00 0x00), the given
// length-type and property flags, and a padding length field as wide as the length-type
// flags say holding `padding`; the rest is zeros up to `packetSize`.
QByteArray DataPacket(quint8 lengthTypeFlags, quint8 propertyFlags, quint32 padding,
                      int packetSize = 3200);
// A common first packet: single payload, a byte-wide padding length of 0; its overhead is 19.
QByteArray DataPacket(int packetSize = 3200);
inline constexpr qint32 kDataPacketOverhead = 19;

// A whole file: the Header Object around the objects added, the Data Object's 50-byte
// preamble and the data packets.
class AsfFileBuilder {
public:
    AsfFileBuilder& Add(const QByteArray& object);
    // Writes this header size in place of the true one.
    AsfFileBuilder& DeclareHeaderSize(quint64 size);
    // The data packets that follow the Data Object preamble (default: one DataPacket()).
    AsfFileBuilder& SetPackets(const QList<QByteArray>& packets);

    // The Header Object alone.
    QByteArray Header() const;
    QByteArray Build() const;

private:
    QList<QByteArray> objects_;
    std::optional<quint64> declaredHeaderSize_;
    QList<QByteArray> packets_ = {DataPacket()};
};

// A realistic single-stream Windows Media Audio 2 file. Tags left out are not written at all.
struct TypicalWma {
    std::optional<QString> title = QStringLiteral("Song");
    std::optional<QString> author = QStringLiteral("Artist");
    std::optional<QString> copyright = std::nullopt;
    std::optional<QString> album = QStringLiteral("Album");  // WM/AlbumTitle
    std::optional<QString> genre = QStringLiteral("Pop");    // WM/Genre
    std::optional<QString> year = QStringLiteral("2005");    // WM/Year
    std::optional<quint32> track = 1;                        // WM/TrackNumber, a DWORD
    // An image written as the WM/Picture front cover of that MIME type; none when empty. In
    // the Extended Content Description, so below 64 KiB.
    QByteArray cover = {};
    QString coverMimeType = QStringLiteral("image/png");
    int packets = 8;  // of 3200 bytes each
};
QByteArray TypicalWmaFile(const TypicalWma& wma = {});

// Writes `bytes` to `path`, creating missing folders. Throws std::runtime_error on failure.
void WriteFile(const QString& path, const QByteArray& bytes);

// Writes `count` typical WMA files into `folder`, named 00000.wma, 00001.wma..., with distinct
// titles, ten songs an artist, five an album, seven genres and twelve tracks an album.
// Returns their paths in order.
QStringList WriteGeneratedWmaFiles(const QString& folder, int count);

}  // namespace orvane::samples
