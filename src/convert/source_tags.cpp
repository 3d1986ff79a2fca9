/*
 * Collects the tags of an opened source into one AudioTags. Each text comes from one lookup, which
 * gives an empty string when no place holds a value. The year and track number are then cut out of
 * their texts, and the cover is looked for among the streams if asked for.
 */
#include "convert/source_tags.h"

#include <initializer_list>
#include <limits>

#include "convert/cover_picture.h"
#include "convert/ffmpeg_support.h"
#include "platform/leading_number.h"

namespace orvane {

namespace {

// The first four digits in a row ("2009-05-01", "01.05.2009"); empty without them.
QString YearOf(const QString& date) {
    int run = 0;
    for (qsizetype i = 0; i < date.size(); ++i) {
        // Any other character starts the count again: in "01.05.2009" the run reaches 4 at i = 9,
        // which gives mid(6, 4), "2009".
        run = date[i] >= u'0' && date[i] <= u'9' ? run + 1 : 0;
        if (run == 4) {
            return date.mid(i - 3, 4);
        }
    }
    return {};
}

quint32 TrackNumberOf(const QString& text) {
    const double number = LeadingNumber(text);
    // Written as a negation so that NaN fails too; the upper bound keeps the cast below defined.
    if (!(number >= 1 && number <= std::numeric_limits<quint32>::max())) {
        return 0;
    }
    return static_cast<quint32>(number);
}

}  // namespace

AudioTags ReadSourceTags(const AVFormatContext& source, int audioStream, CoverRead cover) {
    const AVDictionary* places[] = {source.metadata, source.streams[audioStream]->metadata};
    // The first non-empty value under one of `keys` (letter case ignored).
    const auto tag = [&](std::initializer_list<const char*> keys) {
        // The place outranks the key: the last name in the container's metadata wins over the
        // first name in the stream's.
        for (const AVDictionary* place : places) {
            for (const char* key : keys) {
                if (const AVDictionaryEntry* entry = av_dict_get(place, key, nullptr, 0)) {
                    const QString value = QString::fromUtf8(entry->value).trimmed();
                    if (!value.isEmpty()) {
                        return value;
                    }
                }
            }
        }
        return QString();
    };
    AudioTags tags;
    tags.title = tag({"title"});
    tags.artist = tag({"artist", "author"});
    tags.album = tag({"album"});
    tags.albumArtist = tag({"album_artist", "albumartist", "album artist"});
    tags.genre = tag({"genre"});
    tags.year = YearOf(tag({"date", "year", "WM/Year"}));
    tags.trackNumber = TrackNumberOf(tag({"track", "WM/TrackNumber"}));
    tags.copyright = tag({"copyright"});
    // The loop goes on past a picture stream that gave no cover.
    for (unsigned i = 0; cover == CoverRead::Yes && i < source.nb_streams && !tags.picture; ++i) {
        const AVStream& stream = *source.streams[i];
        if (stream.disposition & AV_DISPOSITION_ATTACHED_PIC) {
            tags.picture = CoverFromAttachedPicture(stream);
        }
    }
    return tags;
}

}  // namespace orvane
