/*
 * Reads a PLS playlist line by line, gathering what belongs to one entry under its number. Only
 * after the last line are the entries copied out, so a title may stand before or after its file.
 */
#include <QMap>
#include <QRegularExpression>
#include <QStringTokenizer>

#include "playlist_files/playlist_formats.h"
#include "playlist_files/playlist_location.h"

namespace orvane {

PlaylistFile ParsePls(const QString& text, const QString& folder, const FileExists& exists) {
    // "File3=...", "Title3=...": the entries come in the order of their numbers, wherever
    // their lines stand.
    static const QRegularExpression key(QStringLiteral("^(file|title)(\\d+)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    // QMap iterates in ascending key order: File10 followed by File2 comes out as 2, then 10, and
    // gaps in the numbers do no harm.
    QMap<qint64, PlaylistFileEntry> numbered;
    PlaylistFile file;
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        line = line.trimmed();
        const qsizetype equals = line.indexOf(u'=');
        // Skips lines without "=", such as "[playlist]", and lines with nothing before it.
        if (equals <= 0) {
            continue;
        }
        const QStringView name = line.left(equals).trimmed();
        // Rhythmbox names its playlists so; PLS itself has no name.
        if (name.compare(u"X-GNOME-Title", Qt::CaseInsensitive) == 0) {
            file.name = line.mid(equals + 1).trimmed().toString();
            continue;
        }
        const QRegularExpressionMatch match = key.match(name.toString());
        // Other keys, such as "NumberOfEntries" or "Length1", end here.
        if (!match.hasMatch()) {
            continue;
        }
        // The first key with a number creates its entry; later ones with that number fill the same
        // entry.
        PlaylistFileEntry& entry = numbered[match.capturedView(2).toLongLong()];
        const QStringView value = line.mid(equals + 1).trimmed();
        if (match.capturedView(1).compare(u"file", Qt::CaseInsensitive) == 0) {
            entry.location = value.toString();
            entry.path = LocalPathOfEntry(entry.location, folder, exists);
        } else {
            SetArtistAndTitle(entry, value);
        }
    }
    for (const PlaylistFileEntry& entry : numbered) {
        // A title whose number has no file is dropped; a stream stays, with an empty path.
        if (!entry.location.isEmpty()) {
            file.entries.append(entry);
        }
    }
    return file;
}

}  // namespace orvane
