/*
 * Turns a row key into song ids. A song key is checked against the songinfo table; any other key
 * is parsed as a path, mapped to a song level and run through that level's listing statement, so
 * the ids keep the listing's order.
 */
#include "browser/row_songs.h"

#include "browser/browser_listing.h"
#include "browser/row_keys.h"
#include "browser/virtual_path.h"
#include "library/library_db.h"
#include "platform/error.h"

namespace orvane {

namespace {

// The song level a folder row opens; nothing when it opens a list of folders.
std::optional<VirtualPath> SongLevelOf(const QString& rowKey) {
    std::optional<VirtualPath> path = ParseVirtualPath(rowKey);
    if (!path) {
        return std::nullopt;
    }
    switch (path->level) {
        case BrowserLevel::AllSongs:
        case BrowserLevel::ArtistAlbumSongs:
        case BrowserLevel::ArtistSongs:
        case BrowserLevel::AlbumSongs:
        case BrowserLevel::GenreSongs:
        case BrowserLevel::PlaylistSongs:
            return path;
        case BrowserLevel::ArtistAlbums:
            // An artist's row opens a list of albums, so the level is switched to all songs of the
            // artist. The id stays as parsed: "/Artist/7" gives the songs of artist 7.
            path->level = BrowserLevel::ArtistSongs;
            return path;
        default:
            return std::nullopt;
    }
}

}  // namespace

QList<qint32> SongsOfRow(LibraryDb& db, const QString& rowKey) {
    if (IsSongRowKey(rowKey)) {
        qint32 song = 0;
        try {
            song = SongIdOfRowKey(rowKey);
        } catch (const RangeError&) {
            // A number too large for 32 bits counts as a song the library does not hold, rather
            // than failing the call.
            return {};
        }
        const bool held =
            db.QueryRow(QStringLiteral("SELECT count(*) FROM songinfo WHERE DB_Song_ID = ?"),
                        {song})
                .value()
                .toInt32() > 0;
        return held ? QList<qint32>{song} : QList<qint32>{};
    }
    const std::optional<VirtualPath> level = SongLevelOf(rowKey);
    if (!level) {
        return {};
    }
    const BoundStatement listing = ListingStatement(*level);
    QList<qint32> songs;
    // The first column is taken as the song id, so the listing statement of each song level must
    // select the id first.
    db.ForEachRow(listing.sql, listing.params,
                  [&](const DbRow& row) { songs.append(row[0].toInt32()); });
    return songs;
}

}  // namespace orvane
