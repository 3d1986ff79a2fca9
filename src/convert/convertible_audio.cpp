/*
 * Decides by file name alone, without opening the file, whether audio is of a kind to convert.
 */
#include "convert/convertible_audio.h"

namespace orvane {

const QStringList& ConvertibleAudioExtensions() {
    static const QStringList extensions = {
        QStringLiteral(".mp3"),  QStringLiteral(".m4a"), QStringLiteral(".aac"),
        QStringLiteral(".flac"), QStringLiteral(".ogg"), QStringLiteral(".oga"),
        QStringLiteral(".opus"), QStringLiteral(".wav"),
    };
    return extensions;
}

bool HasConvertibleAudioExtension(const QString& path) {
    const QStringList& extensions = ConvertibleAudioExtensions();
    return std::any_of(extensions.begin(), extensions.end(), [&](const QString& extension) {
        // The dot is part of the comparison: "Song.MP3" matches ".mp3", but "songmp3" does not.
        return path.endsWith(extension, Qt::CaseInsensitive);
    });
}

}  // namespace orvane
