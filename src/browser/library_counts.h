#pragma once

#include <QtGlobal>

namespace orvane {

class LibraryDb;

// How many songs, artists, albums, genres and playlists the library holds: the counts of the
// library's root level.
struct LibraryCounts {
    qint32 songs = 0;
    qint32 artists = 0;
    qint32 albums = 0;
    qint32 genres = 0;
    qint32 playlists = 0;
};

// REQUIRES: an open library; a failing statement throws DbError.
LibraryCounts ReadLibraryCounts(LibraryDb& db);

}  // namespace orvane
