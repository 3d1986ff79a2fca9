/*
 * Reads an XSPF playlist in one forward pass over its XML. The stack of open element names tells
 * where the reader stands, so an element counts only at its proper depth, and a track is collected
 * in `track` until its end tag moves it to the result.
 */
#include <QXmlStreamReader>
#include <optional>

#include "platform/error.h"
#include "playlist_files/playlist_files_texts.h"
#include "playlist_files/playlist_formats.h"
#include "playlist_files/playlist_location.h"

namespace orvane {

PlaylistFile ParseXspf(const QByteArray& bytes, const QString& folder) {
    PlaylistFile file;
    QXmlStreamReader xml(bytes);
    // The names of the open elements, outermost first: <playlist><trackList><track>...
    QStringList open;
    std::optional<PlaylistFileEntry> track;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // The ending element is still on the stack, so a depth of 3 is the track itself, not
            // one of its children.
            if (open.size() == 3 && track) {
                file.entries.append(std::move(*track));
                track.reset();
            }
            open.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        const QString name = xml.name().toString();
        open.append(name);
        // Comparing the whole stack keeps a track's own title, at depth 4, from naming the
        // playlist.
        if (open == QStringList{QStringLiteral("playlist"), QStringLiteral("title")}) {
            file.name = xml.readElementText().trimmed();
            // readElementText has already consumed the end tag, so the loop will not see it and
            // the name must be popped here.
            open.removeLast();
        } else if (open.size() == 3 && open[1] == u"trackList" && name == u"track") {
            track.emplace();
        } else if (open.size() == 4 && track &&
                   (name == u"location" || name == u"title" || name == u"creator" ||
                    name == u"album")) {
            const QString value = xml.readElementText().trimmed();
            // Popped by hand for the same reason as the playlist's title.
            open.removeLast();
            if (name == u"title") {
                track->title = value;
            } else if (name == u"creator") {
                track->artist = value;
            } else if (name == u"album") {
                track->album = value;
            } else if (track->path.isEmpty()) {
                // A track may give several locations; the first that is a local file counts.
                track->location = value;
                // While no location gives a path, each later one replaces the last.
                track->path = LocalPathOfUri(value, folder);
            }
        }
    }
    // An error ends the loop too, so it must be told apart from the normal end; the tracks read so
    // far are discarded.
    if (xml.hasError()) {
        throw Error(texts::kPlaylistNotXml.arg(xml.lineNumber()).arg(xml.errorString()));
    }
    return file;
}

}  // namespace orvane
