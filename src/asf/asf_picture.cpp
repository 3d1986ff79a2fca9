/*
 * Finds the cover picture stored in an ASF header and decodes it. The search goes through the
 * top-level objects in file order, looking in extended content descriptors directly and in the
 * Header Extension through the Metadata Library nested there. Both routes hand a matching value to
 * the same decoder. Lengths are checked against the bytes left before a slice is taken, and a
 * malformed structure yields nothing instead of an error. The search runs on views, but the
 * picture returned owns its bytes.
 */
#include "asf/asf_picture.h"

#include <QtEndian>

#include "asf/asf_header_objects.h"

namespace orvane {

namespace {

// Both attribute layouts use this code; a "WM/Picture" attribute of another type is passed over.
constexpr quint16 kByteArrayType = 1;
// The Header Extension's body: a GUID, a WORD, and the DWORD size of the objects after them.
constexpr qsizetype kExtensionPreamble = 22;

// Parsed once, on the first call, and shared by later ones.
const Guid& MetadataLibraryObject() {
    static const Guid guid = *GuidFromText(u"44231C94-9498-49D1-A141-1D134E457054");
    return guid;
}

// The NUL-terminated UTF-16LE text at `pos`, moving `pos` past its terminator.
std::optional<QString> TakeUtf16z(QByteArrayView bytes, qsizetype& pos) {
    QString text;
    // Needs two whole bytes per step, so a text that runs out before its NUL yields nothing, even
    // if a lone byte remains.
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

// Whether a stored attribute name (UTF-16LE, terminated or not) is "WM/Picture".
bool IsPictureName(QByteArrayView name) {
    QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(name.data()), name.size() / 2);
    // Makes the 20-byte name and the 22-byte one with its terminator compare equal. Letter case
    // still matters.
    while (text.endsWith(QChar(0))) {
        text.chop(1);
    }
    return text == u"WM/Picture";
}

// Descriptors: name length (WORD), name, value type (WORD), value length (WORD), value.
std::optional<CoverPicture> InExtendedContent(QByteArrayView body) {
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
        // The extra 4 bytes cover the value type and value length read right after the name.
        if (body.size() - pos < qsizetype{nameLength} + 4) {
            return std::nullopt;
        }
        const QByteArrayView name = body.sliced(pos, nameLength);
        pos += nameLength;
        const quint16 type = qFromLittleEndian<quint16>(body.data() + pos);
        const quint16 valueLength = qFromLittleEndian<quint16>(body.data() + pos + 2);
        pos += 4;
        if (body.size() - pos < valueLength) {
            return std::nullopt;
        }
        if (type == kByteArrayType && IsPictureName(name)) {
            // The first match settles this object: if it does not decode, later descriptors here
            // are not tried.
            return DecodeWmPicture(body.sliced(pos, valueLength));
        }
        pos += valueLength;
    }
    return std::nullopt;
}

// Records: language index, stream number, name length, data type (WORDs), data length (DWORD),
// name, data.
std::optional<CoverPicture> InMetadataLibrary(QByteArrayView body) {
    if (body.size() < 2) {
        return std::nullopt;
    }
    const quint16 count = qFromLittleEndian<quint16>(body.data());
    qsizetype pos = 2;
    for (quint16 k = 0; k < count; ++k) {
        if (body.size() - pos < 12) {
            return std::nullopt;
        }
        // Offset 4 skips the language index and stream number, so a picture matches whatever
        // language or stream it belongs to.
        const quint16 nameLength = qFromLittleEndian<quint16>(body.data() + pos + 4);
        const quint16 type = qFromLittleEndian<quint16>(body.data() + pos + 6);
        const quint32 dataLength = qFromLittleEndian<quint32>(body.data() + pos + 8);
        pos += 12;
        // Summed in 64 bits, because a data length near 2^32 plus the name length would wrap in 32
        // and pass the test.
        if (quint64(body.size() - pos) < quint64{nameLength} + dataLength) {
            return std::nullopt;
        }
        const QByteArrayView name = body.sliced(pos, nameLength);
        pos += nameLength;
        if (type == kByteArrayType && IsPictureName(name)) {
            return DecodeWmPicture(body.sliced(pos, dataLength));
        }
        pos += dataLength;
    }
    return std::nullopt;
}

std::optional<CoverPicture> InHeaderExtension(QByteArrayView body) {
    if (body.size() < kExtensionPreamble) {
        return std::nullopt;
    }
    // The size follows the 16-byte GUID and the 2-byte WORD. Bytes beyond the size it declares are
    // ignored.
    const quint32 size = qFromLittleEndian<quint32>(body.data() + 18);
    if (size > quint64(body.size() - kExtensionPreamble)) {
        return std::nullopt;
    }
    const std::optional<QList<AsfHeaderObject>> objects =
        SplitAsfObjects(body.sliced(kExtensionPreamble, size));
    if (!objects) {
        return std::nullopt;
    }
    for (const AsfHeaderObject& object : *objects) {
        if (GuidEquals(MetadataLibraryObject(), object.bytes.data())) {
            // A library without a usable picture does not end the search; the next object is
            // tried.
            if (std::optional<CoverPicture> picture = InMetadataLibrary(object.Body())) {
                return picture;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<CoverPicture> DecodeWmPicture(QByteArrayView value) {
    // Five bytes hold the picture type and the DWORD length of the image data.
    if (value.size() < 5) {
        return std::nullopt;
    }
    CoverPicture picture;
    picture.type = static_cast<quint8>(value[0]);
    const quint32 length = qFromLittleEndian<quint32>(value.data() + 1);
    // The two texts move `pos` to the start of the image. With "image/png" and an empty
    // description it goes from 5 to 25 to 27, so the value must hold at least 27 + `length` bytes.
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

std::optional<CoverPicture> FindWmPicture(QByteArrayView header) {
    const std::optional<QList<AsfHeaderObject>> objects = SplitAsfHeader(header);
    if (!objects) {
        return std::nullopt;
    }
    for (const AsfHeaderObject& object : *objects) {
        std::optional<CoverPicture> picture;
        if (object.Is(AsfGuidRow::ExtendedContentDescriptionObject)) {
            picture = InExtendedContent(object.Body());
        } else if (object.Is(AsfGuidRow::HeaderExtensionObject)) {
            picture = InHeaderExtension(object.Body());
        }
        // An object that yields nothing, malformed or not, leaves the later ones to be searched.
        if (picture) {
            return picture;
        }
    }
    return std::nullopt;
}

// The header bytes need to live only for this call, since the picture holds its own copy of the
// image.
std::optional<CoverPicture> ReadWmPicture(const QString& path) {
    return FindWmPicture(ReadAsfHeaderBytes(path));
}

}  // namespace orvane
