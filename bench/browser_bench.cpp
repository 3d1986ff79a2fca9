// Builds a library of 50,000 songs in 5,000 albums and prints how long the browser takes to
// list the All songs and Albums levels into an in-memory list, beside SQLite stepping through
// the same statements on its own, and the memory the 50,000-row level takes; how long the
// list's filter takes a keystroke as a title is typed into it, and a sort by title. Then lists the
// same two levels end to end with "orvane-cli ls --json" from a library of 50,000 songs in
// 6,250 albums, in turns with "sqlite3 -json" running the same statements, and All songs again
// from a library that also holds columns and tables of the phone's that Orvane never reads.
//   browser_bench [ROUNDS]   (default 10; the best round of each is kept in process, the
//                             median end to end)
#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>

#include "browser/arranged_table.h"
#include "browser/browser_listing.h"
#include "browser/browser_table.h"
#include "browser/virtual_path.h"
#include "cli_runs.h"
#include "fixture_card.h"
#include "library/library_db.h"

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr int kSongs = 50000;
constexpr int kAlbums = 5000;
constexpr int kEndToEndAlbums = 6250;
constexpr int kArtists = 500;
constexpr int kGenres = 25;

[[noreturn]] void Fail(const char* what, sqlite3* db) {
    std::fprintf(stderr, "browser_bench: %s: %s\n", what, sqlite3_errmsg(db));
    std::exit(1);
}

void Exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(sql, db);
    }
}

// Runs `insert` once per row with `bind` filling its parameters.
void InsertRows(sqlite3* db, const char* insert, int rows,
                const std::function<void(sqlite3_stmt*, int)>& bind) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, insert, -1, &statement, nullptr) != SQLITE_OK) {
        Fail(insert, db);
    }
    for (int i = 0; i < rows; ++i) {
        bind(statement, i);
        if (sqlite3_step(statement) != SQLITE_DONE) {
            Fail(insert, db);
        }
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}

void BindText(sqlite3_stmt* statement, int index, const QByteArray& text) {
    sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

// Keys: artists 1.., genres, albums, then songs, each range after the last. Titles and
// names are spread so that the listings really sort.
void FillLibrary(const QString& path, int albums) {
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        Fail("open", db);
    }
    Exec(db, "BEGIN");
    const int firstGenre = kArtists + 1;
    const int firstAlbum = firstGenre + kGenres;
    const int firstSong = firstAlbum + albums;
    InsertRows(db, "INSERT INTO artist (FK_Artist_ID, Artist_Name) VALUES (?, ?)", kArtists,
               [](sqlite3_stmt* s, int i) {
                   sqlite3_bind_int(s, 1, i + 1);
                   BindText(s, 2, "Artist " + QByteArray::number((i * 37) % kArtists));
               });
    InsertRows(db, "INSERT INTO genre VALUES (?, ?)", kGenres, [&](sqlite3_stmt* s, int i) {
        sqlite3_bind_int(s, 1, firstGenre + i);
        BindText(s, 2, "Genre " + QByteArray::number(i));
    });
    InsertRows(db,
               "INSERT INTO album (FK_Album_ID, Album_Name, FK_Album_Artist_ID, FK_Artist_ID, "
               "FK_Genre_ID) VALUES (?, ?, ?, ?, ?)",
               albums, [&](sqlite3_stmt* s, int i) {
                   sqlite3_bind_int(s, 1, firstAlbum + i);
                   BindText(s, 2, "Album " + QByteArray::number((i * 7919) % albums));
                   sqlite3_bind_int(s, 3, i % kArtists + 1);
                   sqlite3_bind_int(s, 4, i % kArtists + 1);
                   sqlite3_bind_int(s, 5, firstGenre + i % kGenres);
               });
    InsertRows(db,
               "INSERT INTO songinfo (DB_Song_ID, DB_Song_Title, DB_Song_RootPath, "
               "DB_Song_FileName, DB_Song_BitRate, DB_Song_Duration, FK_Artist_ID, FK_Album_ID, "
               "FK_Album_Artist_ID, FK_Genre_ID) VALUES (?, ?, 'a\\b\\', 's.wma', 128000, "
               "180000, ?, ?, ?, ?)",
               kSongs, [&](sqlite3_stmt* s, int i) {
                   const int album = i % albums;
                   sqlite3_bind_int(s, 1, firstSong + i);
                   BindText(s, 2, "Song title " + QByteArray::number((i * 104729) % kSongs));
                   sqlite3_bind_int(s, 3, album % kArtists + 1);
                   sqlite3_bind_int(s, 4, firstAlbum + album);
                   sqlite3_bind_int(s, 5, album % kArtists + 1);
                   sqlite3_bind_int(s, 6, firstGenre + album % kGenres);
               });
    const QByteArray lastKey =
        "UPDATE dbinfo SET DB_Last_Key = " + QByteArray::number(firstSong + kSongs);
    Exec(db, lastKey.constData());
    Exec(db, "COMMIT");
    sqlite3_close(db);
}

