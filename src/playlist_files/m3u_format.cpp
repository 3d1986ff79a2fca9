/*
 * Reads M3U text into entries and writes entries back as extended M3U. The reader goes line by
 * line, gathering what the directives say in a pending entry until a location line completes it.
 * The writer puts the same directives before each location, with line breaks flattened so that one
 * value can't become two lines.
 */
#include <QStringTokenizer>

#include "platform/numbers.h"
#include "playlist_files/playlist_formats.h"
#include "playlist_files/playlist_location.h"

namespace orvane {

namespace {

// The text after `directive` ("#EXTINF:"), when the line begins with it in any letter case.
std::optional<QStringView> After(QStringView line, QStringView directive) {
    if (!line.startsWith(directive, Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    return line.mid(directive.size()).trimmed();
}

// A name or title on one line of its own.
QString OneLine(QString text) {
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

}  // namespace

// Splits at the first " - ": "A - B - C" gives artist "A" and title "B - C". Without a separator,
// or with one at the very start, the whole text is the title and the artist keeps its earlier
// value, such as one from #EXTART.
void SetArtistAndTitle(PlaylistFileEntry& entry, QStringView shown) {
    const qsizetype dash = shown.indexOf(u" - ");
    if (dash > 0) {
        entry.artist = shown.left(dash).trimmed().toString();
        entry.title = shown.mid(dash + 3).trimmed().toString();
    } else {
        entry.title = shown.trimmed().toString();
    }
}

PlaylistFile ParseM3u(const QString& text, const QString& folder, const FileExists& exists) {
    PlaylistFile file;
    // What the lines before an entry said of it.
    PlaylistFileEntry next;
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        // Also takes off the "\r" that a file with Windows line ends leaves after the split.
        line = line.trimmed();
        if (line.isEmpty()) {
            continue;
        }
        if (!line.startsWith(u'#')) {
            next.location = line.toString();
            next.path = LocalPathOfEntry(next.location, folder, exists);
            file.entries.append(std::move(next));
            // A fresh entry, so that a location without directives doesn't inherit the tags of the
            // one before it.
            next = {};
        } else if (const auto info = After(line, u"#EXTINF:")) {
            // "#EXTINF:seconds[ attributes],Artist - Title"
            const qsizetype comma = info->indexOf(u',');
            // Without a comma there is no title text, and an empty view clears the title.
            SetArtistAndTitle(next, comma < 0 ? QStringView() : info->mid(comma + 1));
        } else if (const auto name = After(line, u"#PLAYLIST:")) {
            file.name = name->toString();
        } else if (const auto artist = After(line, u"#EXTART:")) {
            next.artist = artist->toString();
        } else if (const auto album = After(line, u"#EXTALB:")) {
            next.album = album->toString();
        }
    }
    return file;
}

QByteArray WriteM3u8(const QString& name, const QList<M3uEntry>& entries) {
    QString text = QStringLiteral("#EXTM3U\n");
    if (!name.isEmpty()) {
        text += QStringLiteral("#PLAYLIST:") + OneLine(name) + u'\n';
    }
    for (const M3uEntry& entry : entries) {
        // Every negative duration is written as -1, while 0 stays 0. Dividing by 1000.0 keeps the
        // fraction for the rounding: 245300 ms is 245.3, written as 245.
        const qint64 seconds = entry.durationMs < 0
                                   ? -1
                                   : static_cast<qint64>(RoundHalfEven(entry.durationMs / 1000.0));
        const QString shown = entry.artist.isEmpty()
                                  ? entry.title
                                  : entry.artist + QStringLiteral(" - ") + entry.title;
        text +=
            QStringLiteral("#EXTINF:") + QString::number(seconds) + u',' + OneLine(shown) + u'\n';
        // A line that begins with "#" is a comment to every reader.
        text += (entry.location.startsWith(u'#') ? QStringLiteral("./") : QString()) +
                OneLine(entry.location) + u'\n';
    }
    return text.toUtf8();
}

}  // namespace orvane
