#include "browser/browser_listing.h"

#include <QHash>

#include "browser/browser_list.h"
#include "browser/column_sets.h"
#include "browser/library_counts.h"
#include "browser/virtual_path.h"
#include "library/library_db.h"

namespace orvane {

namespace {

using Counts = QHash<qint64, qint32>;

const QString kSongSelection = QStringLiteral(
    "SELECT songinfo.DB_Song_ID, songinfo.DB_Song_Title, artist.Artist_Name, album.Album_Name, "
    "genre.Genre_Name FROM songinfo "
    "INNER JOIN artist ON songinfo.FK_Artist_ID = artist.FK_Artist_ID "
    "INNER JOIN album ON songinfo.FK_Album_ID = album.FK_Album_ID "
    "INNER JOIN genre ON songinfo.FK_Genre_ID = genre.FK_Genre_ID ");
const QString kByTitle = QStringLiteral("ORDER BY songinfo.DB_Song_Title ASC");

QString EntryNumber(qint32 number) {
    return QString::number(number) + u'.';
}

// The counts of a "SELECT id, count(*) ... GROUP BY id" statement, by id. One pass over the
// table in place of one scan per row: the id columns are not indexed, and the phone's file
// must not get an index. Groups whose id is no integer (NULL, text) equal no bound id.
Counts GroupedCounts(LibraryDb& db, const QString& sql) {
    Counts counts;
    for (const DbRow& row : db.QueryRows(sql)) {
        if (row[0].isInteger())
            counts.insert(row[0].toInt64(), row[1].toInt32());
    }
    return counts;
}

// Appends to each row from `first` on the count of the id at the end of its key.
void CountingPass(BrowserList& list, int first, const Counts& counts) {
    const int rows = list.RowCount();
    for (int i = first; i <= rows; ++i) {
        const qint32 count = counts.value(ReadKeyId(list.RowKey(i)));
        list.AppendCell(i, CellKey{u'D', i}, QString::number(count));
    }
}

void AddUpRow(BrowserList& list, const QString& parent) {
    AddBrowserRow(list, parent, 0, {QString(), QStringLiteral("..")});
}

// Song rows of `sql`; levels without their own genre leave the Genre column empty.
void AddSongRows(BrowserList& list, LibraryDb& db, const QString& sql, bool withGenre) {
    qint32 number = 0;
    for (const DbRow& row : db.QueryRows(sql)) {
        ++number;
        const QString key = QStringLiteral("SID_") + row[0].toString();
        if (withGenre) {
            AddBrowserRow(list, key, number,
                          {EntryNumber(number), row[1].toString(), row[2].toString(),
                           row[3].toString(), row[4].toString()});
        } else {
            AddBrowserRow(
                list, key, number,
                {EntryNumber(number), row[1].toString(), row[2].toString(), row[3].toString()});
        }
    }
}

// Rows of an (id, name[, genre]) statement keyed `prefix` + id, numbered from `first`.
void AddFolderRows(BrowserList& list, LibraryDb& db, const QString& sql, const QString& prefix,
                   qint32 first) {
    qint32 number = first - 1;
    for (const DbRow& row : db.QueryRows(sql)) {
        ++number;
        const QString key = prefix + row[0].toString();
        if (row.size() > 2) {
            AddBrowserRow(list, key, number,
                          {EntryNumber(number), row[1].toString(), row[2].toString()});
        } else {
            AddBrowserRow(list, key, number, {EntryNumber(number), row[1].toString()});
        }
    }
}

void BuildRoot(BrowserList& list, LibraryDb& db) {
    list.ClearColumns();
    AddColumnSet(list, ColumnSet::Root);
    list.ClearRows();
    const LibraryCounts counts = ReadLibraryCounts(db);
    const struct {
        const char16_t* name;
        qint32 count;
        const char16_t* key;
    } rows[] = {{u"All songs", counts.songs, u"/All songs"},
                {u"Artists", counts.artists, u"/Artist"},
                {u"Albums", counts.albums, u"/Album"},
                {u"Genres", counts.genres, u"/Genre"},
                {u"Playlists", counts.playlists, u"/Playlist"}};
    qint32 number = 0;
    for (const auto& row : rows) {
        ++number;
        AddBrowserRow(
            list, QString::fromUtf16(row.key), number,
            {EntryNumber(number), QString::fromUtf16(row.name), QString::number(row.count)});
    }
}

ColumnSet ColumnsOf(BrowserLevel level) {
    switch (level) {
        case BrowserLevel::Root:
            return ColumnSet::Root;
        case BrowserLevel::Artists:
            return ColumnSet::Artists;
        case BrowserLevel::ArtistAlbums:
        case BrowserLevel::Albums:
            return ColumnSet::Albums;
        case BrowserLevel::Genres:
            return ColumnSet::Genres;
        case BrowserLevel::Playlists:
            return ColumnSet::Playlists;
        default:
            return ColumnSet::Songs;
    }
}

void BuildArtists(BrowserList& list, LibraryDb& db) {
    AddUpRow(list, QStringLiteral("/"));
    const Counts albums = GroupedCounts(
        db, QStringLiteral("SELECT FK_Artist_ID, count(*) FROM album GROUP BY FK_Artist_ID"));
    qint32 number = 0;
    for (const DbRow& row :
         db.QueryRows(QStringLiteral("SELECT artist.FK_Artist_ID, artist.Artist_Name FROM artist "
                                     "ORDER BY artist.Artist_Name ASC"))) {
        ++number;
        AddBrowserRow(list, QStringLiteral("/Artist/") + row[0].toString(), number,
                      {EntryNumber(number), row[1].toString(),
                       QString::number(albums.value(row[0].toInt64()))});
    }
}

void BuildArtistAlbums(BrowserList& list, LibraryDb& db, qint64 artist) {
    const QString self = QStringLiteral("/Artist/") + QString::number(artist);
    AddUpRow(list, QStringLiteral("/Artist"));
    AddBrowserRow(list, self + u'/' + kAllSongsMarker, 1,
                  {EntryNumber(1), QStringLiteral("[All songs]"), QString()});
    AddFolderRows(list, db,
                  QStringLiteral("SELECT album.FK_Album_ID, album.Album_Name, genre.Genre_Name "
                                 "FROM album "
                                 "INNER JOIN genre ON album.FK_Genre_ID = genre.FK_Genre_ID "
                                 "WHERE album.FK_Artist_ID = %1 "
                                 "ORDER BY album.Album_Name ASC")
                      .arg(artist),
                  self + u'/', 2);
    CountingPass(list, 3,
                 GroupedCounts(db, QStringLiteral("SELECT FK_Album_ID, count(*) FROM songinfo "
                                                  "GROUP BY FK_Album_ID")));
    const qint32 songs =
        db.QueryRow(QStringLiteral("SELECT count(*) FROM songinfo WHERE FK_Artist_ID = ?"),
                    {artist})
            .value()
            .toInt32();
    list.AppendCell(2, CellKey{u'D', 2}, QString::number(songs));
}

// The levels below the root, once their columns are shown.
void BuildEntries(BrowserList& list, LibraryDb& db, const VirtualPath& path) {
    const QString first = QString::number(path.firstId);
    switch (path.level) {
        case BrowserLevel::Root:
            break;
        case BrowserLevel::AllSongs:
            AddUpRow(list, QStringLiteral("/"));
            AddSongRows(list, db, kSongSelection + kByTitle, true);
            break;
        case BrowserLevel::Artists:
            BuildArtists(list, db);
            break;
        case BrowserLevel::ArtistAlbums:
            BuildArtistAlbums(list, db, path.firstId);
            break;
        case BrowserLevel::ArtistAlbumSongs:
            AddUpRow(list, QStringLiteral("/Artist/") + first);
            AddSongRows(list, db,
                        kSongSelection +
                            QStringLiteral("WHERE songinfo.FK_Album_ID = %1 ").arg(path.secondId) +
                            kByTitle,
                        true);
            break;
        case BrowserLevel::ArtistSongs:
            AddUpRow(list, QStringLiteral("/Artist/") + first);
            AddSongRows(list, db,
                        kSongSelection + QStringLiteral("WHERE songinfo.FK_Artist_ID = ") + first +
                            u' ' + kByTitle,
                        true);
            break;
        case BrowserLevel::Albums:
            AddUpRow(list, QStringLiteral("/"));
            AddFolderRows(list, db,
                          QStringLiteral("SELECT album.FK_Album_ID, album.Album_Name, "
                                         "genre.Genre_Name FROM album "
                                         "INNER JOIN genre ON album.FK_Genre_ID = "
                                         "genre.FK_Genre_ID "
                                         "ORDER BY album.Album_Name ASC"),
                          QStringLiteral("/Album/"), 1);
            CountingPass(list, 2,
                         GroupedCounts(db, QStringLiteral("SELECT FK_Album_ID, count(*) FROM "
                                                          "songinfo GROUP BY FK_Album_ID")));
            break;
        case BrowserLevel::AlbumSongs:
            AddUpRow(list, QStringLiteral("/Album"));
            AddSongRows(list, db,
                        kSongSelection + QStringLiteral("WHERE songinfo.FK_Album_ID = ") + first +
                            u' ' + kByTitle,
                        true);
            break;
        case BrowserLevel::Genres:
            AddUpRow(list, QStringLiteral("/"));
            AddFolderRows(list, db,
                          QStringLiteral("SELECT genre.FK_Genre_ID, genre.Genre_Name FROM genre "
                                         "ORDER BY genre.Genre_Name ASC"),
                          QStringLiteral("/Genre/"), 1);
            CountingPass(list, 2,
                         GroupedCounts(db, QStringLiteral("SELECT FK_Genre_ID, count(*) FROM "
                                                          "songinfo GROUP BY FK_Genre_ID")));
            break;
        case BrowserLevel::GenreSongs:
            AddUpRow(list, QStringLiteral("/Genre"));
            AddSongRows(list, db,
                        kSongSelection + QStringLiteral("WHERE songinfo.FK_Genre_ID = ") + first,
                        false);
            break;
        case BrowserLevel::Playlists:
            AddUpRow(list, QStringLiteral("/"));
            AddFolderRows(list, db,
                          QStringLiteral("SELECT playlist.Playlist_ID, playlist.Playlist_Name "
                                         "FROM playlist ORDER BY playlist.Playlist_Name ASC"),
                          QStringLiteral("/Playlist/"), 1);
            CountingPass(list, 2,
                         GroupedCounts(db, QStringLiteral("SELECT Playlist_ID, count(*) FROM "
                                                          "playlist_item GROUP BY Playlist_ID")));
            break;
        case BrowserLevel::PlaylistSongs:
            AddUpRow(list, QStringLiteral("/Playlist"));
            AddSongRows(list, db,
                        kSongSelection +
                            QStringLiteral("INNER JOIN playlist_item ON songinfo.DB_Song_ID = "
                                           "playlist_item.DB_Song_ID "
                                           "WHERE playlist_item.Playlist_ID = ") +
                            first,
                        false);
            break;
    }
}

}  // namespace

void AddBrowserRow(BrowserList& list, const QString& key, qint32 rowNumber,
                   std::initializer_list<QString> values) {
    auto value = values.begin();
    const int row = list.AddRow(key, *value);
    char16_t letter = u'A';
    for (++value; value != values.end(); ++value, ++letter) {
        list.AppendCell(row, CellKey{letter, rowNumber}, *value);
    }
}

void BuildLevel(BrowserList& list, LibraryDb& db, const VirtualPath& path) {
    if (path.level == BrowserLevel::Root) {
        BuildRoot(list, db);
        return;
    }
    list.ClearRows();
    list.ClearColumns();
    AddColumnSet(list, ColumnsOf(path.level));
    list.ProcessEvents();
    // A command run from that pass may have closed the library; it emptied the list then.
    if (!db.isOpen())
        return;
    BuildEntries(list, db, path);
}

}  // namespace orvane