// Gives the library what a phone's own holds beside the tables Orvane reads: more columns in
// songinfo and album, filled as a phone fills them, and tables of its own with their rows
// and indexes.
void WidenLibrary(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        Fail("open", db);
    }
    Exec(db, "BEGIN");
    for (const char* column :
         {"DB_Song_TitleReading TEXT", "DB_Song_ArtistReading TEXT", "DB_Song_AlbumReading TEXT",
          "DB_Song_Comment TEXT", "DB_Song_Lyrics TEXT", "DB_Song_PlayCount INTEGER",
          "DB_Song_SkipCount INTEGER", "DB_Song_DateAdded INTEGER", "DB_Song_Bpm INTEGER",
          "DB_Song_Mood TEXT", "DB_Song_DrmInfo BLOB", "DB_Song_Checksum TEXT"}) {
        Exec(db, ("ALTER TABLE songinfo ADD COLUMN " + QByteArray(column)).constData());
    }
    Exec(db,
         "UPDATE songinfo SET DB_Song_TitleReading = 'ソングタイトル ' || DB_Song_ID, "
         "DB_Song_ArtistReading = 'アーティスト ' || FK_Artist_ID, "
         "DB_Song_AlbumReading = 'アルバム ' || FK_Album_ID, "
         "DB_Song_Comment = 'Ripped from the shop copy, track ' || (DB_Song_ID % 17), "
         "DB_Song_Lyrics = printf('%.*c', 300 + DB_Song_ID % 400, 'l'), "
         "DB_Song_PlayCount = DB_Song_ID % 97, DB_Song_SkipCount = DB_Song_ID % 5, "
         "DB_Song_DateAdded = 1262304000 + DB_Song_ID * 60, DB_Song_Bpm = 80 + DB_Song_ID % 90, "
         "DB_Song_Mood = 'calm', DB_Song_DrmInfo = zeroblob(64), "
         "DB_Song_Checksum = hex(randomblob(16))");
    Exec(db, "ALTER TABLE album ADD COLUMN Album_Reading TEXT");
    Exec(db, "UPDATE album SET Album_Reading = 'アルバム ' || FK_Album_ID");
    Exec(db,
         "CREATE TABLE play_history (DB_Song_ID INTEGER, Played_At INTEGER, Played_Ms INTEGER)");
    Exec(db,
         "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199999) "
         "INSERT INTO play_history SELECT (SELECT min(DB_Song_ID) FROM songinfo) + i % 50000, "
         "1262304000 + i * 30, i % 240000 FROM n");
    Exec(db, "CREATE INDEX play_history_song ON play_history (DB_Song_ID)");
    Exec(db, "INSERT INTO album_art SELECT FK_Album_ID, randomblob(4096) FROM album");
    Exec(db, "CREATE INDEX album_art_album ON album_art (FK_Album_ID)");
    Exec(db, "CREATE TABLE podcast (Podcast_ID INTEGER PRIMARY KEY, Podcast_Url TEXT)");
    Exec(db, "CREATE TABLE recording (Recording_ID INTEGER PRIMARY KEY, Recording_Path TEXT)");
    Exec(db, "COMMIT");
    sqlite3_close(db);
}

