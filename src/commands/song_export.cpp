/*
 * Copies songs from the card into a folder on the computer, with the library's values written into
 * their headers, and writes a playlist file for each playlist row. ExportSongs turns the rows into
 * a list of distinct songs, then reads, retags, names and places one at a time. It remembers where
 * each copy went, and the playlists are written last from that record. Songs and playlists share
 * one set of names already given out, so no two results of a run land on the same file. A song
 * that cannot be copied is noted in the report and the run goes on.
 */
#include "commands/song_export.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include "asf/asf_song_tags.h"
#include "browser/row_songs.h"
#include "browser/virtual_path.h"
#include "commands/commands_texts.h"
#include "commands/file_choices.h"
#include "import/card_naming.h"
#include "library/card_layout.h"
#include "library/library_db.h"
#include "library/library_session.h"
#include "library/playlists.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/folder_path.h"
#include "platform/host.h"
#include "platform/text.h"
#include "playlist_files/playlist_file.h"

namespace orvane {

namespace {

// UTF-16 code units of one name: in UTF-8 (three bytes a kana or kanji) within the 255 bytes
// common file systems allow.
constexpr qint32 kLongestName = 80;
// Names tried for a copy before giving up: "name.wma", "name (2).wma", ...
constexpr int kCopyNames = 1000;

struct SongToExport {
    QString file;  // its file on the card (host path); empty when its record names none
    AsfSongTags tags;
    qint32 durationMs = -1;
};

// The year as a number above 0, or nothing: the library keeps "Unknown" or "0" for none.
QString YearText(const QString& stored) {
    bool ok = false;
    const qint32 year = stored.trimmed().toInt(&ok);
    // " 1999 " gives "1999", while "Unknown" fails the conversion and "0" fails the range test, so
    // both give an empty string.
    return ok && year > 0 ? QString::number(year) : QString();
}

// The left joins keep a song whose artist, album, album artist or genre has no record; an inner
// join would lose the whole song. Nothing is returned only when the song itself has no row. The
// values are read by position, so the numbers below must follow the order of the selected columns.
std::optional<SongToExport> ReadSong(LibraryDb& db, const QString& cardFolder, qint32 song) {
    const QueryResult row = db.QueryRow(
        QStringLiteral(
            "SELECT s.DB_Song_RootPath, s.DB_Song_FileName, s.DB_Song_Title, ar.Artist_Name, "
            "al.Album_Name, aa.Album_Artist_Name, g.Genre_Name, s.DB_Song_Track_ID, "
            "s.DB_Song_OriginalReleaseDate, s.DB_Song_Duration FROM songinfo s "
            "LEFT JOIN artist ar ON ar.FK_Artist_ID = s.FK_Artist_ID "
            "LEFT JOIN album al ON al.FK_Album_ID = s.FK_Album_ID "
            "LEFT JOIN albumartist aa ON aa.FK_Album_Artist_ID = s.FK_Album_Artist_ID "
            "LEFT JOIN genre g ON g.FK_Genre_ID = s.FK_Genre_ID WHERE s.DB_Song_ID = ?"),
        {song});
    if (row.isEmpty()) {
        return std::nullopt;
    }
    const DbRow& values = row.list();
    SongToExport exported;
    exported.file =
        SongFilePath(cardFolder, values[0].toString(), values[1].toString()).value_or(QString());
    const qint32 track = values[7].toInt32();
    // Filled by position, so this order must match the order of the fields in AsfSongTags.
    exported.tags = {values[2].toString(),
                     values[3].toString(),
                     values[4].toString(),
                     values[5].toString(),
                     values[6].toString(),
                     YearText(values[8].toString()),
                     track > 0 ? static_cast<quint32>(track) : 0};
    exported.durationMs = values[9].toInt32();
    return exported;
}

// "<album artist>/<album>/<NN> <title>.wma", each part safe for the file system.
QString CopyPath(const AsfSongTags& tags, RandomSource& random) {
    // With album artist "Ann", album "Sea", track 3 and title "Blue" the path is "Ann/Sea/03
    // Blue.wma"; for track 0 the last part is "Blue.wma".
    const QString artist = tags.albumArtist.isEmpty() ? tags.artist : tags.albumArtist;
    const QString number =
        tags.trackNumber > 0 ? ZeroPad(static_cast<qint32>(tags.trackNumber), 2) + u' ' : QString();
    // The parts are made safe one by one and joined afterwards, so the two slashes added here are
    // the separators PlaceFile and ParentFolder can rely on.
    return SanitizeCardName(artist, kLongestName, false, random) + u'/' +
           SanitizeCardName(tags.album, kLongestName, false, random) + u'/' +
           SanitizeCardName(number + tags.title + QStringLiteral(".wma"), kLongestName, true,
                            random);
}

// `path` with " (n)" before its extension, for n above 1.
QString NumberedPath(const QString& path, int n) {
    if (n == 1) {
        return path;
    }
    const qsizetype slash = path.lastIndexOf(u'/');
    qsizetype dot = path.lastIndexOf(u'.');
    // True when the last name has no dot, or only a leading one: the dot found may belong to a
    // folder. The number then goes at the end, so "A/B.C/song" becomes "A/B.C/song (2)", while
    // "A/B/03 Blue.wma" becomes "A/B/03 Blue (2).wma".
    if (dot <= slash + 1) {
        dot = path.size();
    }
    return path.left(dot) + QStringLiteral(" (%1)").arg(n) + path.sliced(dot);
}

enum class Placed { Written, AlreadyThere };

// Writes `content` to `folder` + `relative`, or to the first of its numbered names that
// holds neither another file nor a path of `taken` (lower-case paths this run gave out: the
// folder may ignore letter case); a file with the same content is taken as it is. `relative`
// becomes the name used.
IoStatus PlaceFile(FileSystem& fileSystem, const QString& folder, QString& relative,
                   const QByteArray& content, QSet<QString>& taken, Placed& placed) {
    for (int n = 1; n <= kCopyNames; ++n) {
        const QString candidate = NumberedPath(relative, n);
        // Checked before the disk, because two songs with equal tags and content would otherwise
        // share one file: the second would find the first one's copy and take it as its own. A
        // later run over the same songs in the same order passes over the same names and finds
        // both copies in place.
        if (taken.contains(candidate.toLower())) {
            continue;
        }
        const QString path = folder + u'/' + candidate;
        const std::optional<FileInfo> there = fileSystem.Stat(path);
        if (there) {
            QByteArray existing;
            // The sizes are compared first, which spares reading a file that cannot match. A
            // folder, or a file that cannot be read, counts as something else's and sends the
            // search to the next number.
            if (there->isFolder || there->size != static_cast<quint64>(content.size()) ||
                !fileSystem.ReadFile(path, existing).ok() || existing != content) {
                continue;
            }
            placed = Placed::AlreadyThere;
        } else if (IoStatus wrote = fileSystem.WriteFileAtomically(path, content); !wrote.ok()) {
            // A failed write ends the search instead of moving on to the next number, and neither
            // `taken` nor `relative` has changed by then.
            return wrote;
        } else {
            placed = Placed::Written;
        }
        taken.insert(candidate.toLower());
        relative = candidate;
        return {};
    }
    return IoStatus::Failure(IoStatus::Code::AlreadyExists,
                             texts::kExportNoFreeName.arg(relative, folder));
}

// The songs of the rows, each once, in the rows' order.
QList<qint32> SongsOfRows(LibraryDb& db, const QStringList& rowKeys) {
    QList<qint32> songs;
    QSet<qint32> seen;
    for (const QString& rowKey : rowKeys) {
        for (qint32 song : SongsOfRow(db, rowKey)) {
            if (!seen.contains(song)) {
                seen.insert(song);
                songs.append(song);
            }
        }
    }
    return songs;
}

}  // namespace

SongExportReport ExportSongs(LibraryDb& db, FileSystem& fileSystem, Host& host,
                             RandomSource& random, const QString& cardFolder,
                             const QStringList& rowKeys, const QString& folder) {
    // Made absolute and cleaned so that a relative path, or one with "..", is compared by the
    // place it leads to.
    const QString target = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    // Cleaning also drops a trailing slash, and the test below adds one back before comparing
    // beginnings. Thus "/media/card2" does not count as lying inside "/media/card".
    const QString card = QDir::cleanPath(cardFolder);
    // The card's file system ignores letter case.
    if (target.compare(card, Qt::CaseInsensitive) == 0 ||
        target.startsWith(card + u'/', Qt::CaseInsensitive)) {
        throw Error(texts::kExportIntoCardFolder.arg(card));
    }
    if (const IoStatus made = CreateFolderPath(fileSystem, target, QStringLiteral("/"));
        !made.ok()) {
        throw Error(made.message());
    }
    SongExportReport report;
    const QList<qint32> songs = SongsOfRows(db, rowKeys);
    QHash<qint32, M3uEntry> copies;  // where each song's copy is, for the playlists
    QSet<QString> taken;
    EndProgressOnExit endProgress(host);
    for (qsizetype i = 0; i < songs.size(); ++i) {
        // Shows the songs finished so far: with 3 songs the display goes 0, 1, 2, before the copy
        // of each.
        Progress progress{texts::kProgressCopyingToComputer, static_cast<quint64>(i),
                          static_cast<quint64>(songs.size())};
        progress.cancellable = true;
        host.ShowProgress(progress);
        // Pending events are handled first so that a click on Cancel is known by the time it is
        // asked about on the next line.
        host.ProcessEvents();
        if (host.CancelRequested()) {
            report.cancelled = true;
            // Leaves before the playlist loop, so a cancelled run writes no playlist files.
            return report;
        }
        const std::optional<SongToExport> song = ReadSong(db, cardFolder, songs[i]);
        if (!song) {
            continue;
        }
        if (song->file.isEmpty()) {
            // ReadSong leaves the path empty when the record names no file. The note then carries
            // the title, as there is no path to show.
            report.leftOut.append({song->tags.title, texts::kExportSongMissing});
            continue;
        }
        QByteArray content;
        if (const IoStatus read = fileSystem.ReadFile(song->file, content); !read.ok()) {
            report.leftOut.append({song->file, read.message()});
            continue;
        }
        // Without a result `content` still holds the bytes read from the card, and these are what
        // gets written.
        if (std::optional<QByteArray> tagged = WithSongTags(content, song->tags)) {
            content = std::move(*tagged);
        } else {
            report.copiedAsIs.append({song->file, texts::kExportHeaderNotRewritten});
        }
        QString relative = CopyPath(song->tags, random);
        Placed placed = Placed::Written;
        // Made before the name is settled, which works because numbering changes only the last
        // part of the path, never its folder.
        IoStatus status =
            CreateFolderPath(fileSystem, target + u'/' + ParentFolder(relative), target);
        if (status.ok()) {
            status = PlaceFile(fileSystem, target, relative, content, taken, placed);
        }
        if (!status.ok()) {
            report.leftOut.append({song->file, status.message()});
            continue;
        }
        ++(placed == Placed::Written ? report.copied : report.unchanged);
        // PlaceFile has put the final name into `relative` by now, so a playlist will name "03
        // Blue (2).wma" if that is where the copy went.
        copies.insert(songs[i], {relative, song->durationMs, song->tags.artist, song->tags.title});
    }
    // Runs after all songs are copied, since a playlist can only name copies whose places are
    // known. Rows that are not playlists are passed over.
    for (const QString& rowKey : rowKeys) {
        const std::optional<qint32> playlist = PlaylistOfPath(rowKey);
        if (!playlist) {
            continue;
        }
        QList<M3uEntry> entries;
        for (qint32 song : PlaylistSongs(db, *playlist)) {
            // Songs that were left out above have no entry in `copies`, so the playlist file skips
            // them and keeps the order of the rest.
            if (copies.contains(song)) {
                entries.append(copies.value(song));
            }
        }
        const QString name = PlaylistName(db, *playlist);
        QString file = SanitizeCardName(name + QStringLiteral(".m3u8"), kLongestName, true, random);
        Placed placed = Placed::Written;
        // The same `taken` set serves here, so two playlists of one name get "Mix.m3u8" and "Mix
        // (2).m3u8". WriteM3u8 receives the playlist's own name, not the one made safe for the
        // file.
        const IoStatus status =
            PlaceFile(fileSystem, target, file, WriteM3u8(name, entries), taken, placed);
        if (!status.ok()) {
            report.leftOut.append({target + u'/' + file, status.message()});
            continue;
        }
        report.playlists.append(target + u'/' + file);
    }
    return report;
}

std::optional<CopiedToComputer> RunCopyToComputerCommand(LibrarySession& session,
                                                         FileChoices& choices, RandomSource& random,
                                                         const QStringList& rowKeys) {
    if (rowKeys.isEmpty() || !session.IsConnected() || session.Gate().HoldOff()) {
        return std::nullopt;
    }
    CopiedToComputer copied;
    copied.folder = choices.ChooseCopyFolder();
    if (copied.folder.isEmpty()) {
        return std::nullopt;
    }
    // Taken only after the folder is chosen, and released on every way out, including an Error
    // thrown by ExportSongs.
    OperationGate::BusyScope busy(session.Gate());
    const SessionServices& services = session.Services();
    copied.report = ExportSongs(session.Db(), services.fileSystem, services.host, random,
                                session.ConnectedCardFolder(), rowKeys, copied.folder);
    return copied;
}

}  // namespace orvane
