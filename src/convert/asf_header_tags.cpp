/*
 * Swaps the tag objects in an ASF header for new ones. The header is split into its objects, the
 * two description objects are left out, and the rest keep their order in a list to which the new
 * objects are added. The header is then put together from that list, and a header that cannot be
 * split ends the work before anything is built.
 */
#include "convert/asf_header_tags.h"

#include <QList>

#include "asf/asf_header_objects.h"
#include "asf/asf_header_writing.h"
#include "asf/asf_song_tags.h"
#include "convert/wm_picture.h"

namespace orvane {

namespace {

QList<AsfAttribute> Attributes(const AudioTags& tags) {
    QList<AsfAttribute> attributes = SongAttributes(tags);
    if (tags.picture) {
        QByteArray picture = EncodeWmPicture(*tags.picture);
        // A value of exactly the limit still goes in. A larger one is dropped whole, since a cut
        // image would be damaged.
        if (picture.size() <= kLargestAsfAttribute) {
            attributes.append({QStringLiteral("WM/Picture"), 1, std::move(picture)});
        }
    }
    return attributes;
}

}  // namespace

std::optional<QByteArray> WithAsfTags(QByteArrayView header, const AudioTags& tags) {
    const std::optional<QList<AsfHeaderObject>> objects = SplitAsfHeader(header);
    if (!objects) {
        return std::nullopt;
    }
    QList<QByteArray> kept;
    for (const AsfHeaderObject& object : *objects) {
        if (!object.Is(AsfGuidRow::ContentDescriptionObject) &&
            !object.Is(AsfGuidRow::ExtendedContentDescriptionObject)) {
            kept.append(object.bytes.toByteArray());
        }
    }
    // After the streams: FFmpeg, for one, numbers the picture a WM/Picture stands for as a
    // stream of its own, and the audio stays the first that way.
    AsfContentTexts texts;
    texts.title = tags.title;
    texts.author = tags.artist;
    texts.copyright = tags.copyright;
    // With no text to hold, no object is written, so the old one is simply gone.
    if (!texts.IsEmpty()) {
        kept.append(ContentDescriptionBytes(texts));
    }
    if (const QList<AsfAttribute> attributes = Attributes(tags); !attributes.isEmpty()) {
        kept.append(ExtendedContentDescriptionBytes(attributes));
    }
    return RebuildAsfHeader(header, kept);
}

}  // namespace orvane
