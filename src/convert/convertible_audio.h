#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// The extensions of the audio files taken for conversion beside WMA, lower case with their
// dot: .mp3 .m4a .aac .flac .ogg .oga .opus .wav.
const QStringList& ConvertibleAudioExtensions();

// Whether `path` ends in one of them, in any letter case. (A .wma file the phone cannot play
// converts as well; the WMA extension test stays the import's own.)
bool HasConvertibleAudioExtension(const QString& path);

}  // namespace orvane
