#pragma once

namespace orvane {

class LibraryDb;

// Empties the library tables (songs, playlists and their entries, artists, album artists,
// albums, genres, and the phone's associations, videoinfo, storage and album_art) and sets
// the key counter to 0, so that the next record takes key 1. Every other table and the
// counter row's other columns are left as they are. One transaction: either everything is
// cleared or nothing. REQUIRES: an open library; a failing statement throws DbError.
void ClearLibraryTables(LibraryDb& db);

}  // namespace orvane
