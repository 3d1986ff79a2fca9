/*
 * Counts the rows of five library tables with one COUNT(*) statement each, run one after another
 * on the caller's open database, so the numbers come from five separate reads.
 */
#include "browser/library_counts.h"

#include "library/library_db.h"

namespace orvane {

LibraryCounts ReadLibraryCounts(LibraryDb& db) {
    const auto count = [&](const char* sql) {
        return db.QueryRow(QString::fromLatin1(sql)).value().toInt32();
    };
    LibraryCounts counts;
    counts.songs = count("SELECT COUNT(*) FROM songinfo");
    counts.artists = count("SELECT COUNT(*) FROM artist");
    counts.albums = count("SELECT COUNT(*) FROM album");
    counts.genres = count("SELECT COUNT(*) FROM genre");
    counts.playlists = count("SELECT COUNT(*) FROM playlist");
    return counts;
}

}  // namespace orvane
