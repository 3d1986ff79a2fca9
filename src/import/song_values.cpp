/*
 * Turns the properties of a header that has already been read into the values a song's record
 * stores. Each field asks for the first match among one or more property names, and what stands in
 * for a missing or empty match depends on the field. Numbers arrive as text and are scaled, then
 * rounded or cut to 32 bits. The texts are cleaned of lone surrogates last, so defaults and file
 * names go through it too.
 */
#include "import/song_values.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "asf/asf_meta.h"
#include "asf/property_matches.h"
#include "import/card_naming.h"
#include "platform/leading_number.h"
#include "platform/numbers.h"
#include "platform/random_source.h"
#include "platform/text.h"
#include "settings/default_names.h"

namespace orvane {

namespace {

// A text value: `missing` when no property matches, `empty` when the match is empty.
QString TextOr(const std::optional<QString>& value, const QString& missing, const QString& empty) {
    if (!value) {
        return missing;
    }
    return value->isEmpty() ? empty : *value;
}

double Number(const std::optional<QString>& value) {
    return value ? LeadingNumber(*value) : 0;
}

// Only the last dot counts: /a/b.c.mp3 gives "b.c". A path without a slash is taken whole as the
// name.
QString FileNameWithoutExtension(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

}  // namespace

SongValues ReadSongValues(const ASFMeta& meta, const QString& sourcePath,
                          const DefaultNames& defaults, RandomSource& random) {
    SongValues song;
    const std::optional<QString> title = FirstPropertyMatch(meta, {"songtitle"});
    song.title = title ? *title : FileNameWithoutExtension(sourcePath);
    // Reached by an empty title property, and also by a file named just ".wma". A draw of
    // 0.00123456 gives 12345.6, cut to 12345 and padded to "0012345".
    if (song.title.isEmpty()) {
        song.title = ZeroPad(TruncToInt32(static_cast<double>(random.Next()) * 10000000.0), 7);
    }
    song.artist =
        TextOr(FirstPropertyMatch(meta, {"author", "artist"}), defaults.artist, defaults.artist);
    song.copyright =
        TextOr(FirstPropertyMatch(meta, {"copyright"}), QStringLiteral("Unknown"), QString());
    const std::optional<QString> year = FirstPropertyMatch(meta, {"year", "date"});
    // Adding 0.0 turns a negative zero into the "0" an empty year gives.
    song.releaseDate = year ? QString::number(std::trunc(LeadingNumber(*year)) + 0.0, 'f', 0)
                            : QStringLiteral("Unknown");
    song.genre = TextOr(FirstPropertyMatch(meta, {"genre"}), defaults.genre, defaults.genre);
    song.album = TextOr(FirstPropertyMatch(meta, {"album"}), defaults.album, defaults.album);
    song.trackNo = RoundToInt32(Number(FirstPropertyMatch(meta, {"tracknumber"})));
    song.sampleRate = RoundToInt32(Number(FirstPropertyMatch(meta, {"samplespersecond"})));
    // Multiplied before rounding, so fractions count: 16000.4 bytes give 128003 bits, not 128000.
    song.bitRate =
        RoundToInt32(Number(FirstPropertyMatch(meta, {"averagenumberofbytespersecond"})) * 8);
    // Ten thousand units make a millisecond, and the rest is dropped: 2345678900 gives 234567.
    song.durationMs = TruncToInt32(Number(FirstPropertyMatch(meta, {"calcduration"})) / 10000);
    song.objectSize = RoundToInt32(Number(FirstPropertyMatch(meta, {"filesize"})));
    // The record and the card's folders are both made from these texts.
    for (QString* text : {&song.title, &song.artist, &song.album, &song.genre, &song.copyright}) {
        *text = WithoutLoneSurrogates(*text);
    }
    return song;
}

}  // namespace orvane
