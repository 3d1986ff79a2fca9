#pragma once

#include <QString>

namespace orvane {

class ASFMeta;
class RandomSource;
struct DefaultNames;

// What the library stores of one imported song, as read from its header.
struct SongValues {
    QString title;
    QString artist;
    QString album;
    QString genre;
    QString releaseDate;
    QString copyright;
    qint32 trackNo = 0;
    qint32 bitRate = 0;     // bits per second
    qint32 sampleRate = 0;  // samples per second
    qint32 durationMs = 0;
    qint32 objectSize = 0;  // bytes
};

// The song's values from the last header `meta` read, with the defaults standing in for a
// missing artist, album or genre, the file name for a missing title, and seven random digits
// for an empty one. A surrogate without its other half becomes U+FFFD. Throws RangeError when
// a number does not fit its 32-bit field.
SongValues ReadSongValues(const ASFMeta& meta, const QString& sourcePath,
                          const DefaultNames& defaults, RandomSource& random);

}  // namespace orvane
