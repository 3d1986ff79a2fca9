#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace orvane {

class Host;
class LibraryDb;
class LibrarySession;

// Where a removal finds the song files, where it hands them for deleting, and how it shows
// its progress.
struct RemovalContext {
    LibraryDb& db;
    Host& host;
    QString cardFolder;  // the card folder, ending in "/" (holds WM/ and WM_SYSTEM/)
    // Takes a song file (host path) to delete once the library that no longer names it is on
    // the card: the card transaction's DeleteAfterCommit.
    std::function<void(const QString& file)> deleteAfterCommit;
};

// A removal's context in a connected session: song files go to the card transaction, to be
// deleted after the commit. REQUIRES: a connected session.
RemovalContext SessionRemovalContext(LibrarySession& session);

// What a removal could not do; the records go regardless. The caller decides what to show.
struct RemovalReport {
    int songsRemoved = 0;
    int filesNotDeleted = 0;  // files left alone: their stored path leads outside the song folder
    QString firstFailure;     // the first such failure's message
    bool cancelled = false;   // the user stopped it before every song was removed
};

// Hands the song's file over for deleting after the commit, then, as one transaction,
// removes its record, its playlist entries and the artist, album, album artist and genre it
// leaves unused. A key that names no song changes nothing. A stored path that leads outside
// the song folder is left alone and counted in the report. Lets window messages run once,
// between file and records. REQUIRES: an open library; a failing statement throws DbError and
// undoes that song's record changes.
[[nodiscard]] RemovalReport RemoveSong(RemovalContext& context, qint32 songKey);

// Removes the songs one by one as RemoveSong does, showing the progress "Removing..." (songs
// done) with a Cancel, and ends it. Once the host reports a cancel request it removes no
// further song; those removed stay removed, as when a statement fails (DbError).
[[nodiscard]] RemovalReport RemoveSongs(RemovalContext& context, const QList<qint32>& songKeys);

// The group removals: each collects the keys of its songs first, removes them one by one
// showing the progress "Removing..." (songs done), then deletes the group's own record and
// ends the progress (also when a statement fails and DbError leaves).
// Songs already removed stay removed when a later one fails.

// Without `withTracks` only the playlist record goes; its entries stay.
[[nodiscard]] RemovalReport RemovePlaylist(RemovalContext& context, qint32 playlistKey,
                                           bool withTracks);
[[nodiscard]] RemovalReport RemoveAlbum(RemovalContext& context, qint32 albumKey);
// Also removes every album that names the artist, with all of its songs, whoever sings them.
[[nodiscard]] RemovalReport RemoveArtist(RemovalContext& context, qint32 artistKey);
// Also removes every album that names the genre, with all of its songs, whatever their genre.
[[nodiscard]] RemovalReport RemoveGenre(RemovalContext& context, qint32 genreKey);

}  // namespace orvane
