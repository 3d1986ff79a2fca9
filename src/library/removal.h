#pragma once

#include <QString>

namespace orvane {

class FileSystem;
class Host;
class LibraryDb;

// Where a removal finds the song files and how it shows its progress.
struct RemovalContext {
    LibraryDb& db;
    FileSystem& fileSystem;
    Host& host;
    QString cardFolder;  // the card folder, ending in "/" (holds WM/ and WM_SYSTEM/)
};

// What a removal could not do; the records go regardless. The caller decides what to show.
struct RemovalReport {
    int songsRemoved = 0;
    int filesNotDeleted = 0;  // files that existed but could not be deleted
    QString firstFailure;     // the first such failure's message
};

// Deletes the song's file from the card, then, as one transaction, its record, its
// playlist entries and the artist, album, album artist and genre it leaves unused. A key
// that names no song changes nothing. A missing file is no failure; a file that cannot be
// deleted (or whose stored path leads outside the song folder, and so is left alone) is
// counted in the report. Lets window messages run once, between file and records.
// REQUIRES: an open library; a failing statement throws DbError and undoes that song's
// record changes.
RemovalReport RemoveSong(RemovalContext& context, qint32 songKey);

// The group removals: each collects the keys of its songs first, removes them one by one
// with the progress caption "Docomo Orvane [Removing... - N%]", then deletes the group's own
// record and puts the plain caption back (also when a statement fails and DbError leaves).
// Songs already removed stay removed when a later one fails.

// Without `withTracks` only the playlist record goes; its entries stay.
RemovalReport RemovePlaylist(RemovalContext& context, qint32 playlistKey, bool withTracks);
RemovalReport RemoveAlbum(RemovalContext& context, qint32 albumKey);
// Also removes every album that names the artist, with all of its songs, whoever sings them.
RemovalReport RemoveArtist(RemovalContext& context, qint32 artistKey);
// Also removes every album that names the genre, with all of its songs, whatever their genre.
RemovalReport RemoveGenre(RemovalContext& context, qint32 genreKey);

}  // namespace orvane
