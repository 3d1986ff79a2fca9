/*
 * Reads a track's gain from its tags, trying the container's metadata before the audio stream's; a
 * tag without a leading number does not end the search.
 */
#include "convert/replay_gain.h"

#include <QRegularExpression>
#include <QString>

#include "convert/ffmpeg_support.h"

namespace orvane {

std::optional<double> ReadTrackGainDb(const AVFormatContext& source, int audioStream) {
    // Whatever follows the number is ignored: "-6.48 dB" gives -6.48, and "-6,48 dB" gives -6.
    static const QRegularExpression kDecibels(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    for (const AVDictionary* place : {source.metadata, source.streams[audioStream]->metadata}) {
        if (const AVDictionaryEntry* entry =
                av_dict_get(place, "REPLAYGAIN_TRACK_GAIN", nullptr, 0)) {
            const QRegularExpressionMatch number = kDecibels.match(QString::fromUtf8(entry->value));
            if (number.hasMatch()) {
                return number.captured(1).toDouble();
            }
        }
    }
    return std::nullopt;
}

}  // namespace orvane
