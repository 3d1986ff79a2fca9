/*
 * Writes one library playlist out as an M3U file, either pointing at the songs on the card or at
 * copies placed beside it. Each entry goes from its database record to a file on disk, then to a
 * location text, and the collected entries are written in a single step at the end. An entry that
 * fails along the way goes to the report's list and the loop carries on. Locations are remembered
 * per song, so a repeated song is looked up on disk and copied once.
 */
#include "commands/playlist_export.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "commands/commands_texts.h"
#include "import/import_texts.h"
#include "library/card_layout.h"
#include "library/library_db.h"
#include "library/playlists.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/host.h"
#include "platform/text.h"
#include "playlist_files/playlist_file.h"

namespace orvane {

namespace {

// Names tried for a copy before giving up: "name.wma", "name (2).wma", ...
constexpr int kCopyNames = 1000;

struct ExportedSong {
    QString file;  // its file on the card (host path); empty when its record names none
    M3uEntry entry;
};

std::optional<ExportedSong> ReadSong(LibraryDb& db, const QString& cardFolder, qint32 song) {
    // The left join keeps a song whose artist row is missing; its artist then reads as empty text
    // instead of the whole song being dropped.
    const QueryResult row = db.QueryRow(
        QStringLiteral("SELECT s.DB_Song_RootPath, s.DB_Song_FileName, s.DB_Song_Title, "
                       "a.Artist_Name, s.DB_Song_Duration FROM songinfo s "
                       "LEFT JOIN artist a ON a.FK_Artist_ID = s.FK_Artist_ID "
                       "WHERE s.DB_Song_ID = ?"),
        {song});
    if (row.isEmpty()) {
        return std::nullopt;
    }
    const DbRow& values = row.list();
    ExportedSong exported;
    exported.file =
        SongFilePath(cardFolder, values[0].toString(), values[1].toString()).value_or(QString());
    exported.entry.title = values[2].toString();
    exported.entry.artist = values[3].toString();
    exported.entry.durationMs = values[4].toInt32();
    return exported;
}

// Where the playlist names a file: below its folder relatively, elsewhere absolutely.
QString LocationOf(const QString& file, const QString& playlistFolder) {
    // For a playlist in /music/lists, /music/lists/a/one.wma becomes "a/one.wma", while
    // /music/one.wma would be "../one.wma" and so stays absolute. For a file on another drive,
    // relativeFilePath already gives the absolute path.
    const QString relative = QDir(playlistFolder).relativeFilePath(file);
    return relative.startsWith(QStringLiteral("../")) ? file : relative;
}

// A name in `folder` for a copy of `source`: its own name, unless a different file holds it.
// Nothing when every name tried is taken.
std::optional<QString> CopyName(FileSystem& fileSystem, const QString& folder,
                                const QString& source, quint64 size) {
    const QFileInfo info(source);
    for (int n = 1; n <= kCopyNames; ++n) {
        // The first try is the plain name and numbering starts at 2. completeBaseName cuts only
        // the last extension, so "a.b.wma" becomes "a.b (2).wma".
        const QString name = n == 1 ? info.fileName()
                                    : QStringLiteral("%1 (%2).%3")
                                          .arg(info.completeBaseName())
                                          .arg(n)
                                          .arg(info.suffix());
        const std::optional<FileInfo> there = fileSystem.Stat(folder + u'/' + name);
        // A name will do when nothing holds it or when a file of the same size does. With a
        // 500-byte track.wma to copy and a 400-byte one there, the answer is "track (2).wma"; a
        // second export finds that 500-byte file and settles on the same name again.
        if (!there || (!there->isFolder && there->size == size)) {
            return name;
        }
    }
    return std::nullopt;
}

// Copies `source` into `folder` (CopyName); `name` is the copy's name there.
IoStatus CopyBeside(FileSystem& fileSystem, const QString& folder, const QString& source,
                    quint64 size, QString& name) {
    const std::optional<QString> free = CopyName(fileSystem, folder, source, size);
    if (!free) {
        return IoStatus::Failure(IoStatus::Code::AlreadyExists, texts::kNoFreeName.arg(source));
    }
    name = *free;
    const QString copy = folder + u'/' + name;
    // A file of that name and size is there already: an earlier export's copy.
    if (fileSystem.Stat(copy)) {
        return {};
    }
    return fileSystem.CopyFile(source, copy, {}, CopyMode::CreateNew);
}

}  // namespace

PlaylistExportReport ExportPlaylist(LibraryDb& db, FileSystem& fileSystem, Host& host,
                                    const QString& cardFolder, qint32 playlistKey,
                                    const QString& file, ExportMode mode) {
    const QString target = QFileInfo(file).absoluteFilePath();
    const QString songFolder = CardSongFolder(cardFolder);
    // The card's file system ignores letter case.
    if (target.startsWith(songFolder + u'/', Qt::CaseInsensitive)) {
        // The slash added to the folder in the test keeps a neighbour whose name merely begins the
        // same way from being refused.
        throw Error(texts::kExportIntoSongFolder.arg(songFolder));
    }
    const QString folder = ParentFolder(target);
    PlaylistExportReport report;
    QList<M3uEntry> entries;
    // Each song's location in the playlist, once found: a song may stand in it twice.
    QHash<qint32, QString> locations;
    const QList<qint32> songs = PlaylistSongs(db, playlistKey);
    // Ends the progress display on every way out: the normal return, a cancel or an exception.
    EndProgressOnExit endProgress(host);
    for (qsizetype i = 0; i < songs.size(); ++i) {
        const std::optional<ExportedSong> song = ReadSong(db, cardFolder, songs[i]);
        if (!song) {
            // A song without a record has no file to be named by, so it is listed by its place
            // counted from 1: index 0 is entry 1.
            report.leftOut.append({texts::kExportEntryNumber.arg(i + 1), texts::kExportNoSong});
            continue;
        }
        QString location = locations.value(songs[i]);
        // Empty means no location has been found yet. Failures are not remembered, so a missing
        // song that stands in the playlist twice is tried, and listed, twice.
        if (location.isEmpty()) {
            const std::optional<FileInfo> info =
                song->file.isEmpty() ? std::nullopt : fileSystem.Stat(song->file);
            if (!info || info->isFolder) {
                report.leftOut.append({song->file, texts::kExportSongMissing});
                continue;
            }
            if (mode == ExportMode::NameCardFiles) {
                location = LocationOf(song->file, folder);
            } else {
                // Asked before each copy, and only in this mode. The empty report drops the counts
                // and notes gathered so far, and copies already made stay in the folder.
                if (host.CancelRequested()) {
                    return {};
                }
                const IoStatus copied =
                    CopyBeside(fileSystem, folder, song->file, info->size, location);
                if (!copied.ok()) {
                    report.leftOut.append({song->file, copied.message()});
                    continue;
                }
                // Also counts a song whose copy was there already, since CopyBeside reports that
                // as success.
                ++report.copied;
                // Progress follows the place in the playlist, not the number of copies: if entry 3
                // of 10 repeats a song, the display goes from 2 to 4.
                Progress progress{texts::kProgressCopyingSongs, static_cast<quint64>(i + 1),
                                  static_cast<quint64>(songs.size())};
                progress.cancellable = true;
                host.ShowProgress(progress);
                // Lets a press of Cancel arrive, to be noticed before the next copy. After the
                // last copy nobody asks again and the playlist is written.
                host.ProcessEvents();
            }
            locations.insert(songs[i], location);
        }
        M3uEntry entry = song->entry;
        entry.location = location;
        entries.append(entry);
    }
    const QByteArray written = WriteM3u8(PlaylistName(db, playlistKey), entries);
    // Written last, when each location is settled, so a cancelled export leaves no playlist
    // behind.
    if (const IoStatus wrote = fileSystem.WriteFileAtomically(target, written); !wrote.ok()) {
        throw Error(texts::kExportNotWritten.arg(target, wrote.message()));
    }
    // Each song ended up either here or in leftOut: 5 songs with one file missing give 4 entries
    // and 1 note.
    report.entries = entries.size();
    report.written = true;
    return report;
}

}  // namespace orvane
