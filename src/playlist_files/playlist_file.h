#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace orvane {

// The playlist files other players read and write.
enum class PlaylistFormat { M3u, M3u8, Pls, Xspf };

// The format a playlist file's name says: ".m3u", ".m3u8", ".pls" or ".xspf", in any letter
// case; nothing for any other name.
std::optional<PlaylistFormat> PlaylistFormatOf(const QString& path);

// One entry of a playlist file.
struct PlaylistFileEntry {
    QString location;  // as the file writes it; empty for an XSPF track known by its tags alone
    // The local file it names: absolute, with "/"; empty when it names none (a stream's URL).
    QString path;
    // What the file says of the song, where it says it (extended M3U, PLS titles, XSPF).
    QString title;
    QString artist;
    QString album;

    bool operator==(const PlaylistFileEntry&) const = default;
};

struct PlaylistFile {
    // The name the file gives itself ("#PLAYLIST:", XSPF's title, Rhythmbox's PLS title);
    // empty when it gives none.
    QString name;
    QList<PlaylistFileEntry> entries;  // in the file's order
};

// Whether a local path names an existing file.
using FileExists = std::function<bool(const QString& path)>;

// Reads `bytes`, the content of the playlist file `path`, as `format`. Relative entries are
// relative to the file's folder; an entry written the Windows way ("Music\a.mp3") is read
// with "/" when it names no file as written. Text with a byte-order mark is read in its
// encoding, valid UTF-8 as UTF-8, anything else in the legacy encoding (Windows' Western or
// Japanese code page) under which most entries name existing files, the user's language's on a
// tie. Throws Error when an XSPF file is not well-formed XML.
PlaylistFile ReadPlaylistFile(const QByteArray& bytes, const QString& path, PlaylistFormat format,
                              const FileExists& exists);

// One entry of a playlist written for other players.
struct M3uEntry {
    QString location;        // a path, relative to the playlist's folder or absolute
    qint32 durationMs = -1;  // below 0: unknown
    QString artist;
    QString title;
};

// An extended M3U playlist in UTF-8 (.m3u8), lines ended by "\n": "#EXTM3U", the name as
// "#PLAYLIST:", then per entry its "#EXTINF:" line (seconds, "Artist - Title") and its
// location.
QByteArray WriteM3u8(const QString& name, const QList<M3uEntry>& entries);

}  // namespace orvane
