#pragma once

#include <QString>
#include <optional>

namespace orvane {

class LibraryDb;

// Artists, album artists, genres and albums, found by exact name ("=" in the engine: case
// matters, nothing is trimmed) or created with a key from the shared counter, and removed
// once nothing uses them. With several records of one name, the first the engine returns
// is taken. REQUIRES: an open library; statements that fail throw DbError.

qint32 FindOrCreateArtist(LibraryDb& db, const QString& name);
// The artist's key, or nothing when there is none of that name. Never creates.
std::optional<qint32> FindArtist(LibraryDb& db, const QString& name);
qint32 CreateArtist(LibraryDb& db, const QString& name);
// Deletes the artist when no song and no album points to it: an album keeps its artist.
void RemoveArtistIfUnused(LibraryDb& db, qint32 artistKey);

qint32 FindOrCreateGenre(LibraryDb& db, const QString& name);
qint32 CreateGenre(LibraryDb& db, const QString& name);
// Deletes the genre when no song and no album points to it.
void RemoveGenreIfUnused(LibraryDb& db, qint32 genreKey);

// The album's key, or -1 when there is none of that name. Never creates.
qint32 FindAlbum(LibraryDb& db, const QString& name);
qint32 CreateAlbum(LibraryDb& db, const QString& name, qint32 albumArtistKey, qint32 artistKey,
                   qint32 genreKey, const QString& releaseDate, const QString& copyright);
// Deletes the album when no song points to it, then its album artist when no album is left
// pointing to that.
void RemoveAlbumIfUnused(LibraryDb& db, qint32 albumKey);

qint32 FindOrCreateAlbumArtist(LibraryDb& db, const QString& name);
qint32 CreateAlbumArtist(LibraryDb& db, const QString& name);
// Deletes the album artist when no album points to it.
void RemoveAlbumArtistIfUnused(LibraryDb& db, qint32 albumArtistKey);

}  // namespace orvane
