/*
 * Picks a playlist's format from its file name and its parser from that format, settling the text
 * encoding on the way. Bytes that don't decode as Unicode are parsed once per legacy decoding, and
 * the result whose entries name the most existing files wins.
 */
#include "playlist_files/playlist_file.h"

#include "platform/text.h"
#include "playlist_files/playlist_formats.h"
#include "playlist_files/playlist_text.h"

namespace orvane {

namespace {

qsizetype ExistingFiles(const PlaylistFile& file, const FileExists& exists) {
    qsizetype count = 0;
    for (const PlaylistFileEntry& entry : file.entries) {
        count += !entry.path.isEmpty() && exists(entry.path);
    }
    return count;
}

}  // namespace

std::optional<PlaylistFormat> PlaylistFormatOf(const QString& path) {
    const QString suffix = path.mid(path.lastIndexOf(u'.') + 1).toLower();
    if (suffix == u"m3u") {
        return PlaylistFormat::M3u;
    }
    if (suffix == u"m3u8") {
        return PlaylistFormat::M3u8;
    }
    if (suffix == u"pls") {
        return PlaylistFormat::Pls;
    }
    if (suffix == u"xspf") {
        return PlaylistFormat::Xspf;
    }
    return std::nullopt;
}

PlaylistFile ReadPlaylistFile(const QByteArray& bytes, const QString& path, PlaylistFormat format,
                              const FileExists& exists) {
    const QString folder = ParentFolder(path);
    // XSPF goes to its parser as raw bytes, before any decoding, since an XML file can declare its
    // own encoding.
    if (format == PlaylistFormat::Xspf) {
        return ParseXspf(bytes, folder);
    }
    const auto parse = format == PlaylistFormat::Pls ? ParsePls : ParseM3u;
    if (const std::optional<QString> text = DecodeUnicodeText(bytes)) {
        return parse(*text, folder, exists);
    }
    std::optional<PlaylistFile> best;
    // Starts below zero so that the first decoding is kept even when none of its files exist.
    qsizetype bestFound = -1;
    for (const QString& text : DecodeLegacyText(bytes)) {
        PlaylistFile file = parse(text, folder, exists);
        const qsizetype found = ExistingFiles(file, exists);
        // Strictly greater, so a tie keeps the earlier decoding: with counts 3, 3 the first stays.
        if (found > bestFound) {
            best = std::move(file);
            bestFound = found;
        }
    }
    // Latin-1 gives every byte a character, so there is text to parse even when no legacy decoding
    // was offered.
    return best ? *best : parse(QString::fromLatin1(bytes), folder, exists);
}

}  // namespace orvane
