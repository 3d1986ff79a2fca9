/*
 * Rewrites the tags in an ASF header object by object: SplitAsfHeader takes it apart, the two
 * description objects are encoded anew, the others are copied, and RebuildAsfHeader joins the
 * result. The helpers for the description objects give one of three answers: nothing for a body
 * that cannot be read, which ends the whole rewrite, an empty array when no content is left, which
 * drops the object, or the new object's bytes.
 */
#include "asf/asf_song_tags.h"

#include "asf/asf_header_objects.h"
#include "asf/asf_header_writing.h"

namespace orvane {

namespace {

// The attributes WithSongTags writes or takes out; WM/Track is the older, counted from 0.
bool IsSongAttribute(const QString& name) {
    // Whole names are compared, so WM/Track does not cover WM/TrackNumber and both must be listed.
    // A name missing here would leave the file's old attribute standing beside the new one.
    static const QString kNames[] = {
        QStringLiteral("WM/AlbumTitle"),  QStringLiteral("WM/AlbumArtist"),
        QStringLiteral("WM/Genre"),       QStringLiteral("WM/Year"),
        QStringLiteral("WM/TrackNumber"), QStringLiteral("WM/Track")};
    for (const QString& songName : kNames) {
        if (name.compare(songName, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// Replaces two fields of the texts just read and leaves the rest as they were. An empty title or
// artist clears the old one.
std::optional<QByteArray> TaggedContentDescription(const AsfHeaderObject& object,
                                                   const AsfSongTags& tags) {
    std::optional<AsfContentTexts> texts = ReadContentTexts(object.Body());
    if (!texts) {
        return std::nullopt;
    }
    texts->title = tags.title;
    texts->author = tags.artist;
    return texts->IsEmpty() ? QByteArray() : ContentDescriptionBytes(*texts);
}

// Puts the new attributes ahead of the kept ones, since readers take the first match. With only a
// genre of "Rock" in `tags`, the attributes WM/Year, Foo, WM/Genre become WM/Genre "Rock", Foo:
// the old year goes although no new one replaces it.
std::optional<QByteArray> TaggedExtendedDescription(const AsfHeaderObject& object,
                                                    const AsfSongTags& tags) {
    const std::optional<QList<AsfAttribute>> attributes = ReadAttributes(object.Body());
    if (!attributes) {
        return std::nullopt;
    }
    QList<AsfAttribute> tagged = SongAttributes(tags);
    for (const AsfAttribute& attribute : *attributes) {
        if (!IsSongAttribute(attribute.name)) {
            tagged.append(attribute);
        }
    }
    return tagged.isEmpty() ? QByteArray() : ExtendedContentDescriptionBytes(tagged);
}

}  // namespace

QList<AsfAttribute> SongAttributes(const AsfSongTags& tags) {
    QList<AsfAttribute> attributes;
    // Readers take the first attribute whose name holds "Album" for the album: without a
    // title of its own, the album artist would become the album. An empty title reads as the
    // default album instead.
    if (!tags.album.isEmpty() || !tags.albumArtist.isEmpty()) {
        attributes.append(AsfAttribute::Text(QStringLiteral("WM/AlbumTitle"), tags.album));
    }
    if (!tags.albumArtist.isEmpty()) {
        attributes.append(AsfAttribute::Text(QStringLiteral("WM/AlbumArtist"), tags.albumArtist));
    }
    if (!tags.genre.isEmpty()) {
        attributes.append(AsfAttribute::Text(QStringLiteral("WM/Genre"), tags.genre));
    }
    if (!tags.year.isEmpty()) {
        attributes.append(AsfAttribute::Text(QStringLiteral("WM/Year"), tags.year));
    }
    if (tags.trackNumber > 0) {
        attributes.append(AsfAttribute::Dword(QStringLiteral("WM/TrackNumber"), tags.trackNumber));
    }
    return attributes;
}

std::optional<QByteArray> WithSongTags(QByteArrayView file, const AsfSongTags& tags) {
    const std::optional<QList<AsfHeaderObject>> objects = SplitAsfHeader(file);
    if (!objects) {
        return std::nullopt;
    }
    // Each description object as the file has it (empty for none), so that a missing one is
    // tagged the same way.
    static const QByteArray kNoDescription =
        AsfObjectBytes(AsfGuidRow::ContentDescriptionObject, QByteArray(10, '\0'));
    static const QByteArray kNoAttributes =
        AsfObjectBytes(AsfGuidRow::ExtendedContentDescriptionObject, QByteArray(2, '\0'));
    bool hasDescription = false;
    bool hasAttributes = false;
    QList<QByteArray> rebuilt;
    // Returns whether the object could be read, not whether it was appended: an empty array is
    // left out of the header yet counts as success.
    const auto add = [&](const std::optional<QByteArray>& object) {
        if (object && !object->isEmpty()) {
            rebuilt.append(*object);
        }
        return object.has_value();
    };
    for (const AsfHeaderObject& object : *objects) {
        bool read = true;
        if (object.Is(AsfGuidRow::ContentDescriptionObject)) {
            hasDescription = true;
            read = add(TaggedContentDescription(object, tags));
        } else if (object.Is(AsfGuidRow::ExtendedContentDescriptionObject)) {
            hasAttributes = true;
            read = add(TaggedExtendedDescription(object, tags));
        } else {
            rebuilt.append(object.bytes.toByteArray());
        }
        if (!read) {
            return std::nullopt;
        }
    }
    // When the tags have nothing for a missing object, its tagged form is empty and `add` leaves
    // it out, so no hollow object enters the header.
    if (!hasDescription) {
        add(TaggedContentDescription({kNoDescription}, tags));
    }
    if (!hasAttributes) {
        add(TaggedExtendedDescription({kNoAttributes}, tags));
    }
    return RebuildAsfHeader(file, rebuilt);
}

}  // namespace orvane
