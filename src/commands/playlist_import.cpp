/*
 * Builds a library playlist from a playlist file in stages: read the file, match each entry to a
 * song, import what is missing, then store the songs found. The list of matches carries the state
 * between the stages; it keeps one element per entry, in file order, so an index fits both lists.
 * A match that only had a file to import gets its song or its reason after the import. The import
 * and the new playlist share one LibraryChange, opened once matching is over.
 */
#include "commands/playlist_import.h"

#include <QFileInfo>
#include <QSet>

#include "commands/commands_texts.h"
#include "commands/playlist_matching.h"
#include "library/library_db.h"
#include "library/library_history.h"
#include "library/library_session.h"
#include "library/library_texts.h"
#include "library/playlists.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/host.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"
#include "playlist_files/playlist_file.h"

namespace orvane {

namespace {

// Larger than any playlist a player writes: a file chosen by mistake is not read whole.
constexpr quint64 kLargestPlaylist = 16 * 1024 * 1024;

// The playlist file read, or nothing after telling the user why it could not be.
std::optional<PlaylistFile> ReadPlaylist(FileSystem& fileSystem, Prompt& prompt,
                                         const QString& file) {
    // Warns and returns nothing in one go, so that each failure below can simply return it.
    const auto refuse = [&](const QString& why) {
        prompt.Warn(texts::kTitleOrvane, texts::kPlaylistUnreadable.arg(file, why));
        return std::nullopt;
    };
    const std::optional<PlaylistFormat> format = PlaylistFormatOf(file);
    if (!format) {
        prompt.Warn(texts::kTitleOrvane, texts::kNotAPlaylistFile.arg(file));
        return std::nullopt;
    }
    // A file that Stat cannot find is not refused here; the read below fails and supplies the
    // reason.
    if (const std::optional<FileInfo> info = fileSystem.Stat(file)) {
        if (info->isFolder) {
            return refuse(texts::kPlaylistIsFolder);
        }
        // Exactly 16777216 bytes still passes; one more is refused.
        if (info->size > kLargestPlaylist) {
            return refuse(texts::kPlaylistTooLarge.arg(info->size));
        }
    }
    QByteArray bytes;
    if (const IoStatus read = fileSystem.ReadFile(file, bytes); !read.ok()) {
        return refuse(read.message());
    }
    const FileExists exists = [&](const QString& path) {
        const std::optional<FileInfo> info = fileSystem.Stat(path);
        // A folder does not count as an existing file for an entry.
        return info && !info->isFolder;
    };
    try {
        return ReadPlaylistFile(bytes, QFileInfo(file).absoluteFilePath(), *format, exists);
    } catch (const Error& error) {
        // A file that was read but cannot be parsed ends in the same warning as an unreadable one.
        return refuse(error.message());
    }
}

// The files the matches ask to import, each once, in the playlist's order.
ImportList FilesToImport(const QList<EntryMatch>& matches) {
    ImportList files;
    QSet<QString> listed;
    for (const EntryMatch& match : matches) {
        // Entries A, B, A give the files A and B. Both matches for A keep their toImport, so both
        // receive the song afterwards.
        if (match.toImport && !listed.contains(match.toImport->path)) {
            listed.insert(match.toImport->path);
            files.append(*match.toImport);
        }
    }
    return files;
}

// Why the import left a file out, as its report says; a generic reason when it says nothing.
QString NotImportedReason(const ImportReport& imported, const QString& path) {
    for (const ImportNote& note : imported.notImported) {
        if (note.path == path) {
            return note.reason;
        }
    }
    return texts::kEntryNotImported;
}

// How the report names an entry: as the file writes it, or by the tags it gives instead.
QString EntryLabel(const PlaylistFileEntry& entry) {
    if (!entry.location.isEmpty()) {
        return entry.location;
    }
    // With no location the tags must serve: "Artist - Title", or the title alone without an
    // artist.
    return entry.artist.isEmpty() ? entry.title
                                  : entry.artist + QStringLiteral(" - ") + entry.title;
}

// completeBaseName drops only the last extension, so "road.trip.m3u8" gives "road.trip".
QString PlaylistNameFor(const QString& given, const PlaylistFile& playlist, const QString& file) {
    if (!given.isEmpty()) {
        return given;
    }
    if (!playlist.name.isEmpty()) {
        return playlist.name;
    }
    return QFileInfo(file).completeBaseName();
}

}  // namespace

PlaylistImportReport ImportPlaylistFile(LibrarySession& session, Prompt& prompt,
                                        const QString& file, const QString& name,
                                        const DefaultNames& defaults, RandomSource& random,
                                        ImportOptions options) {
    PlaylistImportReport report;
    if (session.Gate().HoldOff()) {
        return report;
    }
    SessionServices& services = session.Services();
    const std::optional<PlaylistFile> playlist = ReadPlaylist(services.fileSystem, prompt, file);
    if (!playlist) {
        return report;
    }
    PlaylistEntryMatcher matcher(session.Db(), services.fileSystem, session.ConnectedCardFolder(),
                                 session.Card().Sources(), defaults, random, options.convert);
    QList<EntryMatch> matches;
    {
        // ProcessEvents in the loop lets the user start other commands, so the gate is marked busy
        // meanwhile. The block ends the busy state and the progress display before the import
        // starts its own run.
        OperationGate::BusyScope busy(session.Gate());
        EndProgressOnExit endProgress(services.host);
        const qsizetype count = playlist->entries.size();
        for (qsizetype i = 0; i < count; ++i) {
            matches.append(matcher.Match(playlist->entries[i]));
            Progress progress{texts::kProgressReadingFiles, static_cast<quint64>(i + 1),
                              static_cast<quint64>(count)};
            progress.inCaption = false;
            services.host.ShowProgress(progress);
            services.host.ProcessEvents();
        }
    }
    // The import of the songs the library lacks is part of the playlist's step.
    LibraryChange change(session, {ChangeKind::Playlist});
    const ImportList files = FilesToImport(matches);
    if (!files.isEmpty()) {
        // The playlist is made below from all entries, so the import must not make one too.
        // options is a by-value copy, so the caller's stays as it was.
        options.runPlaylist = false;
        report.imported = Form_DropFiles(session, prompt, files, defaults, random, options);
        // Must come before FindImported, which searches the matcher's tables; those still describe
        // the library as it was before the import.
        matcher.ReadLibraryAgain();
        for (EntryMatch& match : matches) {
            // Other matches already have their song or their reason and are left alone.
            if (match.toImport) {
                match.song = matcher.FindImported(match);
                if (!match.song) {
                    match.reason = NotImportedReason(report.imported, match.toImport->path);
                }
            }
        }
    }

    QList<qint32> songs;
    // Walks the matches in file order and keeps repeats. For entries A, B, A, C with A just
    // imported, B in the library and C missing, songs holds three keys and notFound one entry.
    for (qsizetype i = 0; i < matches.size(); ++i) {
        if (matches[i].song) {
            songs.append(*matches[i].song);
        } else {
            report.notFound.append({EntryLabel(playlist->entries[i]), matches[i].reason});
        }
    }
    LibraryDb& db = session.Db();
    report.name = PlaylistNameFor(name, *playlist, file);
    // Creation and filling are committed together, so a failing insert does not leave an empty
    // playlist behind. When no entry found a song, an empty playlist is still made.
    Transaction transaction(db);
    // Has to be asked before CreatePlaylist adds the same name.
    report.nameTaken = PlaylistsNamed(db, report.name) > 0;
    report.playlistKey = CreatePlaylist(db, report.name);
    InsertPlaylistEntries(db, report.playlistKey, songs);
    transaction.Commit();
    report.added = songs.size();
    // Set only after the commit; the early returns above leave it false, which tells the caller
    // that no playlist was made.
    report.ran = true;
    services.host.RefreshBrowser();
    return report;
}

}  // namespace orvane
