#include "import/song_values.h"

#include <QStringView>
#include <cmath>
#include <optional>
#include <string_view>

#include "asf/asf_meta.h"
#include "import/card_naming.h"
#include "platform/leading_number.h"
#include "platform/numbers.h"
#include "platform/random_source.h"
#include "platform/text.h"
#include "settings/default_names.h"

namespace orvane {

namespace {

// Whether `name` contains the ASCII `lowerTemplate` with letter case ignored as
// QString::contains ignores it (each character's simple case folding): the templates are
// ASCII, so no surrogate can match. Written out because a dozen are looked for in every
// header of an import.
bool ContainsIgnoringCase(QStringView name, std::string_view lowerTemplate) {
    const auto folded = [](char16_t c) -> char16_t {
        if (c < 0x80) {
            return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
        }
        return QChar::isSurrogate(c) ? c : static_cast<char16_t>(QChar::toCaseFolded(c));
    };
    const qsizetype length = static_cast<qsizetype>(lowerTemplate.size());
    for (qsizetype start = 0; start + length <= name.size(); ++start) {
        qsizetype i = 0;
        while (i < length && folded(name[start + i].unicode()) == lowerTemplate[i]) {
            ++i;
        }
        if (i == length) {
            return true;
        }
    }
    return false;
}

// The properties whose names contain `lowerTemplate`, as RetvParamsByName finds them: how
// many, and the first one's value.
struct Matches {
    int count = 0;
    QString first;
};
Matches FindMatches(const ASFMeta& meta, std::string_view lowerTemplate) {
    Matches matches;
    for (const AsfProperty& property : meta.properties()) {
        if (ContainsIgnoringCase(property.name, lowerTemplate) && matches.count++ == 0) {
            matches.first = property.value;
        }
    }
    return matches;
}

// The value of the first property whose name contains one of `templates` (given in lower
// case), trying them in order; nothing when none matches.
std::optional<QString> FirstMatch(const ASFMeta& meta,
                                  std::initializer_list<std::string_view> templates) {
    for (const std::string_view lowerTemplate : templates) {
        for (const AsfProperty& property : meta.properties()) {
            if (ContainsIgnoringCase(property.name, lowerTemplate)) {
                return property.value;
            }
        }
    }
    return std::nullopt;
}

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

QString FileNameWithoutExtension(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

}  // namespace

bool IsAcceptedAudio(const ASFMeta& meta) {
    if (meta.fstate != 1) {
        return false;
    }
    const Matches streams = FindMatches(meta, "streamtype");
    if (streams.count != 1 || streams.first != QStringLiteral("Audio")) {
        return false;
    }
    return Number(FirstMatch(meta, {"formattag"})) == 353;
}

SongValues ReadSongValues(const ASFMeta& meta, const QString& sourcePath,
                          const DefaultNames& defaults, RandomSource& random) {
    SongValues song;
    const std::optional<QString> title = FirstMatch(meta, {"songtitle"});
    song.title = title ? *title : FileNameWithoutExtension(sourcePath);
    if (song.title.isEmpty()) {
        song.title = ZeroPad(TruncToInt32(static_cast<double>(random.Next()) * 10000000.0), 7);
    }
    song.artist = TextOr(FirstMatch(meta, {"author", "artist"}), defaults.artist, defaults.artist);
    song.copyright = TextOr(FirstMatch(meta, {"copyright"}), QStringLiteral("Unknown"), QString());
    const std::optional<QString> year = FirstMatch(meta, {"year", "date"});
    // Adding 0.0 turns a negative zero into the "0" an empty year gives.
    song.releaseDate = year ? QString::number(std::trunc(LeadingNumber(*year)) + 0.0, 'f', 0)
                            : QStringLiteral("Unknown");
    song.genre = TextOr(FirstMatch(meta, {"genre"}), defaults.genre, defaults.genre);
    song.album = TextOr(FirstMatch(meta, {"album"}), defaults.album, defaults.album);
    song.trackNo = RoundToInt32(Number(FirstMatch(meta, {"tracknumber"})));
    song.sampleRate = RoundToInt32(Number(FirstMatch(meta, {"samplespersecond"})));
    song.bitRate = RoundToInt32(Number(FirstMatch(meta, {"averagenumberofbytespersecond"})) * 8);
    song.durationMs = TruncToInt32(Number(FirstMatch(meta, {"calcduration"})) / 10000);
    song.objectSize = RoundToInt32(Number(FirstMatch(meta, {"filesize"})));
    // The record and the card's folders are both made from these texts.
    for (QString* text : {&song.title, &song.artist, &song.album, &song.genre, &song.copyright}) {
        *text = WithoutLoneSurrogates(*text);
    }
    return song;
}

}  // namespace orvane
