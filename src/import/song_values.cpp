#include "import/song_values.h"

#include <QStringList>
#include <cmath>
#include <optional>

#include "asf/asf_meta.h"
#include "import/card_naming.h"
#include "platform/leading_number.h"
#include "platform/numbers.h"
#include "platform/random_source.h"
#include "platform/text.h"
#include "settings/default_names.h"

namespace orvane {

namespace {

// The value of the first property whose name contains one of `templates` (letter case
// ignored, as RetvParamsByName matches), trying them in order; nothing when none matches.
// Looked for without gathering every match: each header is read for a dozen values.
std::optional<QString> FirstMatch(const ASFMeta& meta,
                                  std::initializer_list<const char*> templates) {
    for (const char* name : templates) {
        const QLatin1StringView wanted(name);
        for (const AsfProperty& property : meta.properties()) {
            if (property.name.contains(wanted, Qt::CaseInsensitive)) {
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
    QStringList prms;
    if (meta.RetvParamsByName(QStringLiteral("StreamType"), prms) != 1 ||
        prms[1] != QStringLiteral("Audio")) {
        return false;
    }
    return Number(FirstMatch(meta, {"FormatTag"})) == 353;
}

SongValues ReadSongValues(const ASFMeta& meta, const QString& sourcePath,
                          const DefaultNames& defaults, RandomSource& random) {
    SongValues song;
    const std::optional<QString> title = FirstMatch(meta, {"SongTitle"});
    song.title = title ? *title : FileNameWithoutExtension(sourcePath);
    if (song.title.isEmpty()) {
        song.title = ZeroPad(TruncToInt32(static_cast<double>(random.Next()) * 10000000.0), 7);
    }
    song.artist = TextOr(FirstMatch(meta, {"Author", "Artist"}), defaults.artist, defaults.artist);
    song.copyright = TextOr(FirstMatch(meta, {"Copyright"}), QStringLiteral("Unknown"), QString());
    const std::optional<QString> year = FirstMatch(meta, {"Year", "Date"});
    // Adding 0.0 turns a negative zero into the "0" an empty year gives.
    song.releaseDate = year ? QString::number(std::trunc(LeadingNumber(*year)) + 0.0, 'f', 0)
                            : QStringLiteral("Unknown");
    song.genre = TextOr(FirstMatch(meta, {"Genre"}), defaults.genre, defaults.genre);
    song.album = TextOr(FirstMatch(meta, {"Album"}), defaults.album, defaults.album);
    song.trackNo = RoundToInt32(Number(FirstMatch(meta, {"TrackNumber"})));
    song.sampleRate = RoundToInt32(Number(FirstMatch(meta, {"SamplesPerSecond"})));
    song.bitRate = RoundToInt32(Number(FirstMatch(meta, {"AverageNumberOfBytesPerSecond"})) * 8);
    song.durationMs = TruncToInt32(Number(FirstMatch(meta, {"CalcDuration"})) / 10000);
    song.objectSize = RoundToInt32(Number(FirstMatch(meta, {"FileSize"})));
    // The record and the card's folders are both made from these texts.
    for (QString* text : {&song.title, &song.artist, &song.album, &song.genre, &song.copyright}) {
        *text = WithoutLoneSurrogates(*text);
    }
    return song;
}

}  // namespace orvane
