#include "convert/asf_header_tags.h"

#include <QList>
#include <QtEndian>

#include "asf/asf_header_objects.h"
#include "convert/little_endian_bytes.h"
#include "convert/wm_picture.h"

namespace orvane {

namespace {

// Code units of a text that fits its byte length with the terminator: a WORD in the Extended
// Content Description Object, and half that in the Content Description Object, whose lengths
// readers (ours too) take as signed.
constexpr qsizetype kLongestAttributeText = (kLargestAsfAttribute - 2) / 2;
constexpr qsizetype kLongestDescriptionText = (0x7FFF - 2) / 2;

constexpr qsizetype kFileSizeOffset = kAsfObjectPreamble + 16;  // after the file id GUID

QByteArray Object(AsfGuidRow row, const QByteArray& body) {
    QByteArray object;
    const Guid& guid = AsfGuid(row);
    object.append(reinterpret_cast<const char*>(guid.data()), guid.size());
    AppendLittleEndian<quint64>(object, kAsfObjectPreamble + body.size());
    return object + body;
}

QByteArray Utf16z(const QString& text, qsizetype longest = kLongestAttributeText) {
    QByteArray bytes;
    AppendUtf16z(bytes, QStringView(text).left(longest));
    return bytes;
}

QByteArray ContentDescription(const AudioTags& tags) {
    // Title, author, copyright, description, rating; an absent text has length 0.
    const QString* texts[] = {&tags.title, &tags.artist, &tags.copyright};
    QByteArray lengths;
    QByteArray strings;
    for (const QString* text : texts) {
        const QByteArray bytes =
            text->isEmpty() ? QByteArray() : Utf16z(*text, kLongestDescriptionText);
        AppendLittleEndian<quint16>(lengths, static_cast<quint16>(bytes.size()));
        strings += bytes;
    }
    AppendLittleEndian<quint16>(lengths, 0);
    AppendLittleEndian<quint16>(lengths, 0);
    return Object(AsfGuidRow::ContentDescriptionObject, lengths + strings);
}

struct Descriptor {
    QString name;
    quint16 type;
    QByteArray value;
};

QList<Descriptor> Descriptors(const AudioTags& tags) {
    QList<Descriptor> descriptors;
    const auto text = [&](const char* name, const QString& value) {
        descriptors.append({QString::fromLatin1(name), 0, Utf16z(value)});
    };
    // The reader takes the first attribute whose name holds "Album" for the album: without a
    // title of its own, the album artist would become the album. An empty title reads as the
    // default album instead.
    if (!tags.album.isEmpty() || !tags.albumArtist.isEmpty()) {
        text("WM/AlbumTitle", tags.album);
    }
    if (!tags.albumArtist.isEmpty()) {
        text("WM/AlbumArtist", tags.albumArtist);
    }
    if (!tags.genre.isEmpty()) {
        text("WM/Genre", tags.genre);
    }
    if (!tags.year.isEmpty()) {
        text("WM/Year", tags.year);
    }
    if (tags.trackNumber > 0) {
        QByteArray number;
        AppendLittleEndian<quint32>(number, tags.trackNumber);
        descriptors.append({QStringLiteral("WM/TrackNumber"), 3, number});
    }
    if (tags.picture) {
        QByteArray picture = EncodeWmPicture(*tags.picture);
        if (picture.size() <= kLargestAsfAttribute) {
            descriptors.append({QStringLiteral("WM/Picture"), 1, std::move(picture)});
        }
    }
    return descriptors;
}

QByteArray ExtendedContentDescription(const QList<Descriptor>& descriptors) {
    QByteArray body;
    AppendLittleEndian<quint16>(body, static_cast<quint16>(descriptors.size()));
    for (const Descriptor& descriptor : descriptors) {
        const QByteArray name = Utf16z(descriptor.name);
        AppendLittleEndian<quint16>(body, static_cast<quint16>(name.size()));
        body += name;
        AppendLittleEndian<quint16>(body, descriptor.type);
        AppendLittleEndian<quint16>(body, static_cast<quint16>(descriptor.value.size()));
        body += descriptor.value;
    }
    return Object(AsfGuidRow::ExtendedContentDescriptionObject, body);
}

}  // namespace

std::optional<QByteArray> WithAsfTags(QByteArrayView header, const AudioTags& tags) {
    const std::optional<QList<AsfHeaderObject>> objects = SplitAsfHeader(header);
    if (!objects) {
        return std::nullopt;
    }
    QByteArray tagObjects;
    quint32 tagObjectCount = 0;
    if (!tags.title.isEmpty() || !tags.artist.isEmpty() || !tags.copyright.isEmpty()) {
        tagObjects += ContentDescription(tags);
        ++tagObjectCount;
    }
    if (const QList<Descriptor> descriptors = Descriptors(tags); !descriptors.isEmpty()) {
        tagObjects += ExtendedContentDescription(descriptors);
        ++tagObjectCount;
    }

    QByteArray body;
    quint32 count = tagObjectCount;
    qsizetype fileProperties = -1;
    for (const AsfHeaderObject& object : *objects) {
        if (object.Is(AsfGuidRow::ContentDescriptionObject) ||
            object.Is(AsfGuidRow::ExtendedContentDescriptionObject)) {
            continue;
        }
        if (object.Is(AsfGuidRow::FilePropertiesObject) && fileProperties < 0 &&
            object.bytes.size() >= kFileSizeOffset + 8) {
            fileProperties = body.size();
        }
        body += object.bytes.toByteArray();
        ++count;
    }
    if (fileProperties < 0) {
        return std::nullopt;
    }
    // After the streams: FFmpeg, for one, numbers the picture a WM/Picture stands for as a
    // stream of its own, and the audio stays the first that way.
    body += tagObjects;

    const qint64 oldSize = *AsfHeaderSize(header);
    const qint64 newSize = kAsfHeaderPreamble + body.size();
    char* fileSize = body.data() + fileProperties + kFileSizeOffset;
    qToLittleEndian<quint64>(qFromLittleEndian<quint64>(fileSize) + (newSize - oldSize), fileSize);

    QByteArray rebuilt = header.first(16).toByteArray();
    AppendLittleEndian<quint64>(rebuilt, static_cast<quint64>(newSize));
    AppendLittleEndian<quint32>(rebuilt, count);
    rebuilt += header.sliced(28, 2).toByteArray();
    rebuilt += body;
    rebuilt += header.sliced(oldSize).toByteArray();
    return rebuilt;
}

}  // namespace orvane