// The time this thread has run, in ms: the machine may be busy with other work.
double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// SQLite alone: prepare, step through every row and read every column in the form the file
// holds it (integers, texts in the library's UTF-8), converting nothing.
double SqliteMs(sqlite3* db, const QString& sql, qint64& checksum) {
    const double start = CpuMs();
    sqlite3_stmt* statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), -1, &statement, nullptr) != SQLITE_OK) {
        Fail("prepare", db);
    }
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_INTEGER) {
                checksum += sqlite3_column_int64(statement, c);
            } else {
                sqlite3_column_text(statement, c);
                checksum += sqlite3_column_bytes(statement, c);
            }
        }
    }
    sqlite3_finalize(statement);
    return CpuMs() - start;
}

double LevelMs(LibraryDb& db, const VirtualPath& path, BrowserTable& table) {
    const double start = CpuMs();
    BuildLevel(table, db, path);
    return CpuMs() - start;
}

// The count column against one count statement per row, as the phone's own tools would ask.
bool CountsMatch(LibraryDb& db, const BrowserTable& albums) {
    for (int row = 2; row <= albums.RowCount(); ++row) {
        const qint64 id = ReadKeyId(albums.RowKey(row));
        const QString expected =
            db.QueryRow(QStringLiteral("SELECT count(*) FROM songinfo WHERE FK_Album_ID = ?"), {id})
                .value()
                .toString();
        if (albums.RowAt(row).cells.last().text != expected) {
            return false;
        }
    }
    return albums.RowCount() == kAlbums + 1;
}

// The filter typed a letter at a time over the All songs level, as the window's list keeps it.
struct FilterTimes {
    double firstKey = 0;  // its texts are put in search form then, once a level
    double meanKey = 0;
    double worstKey = 0;
    double clear = 0;
    double sortByTitle = 0;
    int shown = 0;  // rows left by the whole filter
};

FilterTimes TypeFilter(LibraryDb& db, const VirtualPath& path, TextRules rules) {
    ArrangedTable table(rules);
    BuildLevel(table, db, path);
    table.LevelListed(true);
    // Matches a few dozen titles once typed whole ("Song title 4999" and on).
    const QString typed = QStringLiteral("song title 4999");
    FilterTimes times;
    double total = 0;
    for (qsizetype length = 1; length <= typed.size(); ++length) {
        const double start = CpuMs();
        table.SetFilter(typed.left(length));
        const double took = CpuMs() - start;
        if (length == 1) {
            times.firstKey = took;
        } else {
            total += took;
            times.worstKey = std::max(times.worstKey, took);
        }
    }
    times.meanKey = total / static_cast<double>(typed.size() - 1);
    times.shown = table.RowCount() - 1;
    double start = CpuMs();
    table.SetFilter(QString());
    times.clear = CpuMs() - start;
    start = CpuMs();
    table.SortBy(2);
    times.sortByTitle = CpuMs() - start;
    return times;
}

// Peak and current resident memory in KiB, from /proc/self/status.
qint64 StatusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(qstrlen(field)).trimmed().split(' ')[0].toLongLong();
        }
    }
    return -1;
}

// Lets the peak resident memory start again from the current one.
void ResetPeakMemory() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly)) {
        clearRefs.write("5");
    }
}

