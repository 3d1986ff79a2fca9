#include "asf/asf_objects.h"

#include <QtEndian>
#include <limits>

#include "asf/asf_guids.h"
#include "asf/asf_numbers.h"
#include "asf/asf_parse_error.h"
#include "asf/asf_texts.h"

namespace orvane {

namespace {

// Reads little-endian fields of one object's body; a field that does not lie wholly inside
// the body raises a parse error naming the object.
class BodyReader {
public:
    BodyReader(QByteArrayView body, const char* objectName) : body_(body), name_(objectName) {}

    void Require(qint64 offset, qint64 width) const {
        if (offset < 0 || width < 0 || offset > body_.size() || width > body_.size() - offset) {
            throw AsfParseError(
                texts::kAsfFieldPastBody.arg(QLatin1String(name_)).arg(offset).arg(body_.size()));
        }
    }
    const char* At(qint64 offset, qint64 width) const {
        Require(offset, width);
        return body_.data() + offset;
    }
    qint16 I16(qint64 offset) const { return qFromLittleEndian<qint16>(At(offset, 2)); }
    quint16 U16(qint64 offset) const { return qFromLittleEndian<quint16>(At(offset, 2)); }
    qint32 I32(qint64 offset) const { return qFromLittleEndian<qint32>(At(offset, 4)); }
    double Qword(qint64 offset) const {
        const char* field = At(offset, 8);
        return QwordValue(qFromLittleEndian<quint32>(field), qFromLittleEndian<quint32>(field + 4));
    }
    // `units` UTF-16 code units from `offset`, taken as they are (no terminator is looked for).
    QString Utf16(qint64 offset, qint64 units) const {
        const char* field = At(offset, units * 2);
        QString text(units, Qt::Uninitialized);
        qFromLittleEndian<char16_t>(field, units, text.data());
        return text;
    }

private:
    QByteArrayView body_;
    const char* name_;
};

void Add(AsfProperties& out, QString name, QString value) {
    out.append({std::move(name), std::move(value)});
}

// Code units of a descriptor string of `bytes` bytes without its 2-byte terminator:
// bytes / 2 - 1 with a half rounded to the even neighbour, never below 0. An odd last byte
// is left out.
qint64 DescriptorUnits(qint64 bytes) {
    const qint64 twice = bytes - 2;
    if (twice % 2 == 0) {
        return twice / 2;
    }
    const qint64 below = (twice - 1) / 2;
    const qint64 above = (twice + 1) / 2;
    return below % 2 == 0 ? below : above;
}

}  // namespace

void ParseFileProperties(QByteArrayView body, qint32 packetOverhead, AsfProperties& out) {
    const BodyReader r(body, "File Properties Object");
    Add(out, QStringLiteral("FileSize"), PlainDigitsText(r.Qword(16)));
    Add(out, QStringLiteral("Created"), PlainDigitsText(r.Qword(24)));
    const double dataPacketsCount = r.Qword(32);
    Add(out, QStringLiteral("DataPacketsCount"), PlainDigitsText(dataPacketsCount));
    Add(out, QStringLiteral("PlayDuration"), PlainDigitsText(r.Qword(40)));
    Add(out, QStringLiteral("SendDuration"), PlainDigitsText(r.Qword(48)));
    Add(out, QStringLiteral("Preroll"), ShortNumberText(r.Qword(56)));
    Add(out, QStringLiteral("Flags"), QString::number(r.I32(64)));
    Add(out, QStringLiteral("MinimumDataPacketSize"), QString::number(r.I32(68)));
    const qint32 maximumPacketSize = r.I32(72);
    Add(out, QStringLiteral("MaximumDataPacketSize"), QString::number(maximumPacketSize));
    const qint32 maximumBitrate = r.I32(76);
    Add(out, QStringLiteral("MaximumBitrate"), QString::number(maximumBitrate));

    // The count is a whole number, so it only has to fit.
    if (dataPacketsCount > std::numeric_limits<qint32>::max()) {
        throw AsfParseError(texts::kAsfPacketCountTooLarge.arg(PlainDigitsText(dataPacketsCount)));
    }
    const qint64 packets = static_cast<qint64>(dataPacketsCount);
    const qint64 payloadPerPacket = qint64{maximumPacketSize} - packetOverhead;
    if (payloadPerPacket < std::numeric_limits<qint32>::min()) {
        throw AsfParseError(texts::kAsfPacketSizeOverflows);
    }
    const std::optional<FixedDecimal> payload =
        FixedDecimal::FromInteger(payloadPerPacket * packets);
    if (!payload) {
        throw AsfParseError(texts::kAsfPayloadOverflows);
    }
    if (maximumBitrate == 0) {
        throw AsfParseError(texts::kAsfNoBitrate);
    }
    // Bytes x 8 bits / bits per second x 10,000,000: 100-ns ticks, in this order.
    const std::optional<FixedDecimal> duration =
        FixedDecimal::FromDouble(payload->ToDouble() / maximumBitrate * 80000000.0);
    if (!duration) {
        throw AsfParseError(texts::kAsfDurationOverflows);
    }
    Add(out, QStringLiteral("CalcDuration"), duration->ToText());
}

void ParseStreamProperties(QByteArrayView body, AsfProperties& out) {
    const BodyReader r(body, "Stream Properties Object");
    const char* streamType = r.At(0, 16);
    const QString n = QString::number(r.U16(48) & 0x7F);
    const bool audio = GuidEquals(AsfGuid(AsfGuidRow::AudioMedia), streamType);
    const bool video = GuidEquals(AsfGuid(AsfGuidRow::VideoMedia), streamType);
    Add(out, QStringLiteral("StreamType_") + n,
        audio   ? QStringLiteral("Audio")
        : video ? QStringLiteral("Video")
                : QStringLiteral("Unsupp"));
    if (!audio) {
        return;
    }
    // The type-specific data is a WAVEFORMATEX.
    Add(out, QStringLiteral("FormatTag_") + n, QString::number(r.I16(54)));
    Add(out, QStringLiteral("Channels_") + n, QString::number(r.I16(56)));
    Add(out, QStringLiteral("SamplesPerSecond_") + n, QString::number(r.I32(58)));
    Add(out, QStringLiteral("AverageNumberOfBytesPerSecond_") + n, QString::number(r.I32(62)));
    Add(out, QStringLiteral("BlockAlingment_") + n, QString::number(r.I16(66)));
    Add(out, QStringLiteral("BitsPerSample_") + n, QString::number(r.I16(68)));
}

void ParseContentDescription(QByteArrayView body, AsfProperties& out) {
    const BodyReader r(body, "Content Description Object");
    static const QString kNames[] = {QStringLiteral("SongTitle"), QStringLiteral("Author"),
                                     QStringLiteral("Copyright"), QStringLiteral("Description"),
                                     QStringLiteral("Rating")};
    // Unsigned words, as ASF has them: a description of 32 KiB or more is read whole.
    qint64 lengths[5];
    for (int i = 0; i < 5; ++i) {
        lengths[i] = r.U16(i * 2);
    }
    qint64 pos = 10;
    for (int i = 0; i < 5; ++i) {
        const qint64 length = lengths[i];
        if (length > 0) {
            r.Require(pos, length);
            // Less the 2-byte terminator; an odd last byte is left out.
            Add(out, kNames[i], r.Utf16(pos, std::max<qint64>(length / 2 - 1, 0)));
            pos += length;
        }
    }
}

void ParseExtendedContentDescription(QByteArrayView body, AsfProperties& out) {
    const BodyReader r(body, "Extended Content Description Object");
    const qint16 count = r.I16(0);
    qint64 pos = 2;
    for (int k = 1; k <= count; ++k) {
        // Lengths are unsigned words, as ASF has them: a value of 32 KiB or more (cover art)
        // is read whole, not taken for a negative length.
        const qint64 nameLength = r.U16(pos);
        pos += 2;
        QString name;
        if (nameLength > 0) {
            r.Require(pos, nameLength);
            name = r.Utf16(pos, DescriptorUnits(nameLength));
            pos += nameLength;
        }
        const quint16 type = r.U16(pos);
        const qint64 valueLength = r.U16(pos + 2);
        pos += 4;
        switch (type) {
            case 0:  // text
            case 1:  // bytes, shown as text all the same
                if (valueLength > 0) {
                    r.Require(pos, valueLength);
                    Add(out, name, r.Utf16(pos, DescriptorUnits(valueLength)));
                    pos += valueLength;
                }
                break;
            case 2:  // BOOL
            case 3:  // DWORD
                Add(out, name, QString::number(r.I32(pos)));
                pos += 4;
                break;
            case 4:  // QWORD
                Add(out, name, ShortNumberText(r.Qword(pos)));
                pos += 8;
                break;
            case 5:  // WORD
                Add(out, name, QString::number(r.I16(pos)));
                pos += 2;
                break;
            default:
                r.Require(pos, valueLength);
                pos += valueLength;
                break;
        }
    }
}

void ParseStreamBitrateProperties(QByteArrayView body, AsfProperties& out) {
    const BodyReader r(body, "Stream Bitrate Properties Object");
    const qint16 count = r.I16(0);
    qint64 pos = 2;
    for (int k = 1; k <= count; ++k) {
        const QString n = QString::number(r.U16(pos) & 0x7F);
        Add(out, QStringLiteral("Bitrate_") + n, QString::number(r.I32(pos + 2)));
        pos += 6;
    }
}

}  // namespace orvane
