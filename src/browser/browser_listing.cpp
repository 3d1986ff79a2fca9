/*
 * Fills a list with one level of the library. BuildLevel sets the columns, lets pending window
 * messages run, then writes the up row and the entries; the root takes its own path with five
 * fixed rows. ListingStatement and GroupedCountStatement turn a path into SQL, and the row writers
 * read the results by column position, so a SELECT and its writer must change together. Counts are
 * gathered before the listing starts and looked up by id. Cells can only be appended, so their
 * order within a row decides the column they appear in.
 */
#include "browser/browser_listing.h"

#include <QHash>
#include <algorithm>
#include <iterator>

#include "browser/browser_list.h"
#include "browser/browser_texts.h"
#include "browser/column_sets.h"
#include "browser/library_counts.h"
#include "browser/row_keys.h"
#include "browser/virtual_path.h"
#include "library/library_db.h"
#include "platform/text.h"

namespace orvane {

namespace {

using Counts = QHash<qint64, qint32>;
using L = BrowserLevel;

// AddSongRows reads these columns by position: 0 id, 1 title, 2 artist, 3 album, 4 genre, 5 track.
// The inner joins drop a song whose artist, album or genre row does not exist. The text ends in a
// space because a WHERE, a further JOIN or an ORDER BY is appended directly.
const QString kSongSelection = QStringLiteral(
    "SELECT songinfo.DB_Song_ID, songinfo.DB_Song_Title, artist.Artist_Name, album.Album_Name, "
    "genre.Genre_Name, songinfo.DB_Song_Track_ID FROM songinfo "
    "INNER JOIN artist ON songinfo.FK_Artist_ID = artist.FK_Artist_ID "
    "INNER JOIN album ON songinfo.FK_Album_ID = album.FK_Album_ID "
    "INNER JOIN genre ON songinfo.FK_Genre_ID = genre.FK_Genre_ID ");
const QString kByTitle = QStringLiteral("ORDER BY songinfo.DB_Song_Title ASC");
// The third column, the genre, is what makes AddFolderRows write a genre cell; genre and playlist
// listings select only two columns.
const QString kAlbumSelection = QStringLiteral(
    "SELECT album.FK_Album_ID, album.Album_Name, genre.Genre_Name FROM album "
    "INNER JOIN genre ON album.FK_Genre_ID = genre.FK_Genre_ID ");
const QString kByAlbumName = QStringLiteral("ORDER BY album.Album_Name ASC");

QString ArtistPath(qint64 artist) {
    return QStringLiteral("/Artist/") + QString::number(artist);
}

QString EntryNumber(qint32 number) {
    return WithNumber({}, number, u".");
}

// The song levels fall to the default, so a new folder level without its own case would get the
// song columns.
ColumnSet ColumnsOf(BrowserLevel level) {
    switch (level) {
        case L::Root:
            return ColumnSet::Root;
        case L::Artists:
            return ColumnSet::Artists;
        case L::ArtistAlbums:
        case L::Albums:
            return ColumnSet::Albums;
        case L::Genres:
            return ColumnSet::Genres;
        case L::Playlists:
            return ColumnSet::Playlists;
        default:
            return ColumnSet::Songs;
    }
}

// The parent level's path, which becomes the key of the ".." row. An artist's album, /Artist/7/12,
// leads back to /Artist/7; the levels directly below the root take the default, "/".
QString UpKey(const VirtualPath& path) {
    switch (path.level) {
        case L::ArtistAlbums:
            return QStringLiteral("/Artist");
        case L::ArtistAlbumSongs:
        case L::ArtistSongs:
            return ArtistPath(path.firstId);
        case L::AlbumSongs:
            return QStringLiteral("/Album");
        case L::GenreSongs:
            return QStringLiteral("/Genre");
        case L::PlaylistSongs:
            return QStringLiteral("/Playlist");
        default:
            return QStringLiteral("/");
    }
}

// What the keys of a folder level's entries begin with; "" for song levels.
QString FolderPrefix(const VirtualPath& path) {
    switch (path.level) {
        case L::Artists:
            return QStringLiteral("/Artist/");
        case L::ArtistAlbums:
            return ArtistPath(path.firstId) + u'/';
        case L::Albums:
            return QStringLiteral("/Album/");
        case L::Genres:
            return QStringLiteral("/Genre/");
        case L::Playlists:
            return QStringLiteral("/Playlist/");
        default:
            return QString();
    }
}

// The counts of a "SELECT id, count(*) ... GROUP BY id" statement, by id. The id columns are
// not indexed (and the phone's file must not get an index), so one pass replaces a scan per
// row. Groups whose id is no integer (NULL, text) equal no bound id.
Counts GroupedCounts(LibraryDb& db, const QString& sql) {
    Counts counts;
    for (const DbRow& row : db.QueryRows(sql)) {
        if (row[0].isInteger()) {
            counts.insert(row[0].toInt64(), row[1].toInt32());
        }
    }
    return counts;
}

// The count column's cell of the folder row at `row`, keyed by that place in the list.
void AppendCount(ListingSink& list, int row, qint32 count) {
    // The position differs from the entry's number because the up row takes position 1. Below an
    // artist, album number 2 stands at position 3, so its name is keyed A2 and its count D3.
    list.AppendCell(row, CellKey{u'D', row}, QString::number(count));
}

// A song's track number; none (0) shows nothing.
QString TrackText(const DbValue& track) {
    return track.toDouble() == 0 ? QString() : track.toString();
}

// Song rows; the genre and playlist levels leave the Genre column empty. A row ends at its
// last cell with text: a song without a track number has no track cell.
void AddSongRows(ListingSink& list, LibraryDb& db, const BoundStatement& listing, bool withGenre) {
    qint32 number = 0;
    // Artist, album and genre names repeat from song to song: rows share one copy of each,
    // which keeps a long listing's memory (and the time to fill it) down.
    const QList<int> names = {2, 3, 4};
    db.ForEachRow(
        listing.sql, listing.params,
        [&](const DbRow& row) {
            ++number;
            const int at = AddBrowserRow(list, MakeSongRowKey(row[0]), number, EntryNumber(number),
                                         row[1].toString(), row[2].toString(), row[3].toString());
            QString track = TrackText(row[5]);
            // An empty genre cell is still needed ahead of a track, since the track would
            // otherwise fall under Genre. On a playlist level, song 12 with track 3 gets an empty
            // D12 and "3" in E12; without a track it ends at C12.
            if (withGenre || !track.isEmpty()) {
                list.AppendCell(at, CellKey{u'D', number},
                                withGenre ? row[4].toString() : QString());
            }
            if (!track.isEmpty()) {
                list.AppendCell(at, CellKey{u'E', number}, std::move(track));
            }
        },
        names);
}

// Rows of (id, name[, genre]) keyed `prefix` + id and numbered from `first`, each with the
// count of its id.
void AddFolderRows(ListingSink& list, LibraryDb& db, const BoundStatement& listing,
                   const QString& prefix, qint32 first, const Counts& counts) {
    // Raised before each use, so the first row gets `first`: 2 below an artist, where the
    // all-songs row already has number 1.
    qint32 number = first - 1;
    db.ForEachRow(listing.sql, listing.params, [&](const DbRow& row) {
        ++number;
        QString key = FolderRowKey(prefix, row[0]);
        // Has to come before the key is moved into the row. An id without a group, such as an
        // album with no songs, counts as 0.
        const qint32 count = counts.value(ReadKeyId(key));
        // The count is appended after these cells, so it lands in column 4 for albums and column 3
        // for genres and playlists, matching their column sets.
        const int at = row.size() > 2
                           ? AddBrowserRow(list, std::move(key), number, EntryNumber(number),
                                           row[1].toString(), row[2].toString())
                           : AddBrowserRow(list, std::move(key), number, EntryNumber(number),
                                           row[1].toString());
        AppendCount(list, at, count);
    });
}

// Artists carry their album count in the row itself.
void AddArtistRows(ListingSink& list, LibraryDb& db, const BoundStatement& listing,
                   const Counts& albums) {
    qint32 number = 0;
    db.ForEachRow(listing.sql, listing.params, [&](const DbRow& row) {
        ++number;
        // The count is the second cell, keyed B with the entry's number, where the other folder
        // rows use D with the position. An artist without albums shows 0.
        AddBrowserRow(list, FolderRowKey(u"/Artist/", row[0]), number, EntryNumber(number),
                      row[1].toString(), QString::number(albums.value(row[0].toInt64())));
    });
}

void BuildRoot(ListingSink& list, LibraryDb& db) {
    list.ClearColumns();
    AddColumnSet(list, ColumnSet::Root);
    list.ClearRows();
    const LibraryCounts counts = ReadLibraryCounts(db);
    // The order here sets the numbers 1 to 5: Albums is row 3, with its name in A3 and its count
    // in B3. The root has no up row, so position and number agree.
    const struct {
        TrText name;
        qint32 count;
        const char16_t* key;
    } rows[] = {{texts::kRootAllSongs, counts.songs, u"/All songs"},
                {texts::kRootArtists, counts.artists, u"/Artist"},
                {texts::kRootAlbums, counts.albums, u"/Album"},
                {texts::kRootGenres, counts.genres, u"/Genre"},
                {texts::kRootPlaylists, counts.playlists, u"/Playlist"}};
    qint32 number = 0;
    for (const auto& row : rows) {
        ++number;
        AddBrowserRow(list, QString::fromUtf16(row.key), number, EntryNumber(number), row.name,
                      QString::number(row.count));
    }
}

// The rows of a level below the root, once its columns are shown.
void BuildEntries(ListingSink& list, LibraryDb& db, const VirtualPath& path) {
    // Number 0 and an empty first column keep the up row out of the numbering, so the first entry
    // is number 1 at position 2.
    AddBrowserRow(list, UpKey(path), 0, QString(), texts::kUpRow);
    const QString prefix = FolderPrefix(path);
    if (path.level == L::ArtistAlbums) {
        // Without GROUP BY, count(*) yields exactly one row, holding 0 for an artist with no
        // songs, so value() has a row to read.
        const qint32 songs =
            db.QueryRow(QStringLiteral("SELECT count(*) FROM songinfo WHERE FK_Artist_ID = ?"),
                        {path.firstId})
                .value()
                .toInt32();
        // The empty text fills the Genre column, which puts the count appended next under Songs
        // count.
        const int row = AddBrowserRow(list, prefix + kAllSongsMarker, 1, EntryNumber(1),
                                      texts::kAllSongsRow, QString());
        AppendCount(list, row, songs);
    }
    const QString countSql = GroupedCountStatement(path);
    const Counts counts = countSql.isEmpty() ? Counts() : GroupedCounts(db, countSql);
    const BoundStatement listing = ListingStatement(path);
    switch (path.level) {
        case L::Artists:
            AddArtistRows(list, db, listing, counts);
            return;
        case L::ArtistAlbums:
            AddFolderRows(list, db, listing, prefix, 2, counts);
            return;
        case L::Albums:
        case L::Genres:
        case L::Playlists:
            AddFolderRows(list, db, listing, prefix, 1, counts);
            return;
        case L::GenreSongs:
        case L::PlaylistSongs:
            AddSongRows(list, db, listing, false);
            return;
        default:
            AddSongRows(list, db, listing, true);
            return;
    }
}

}  // namespace

BoundStatement ListingStatement(const VirtualPath& path) {
    const DbRow first{path.firstId};
    switch (path.level) {
        case L::Root:
            return {};
        case L::AllSongs:
            return {kSongSelection + kByTitle, {}};
        case L::Artists:
            return {QStringLiteral("SELECT artist.FK_Artist_ID, artist.Artist_Name FROM artist "
                                   "ORDER BY artist.Artist_Name ASC"),
                    {}};
        case L::ArtistAlbums:
            return {
                kAlbumSelection + QStringLiteral("WHERE album.FK_Artist_ID = ? ") + kByAlbumName,
                first};
        case L::ArtistAlbumSongs:
            // The album is found by its own id, the second in the path: /Artist/7/12 binds 12,
            // while 7 goes into the up row's key.
            return {kSongSelection + QStringLiteral("WHERE songinfo.FK_Album_ID = ? ") + kByTitle,
                    {path.secondId}};
        case L::ArtistSongs:
            return {kSongSelection + QStringLiteral("WHERE songinfo.FK_Artist_ID = ? ") + kByTitle,
                    first};
        case L::Albums:
            return {kAlbumSelection + kByAlbumName, {}};
        case L::AlbumSongs:
            return {kSongSelection + QStringLiteral("WHERE songinfo.FK_Album_ID = ? ") + kByTitle,
                    first};
        case L::Genres:
            return {QStringLiteral("SELECT genre.FK_Genre_ID, genre.Genre_Name FROM genre ORDER BY "
                                   "genre.Genre_Name ASC"),
                    {}};
        case L::GenreSongs:
            return {kSongSelection + QStringLiteral("WHERE songinfo.FK_Genre_ID = ?"), first};
        case L::Playlists:
            return {QStringLiteral("SELECT playlist.Playlist_ID, playlist.Playlist_Name FROM "
                                   "playlist ORDER BY playlist.Playlist_Name ASC"),
                    {}};
        case L::PlaylistSongs:
            // Gives one row per playlist item, so a song that is in the playlist twice is listed
            // twice, in the items' rowid order. The join has to precede the WHERE, hence its place
            // right after the shared selection.
            return {kSongSelection +
                        QStringLiteral("INNER JOIN playlist_item ON songinfo.DB_Song_ID = "
                                       "playlist_item.DB_Song_ID WHERE playlist_item.Playlist_ID = "
                                       "? ORDER BY playlist_item.rowid"),
                    first};
    }
    return {};
}

// The id must be the first column and the count the second, as GroupedCounts reads them. Artists
// count albums, playlists count items, and the other folder levels count songs.
QString GroupedCountStatement(const VirtualPath& path) {
    switch (path.level) {
        case L::Artists:
            return QStringLiteral("SELECT FK_Artist_ID, count(*) FROM album GROUP BY FK_Artist_ID");
        case L::ArtistAlbums:
        case L::Albums:
            return QStringLiteral(
                "SELECT FK_Album_ID, count(*) FROM songinfo GROUP BY FK_Album_ID");
        case L::Genres:
            return QStringLiteral(
                "SELECT FK_Genre_ID, count(*) FROM songinfo GROUP BY FK_Genre_ID");
        case L::Playlists:
            return QStringLiteral(
                "SELECT Playlist_ID, count(*) FROM playlist_item GROUP BY Playlist_ID");
        default:
            return QString();
    }
}

void BuildLevel(ListingSink& list, LibraryDb& db, const VirtualPath& path) {
    if (path.level == L::Root) {
        BuildRoot(list, db);
        return;
    }
    list.ClearRows();
    list.ClearColumns();
    AddColumnSet(list, ColumnsOf(path.level));
    // Runs while the list has its new columns and no rows yet, so the window can show the headings
    // before the statements run.
    list.ProcessEvents();
    // A command run from that pass may have closed the library; it emptied the list then.
    if (!db.IsOpen()) {
        return;
    }
    BuildEntries(list, db, path);
}

}  // namespace orvane