// The two levels as a user lists them, orvane-cli against the sqlite3 shell on the same file.
void CompareEndToEnd(int rounds) {
    const std::optional<QString> sqlite3Shell = bench::FindProgram(QStringLiteral("sqlite3"));
    if (!sqlite3Shell) {
        std::printf(
            "end to end: the sqlite3 shell is not installed (Debian package sqlite3): no "
            "comparison\n");
        return;
    }
    FixtureCard card;
    FillLibrary(card.LibraryPath(), kEndToEndAlbums);
    QTemporaryDir home;
    const QString library = card.LibraryPath();
    const QString root = card.Root();
    const QString environment = QStringLiteral("ORVANE_HOME=") + home.path();
    const auto ls = [&](const QString& path) {
        return bench::Contender{QStringLiteral("orvane-cli ls --json '%1'").arg(path), {}, [=] {
                                    return bench::RunProgram(
                                        bench::OrvaneCli(),
                                        {QStringLiteral("--card"), root, QStringLiteral("ls"),
                                         QStringLiteral("--json"), path},
                                        QStringLiteral("/dev/null"), {environment});
                                }};
    };
    const auto shell = [&](const QString& name, const QString& sql) {
        return bench::Contender{name, {}, [=] {
                                    return bench::RunProgram(
                                        *sqlite3Shell, {QStringLiteral("-readonly"),
                                                        QStringLiteral("-json"), library, sql});
                                }};
    };
    const bench::Contender songs = ls(QStringLiteral("/All songs"));
    const bench::Contender songsShell =
        shell(QStringLiteral("sqlite3 -json, the same statement"),
              ListingStatement(*ParseVirtualPath(QStringLiteral("/All songs"))).sql);
    bench::PrintComparison("end to end, All songs, 50,000 songs", songs, songsShell,
                           bench::CompareInTurns(songs, songsShell, rounds), rounds, 1.3);
    const bench::Contender albums = ls(QStringLiteral("/Album"));
    const bench::Contender albumsShell = shell(
        QStringLiteral("sqlite3 -json, listing + grouped count"),
        QStringLiteral(
            "SELECT album.FK_Album_ID, album.Album_Name, genre.Genre_Name, counts.songs FROM album "
            "INNER JOIN genre ON album.FK_Genre_ID = genre.FK_Genre_ID LEFT JOIN (SELECT "
            "FK_Album_ID, count(*) AS songs FROM songinfo GROUP BY FK_Album_ID) AS counts ON "
            "counts.FK_Album_ID = album.FK_Album_ID ORDER BY album.Album_Name ASC"));
    bench::PrintComparison("end to end, Albums with counts, 6,250 albums", albums, albumsShell,
                           bench::CompareInTurns(albums, albumsShell, rounds), rounds, 1.3);
    WidenLibrary(library);
    bench::PrintComparison(
        "end to end, All songs, 50,000 songs, with the phone's other columns and tables", songs,
        songsShell, bench::CompareInTurns(songs, songsShell, rounds), rounds, 1.3);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;
    FixtureCard card;
    FillLibrary(card.LibraryPath(), kAlbums);

    LibraryDb db;
    db.OpenFile(card.LibraryPath(), LibraryDb::Access::ReadOnly);
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(card.LibraryPath()).constData(), &raw,
                        SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        Fail("open", raw);
    }

    const VirtualPath allSongs = *ParseVirtualPath(QStringLiteral("/All songs"));
    const VirtualPath albums = *ParseVirtualPath(QStringLiteral("/Album"));
    ResetPeakMemory();
    const qint64 rssBefore = StatusKiB("VmRSS:");
    qint64 rowsListed = 0;
    {
        BrowserTable table;
        BuildLevel(table, db, allSongs);
        rowsListed = table.RowCount() - 1;
    }
    const qint64 peak = StatusKiB("VmHWM:");
    // The rounds interleave the measures, so that a busy moment of the machine weighs on all.
    qint64 checksum = 0;
    double sqliteSongs = 1e300, sqliteAlbums = 1e300, sqliteAlbumCounts = 1e300;
    double levelSongs = 1e300, levelAlbums = 1e300;
    // One list for each level, rebuilt round after round, as the window keeps one list.
    BrowserTable songTable;
    BrowserTable albumTable;
    for (int round = 0; round < rounds; ++round) {
        sqliteSongs =
            std::min(sqliteSongs, SqliteMs(raw, ListingStatement(allSongs).sql, checksum));
        levelSongs = std::min(levelSongs, LevelMs(db, allSongs, songTable));
        sqliteAlbums =
            std::min(sqliteAlbums, SqliteMs(raw, ListingStatement(albums).sql, checksum));
        sqliteAlbumCounts =
            std::min(sqliteAlbumCounts, SqliteMs(raw, GroupedCountStatement(albums), checksum));
        levelAlbums = std::min(levelAlbums, LevelMs(db, albums, albumTable));
    }
    const bool countsMatch = CountsMatch(db, albumTable);
    // The plain rules, and the Japanese ones (the Japanese collation's sort).
    FilterTimes filters[2];
    for (const TextRules rules : {TextRules::Plain, TextRules::Japanese}) {
        FilterTimes& filter = filters[rules == TextRules::Japanese ? 1 : 0];
        filter = {1e300, 1e300, 1e300, 1e300, 1e300, 0};
        for (int round = 0; round < rounds; ++round) {
            const FilterTimes times = TypeFilter(db, allSongs, rules);
            filter.firstKey = std::min(filter.firstKey, times.firstKey);
            filter.meanKey = std::min(filter.meanKey, times.meanKey);
            filter.worstKey = std::min(filter.worstKey, times.worstKey);
            filter.clear = std::min(filter.clear, times.clear);
            filter.sortByTitle = std::min(filter.sortByTitle, times.sortByTitle);
            filter.shown = times.shown;
        }
    }
    const FilterTimes& filter = filters[0];
    const FilterTimes& japanese = filters[1];

    sqlite3_close(raw);

    std::printf("library: %d songs, %d albums, %d artists, %d genres (checksum %lld)\n", kSongs,
                kAlbums, kArtists, kGenres, static_cast<long long>(checksum));
    std::printf("thread CPU time, best of %d rounds\n", rounds);
    std::printf("All songs level (%lld rows):   %8.1f ms; SQLite alone %8.1f ms; ratio %.2f\n",
                static_cast<long long>(rowsListed), levelSongs, sqliteSongs,
                levelSongs / sqliteSongs);
    std::printf(
        "Albums level with counts:      %8.1f ms; SQLite alone %8.1f ms listing + %.1f ms "
        "grouped count; ratio %.2f (to the listing alone %.2f)\n",
        levelAlbums, sqliteAlbums, sqliteAlbumCounts,
        levelAlbums / (sqliteAlbums + sqliteAlbumCounts), levelAlbums / sqliteAlbums);
    std::printf("album counts equal one count statement per album: %s\n",
                countsMatch ? "yes" : "NO");
    std::printf(
        "peak resident memory building the All songs level: %lld KiB (%lld KiB above "
        "the %lld KiB before it)\n",
        static_cast<long long>(peak), static_cast<long long>(peak - rssBefore),
        static_cast<long long>(rssBefore));
    std::printf(
        "filter typed over the All songs level (%d rows, the list's rows alone, without the "
        "view): first key %.1f ms (puts the texts in search form), then %.1f ms a key, worst "
        "%.1f ms (goal: under 30 ms); %d rows left; cleared in %.1f ms; sorted by title in "
        "%.1f ms\n",
        kSongs, filter.firstKey, filter.meanKey, filter.worstKey, filter.shown, filter.clear,
        filter.sortByTitle);
    std::printf(
        "the same under the Japanese rules (kana folded, the Japanese collation): first key "
        "%.1f ms, then %.1f ms a key, worst %.1f ms; %d rows left; sorted by title in %.1f ms\n",
        japanese.firstKey, japanese.meanKey, japanese.worstKey, japanese.shown,
        japanese.sortByTitle);
    std::fflush(stdout);
    CompareEndToEnd(rounds);
    return countsMatch ? 0 : 1;
}
