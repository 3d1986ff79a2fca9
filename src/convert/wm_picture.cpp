#include "convert/wm_picture.h"

#include <QtEndian>

#include "convert/asf_header_objects.h"
#include "convert/little_endian_bytes.h"

namespace orvane {

namespace {

constexpr quint16 kByteArrayType = 1;

// The NUL-terminated UTF-16LE text at `pos`, moving `pos` past its terminator.
std::optional<QString> TakeUtf16z(QByteArrayView bytes, qsizetype& pos) {
    QString text;
    for (; pos + 2 <= bytes.size(); pos += 2) {
        const char16_t unit = qFromLittleEndian<quint16>(bytes.data() + pos);
        if (unit == 0) {
            pos += 2;
            return text;
        }
        text.append(QChar(unit));
    }
    return std::nullopt;
}

// The value of the first descriptor named `name` with a byte-array value, in the body of an
// Extended Content Description Object.
std::optional<QByteArrayView> ByteArrayDescriptor(QByteArrayView body, QStringView name) {
    if (body.size() < 2) {
        return std::nullopt;
    }
    const quint16 count = qFromLittleEndian<quint16>(body.data());
    qsizetype pos = 2;
    for (quint16 k = 0; k < count; ++k) {
        if (body.size() - pos < 2) {
            return std::nullopt;
        }
        const quint16 nameLength = qFromLittleEndian<quint16>(body.data() + pos);
        pos += 2;
        if (body.size() - pos < nameLength + 4) {
            return std::nullopt;
        }
        qsizetype namePos = pos;
        const std::optional<QString> descriptorName =
            TakeUtf16z(body.sliced(0, pos + nameLength), namePos);
        pos += nameLength;
        const quint16 type = qFromLittleEndian<quint16>(body.data() + pos);
        const quint16 valueLength = qFromLittleEndian<quint16>(body.data() + pos + 2);
        pos += 4;
        if (body.size() - pos < valueLength) {
            return std::nullopt;
        }
        if (type == kByteArrayType && descriptorName == name) {
            return body.sliced(pos, valueLength);
        }
        pos += valueLength;
    }
    return std::nullopt;
}

}  // namespace

QByteArray EncodeWmPicture(const CoverPicture& picture) {
    QByteArray value;
    value.append(static_cast<char>(picture.type));
    AppendLittleEndian<quint32>(value, static_cast<quint32>(picture.data.size()));
    AppendUtf16z(value, picture.mimeType);
    AppendUtf16z(value, picture.description);
    value.append(picture.data);
    return value;
}

std::optional<CoverPicture> DecodeWmPicture(QByteArrayView value) {
    if (value.size() < 5) {
        return std::nullopt;
    }
    CoverPicture picture;
    picture.type = static_cast<quint8>(value[0]);
    const quint32 length = qFromLittleEndian<quint32>(value.data() + 1);
    qsizetype pos = 5;
    std::optional<QString> mimeType = TakeUtf16z(value, pos);
    if (!mimeType) {
        return std::nullopt;
    }
    std::optional<QString> description = TakeUtf16z(value, pos);
    if (!description || quint64(value.size() - pos) < length) {
        return std::nullopt;
    }
    picture.mimeType = std::move(*mimeType);
    picture.description = std::move(*description);
    picture.data = value.sliced(pos, length).toByteArray();
    return picture;
}

std::optional<CoverPicture> ReadWmPicture(const QString& path) {
    const QByteArray header = ReadAsfHeaderBytes(path);
    const std::optional<QList<AsfHeaderObject>> objects = SplitAsfHeader(header);
    if (!objects) {
        return std::nullopt;
    }
    for (const AsfHeaderObject& object : *objects) {
        if (object.Is(AsfGuidRow::ExtendedContentDescriptionObject)) {
            const std::optional<QByteArrayView> value =
                ByteArrayDescriptor(object.Body(), u"WM/Picture");
            if (value) {
                return DecodeWmPicture(*value);
            }
        }
    }
    return std::nullopt;
}

}  // namespace orvane
