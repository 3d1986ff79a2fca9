/*
 * Builds each level of the library and compares the list with the rows, headers, cell keys and
 * column widths expected. The tests share one library, made by Fill before the first test and made
 * again by cleanup after a test that sets changed_. Rows builds a path into the scene's table and
 * returns each row as its key, number and cells joined by bars, and Song writes the expected row
 * of a song in the same form. The last tests drive BuildLevel or a LibraryBrowser directly to
 * check the message pass and a failing statement.
 */
#include "browser/browser_listing.h"

#include <QTest>
#include <memory>

#include "browser/library_browser.h"
#include "browser_scene.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// A list that notes what it showed when the listing let window messages run.
class WatchedTable : public BrowserTable {
public:
    using BrowserTable::BrowserTable;
    // Takes its snapshot before calling onPass, so the counts describe the list as the listing
    // left it and not what the callback did.
    void ProcessEvents() override {
        ++passes;
        rowsAtPass = RowCount();
        columnsAtPass = ColumnCount();
        if (onPass) {
            onPass();
        }
    }
    int passes = 0;
    // Minus one cannot be a real count, so a pass that never came is not mistaken for one over an
    // empty list.
    int rowsAtPass = -1;
    int columnsAtPass = -1;
    // Lets a test act in the middle of a listing, such as closing the library. It may stay empty.
    std::function<void()> onPass;
};

}  // namespace

// The library's levels as the list shows them.
class BrowserListingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BrowserScene> s_;
    // The keys of the songs and, below, of the other entries, read again at each Fill. The latter
    // are kept as text because they go straight into paths.
    qint32 alpha_ = 0, beta_ = 0, gamma_ = 0, delta_ = 0;
    QString nova_, iris_, empty_, blue_, air_, red_, pop_, jazz_, mix_, zed_;

    // Looks up the key of an entry by its name. The names of tables and columns cannot be bound as
    // parameters, so the statement is put together as text, for the fixed names used here.
    QString Id(const QString& table, const QString& idColumn, const QString& nameColumn,
               const QString& name) {
        return s_->Value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'")
                             .arg(idColumn, table, nameColumn, name));
    }
    QStringList Rows(const QString& path) {
        s_->Build(path);
        return s_->Rows();
    }
    // The row of a song as Rows gives it: key 7, number 1 and "Alpha|Nova" become
    // "SID_7|1.|Alpha|Nova". The rest is filled in last, so a percent sign in a title is not taken
    // for a placeholder.
    QString Song(qint32 key, int number, const QString& rest) {
        return QStringLiteral("SID_%1|%2.|%3").arg(key).arg(number).arg(rest);
    }

    // The tests below that change the library set this, so that the next test gets a new one.
    bool changed_ = false;

    // Replaces the library with a new one holding the same songs, artists and playlists. The
    // contents are chosen for the edge cases: an artist without albums, a playlist without songs
    // and another that holds a song twice.
    void Fill() {
        s_ = std::make_unique<BrowserScene>();
        Transaction fill(s_->db);
        // Beta goes in before Alpha so that the order of adding differs from the order by title;
        // otherwise the genre level's order could not be told apart from a sort.
        beta_ = s_->AddSong("Beta", "Nova", "Blue", "Pop");
        alpha_ = s_->AddSong("Alpha", "Nova", "Blue", "Pop");
        gamma_ = s_->AddSong("Gamma", "Nova", "Air", "Jazz");
        delta_ = s_->AddSong("Delta", "Iris", "Red", "Jazz");
        FindOrCreateArtist(s_->db, QStringLiteral("Empty"));
        const qint32 mix = s_->library.AddPlaylist(QStringLiteral("Mix"));
        // Gamma is added twice around Alpha, so the playlist's order is neither by title nor by
        // key.
        s_->library.AddToPlaylist(mix, gamma_);
        s_->library.AddToPlaylist(mix, alpha_);
        s_->library.AddToPlaylist(mix, gamma_);
        s_->library.AddPlaylist(QStringLiteral("Zed"));
        fill.Commit();
        nova_ = Id("artist", "FK_Artist_ID", "Artist_Name", "Nova");
        iris_ = Id("artist", "FK_Artist_ID", "Artist_Name", "Iris");
        empty_ = Id("artist", "FK_Artist_ID", "Artist_Name", "Empty");
        blue_ = Id("album", "FK_Album_ID", "Album_Name", "Blue");
        air_ = Id("album", "FK_Album_ID", "Album_Name", "Air");
        red_ = Id("album", "FK_Album_ID", "Album_Name", "Red");
        pop_ = Id("genre", "FK_Genre_ID", "Genre_Name", "Pop");
        jazz_ = Id("genre", "FK_Genre_ID", "Genre_Name", "Jazz");
        mix_ = QString::number(mix);
        zed_ = Id("playlist", "Playlist_ID", "Playlist_Name", "Zed");
    }

private Q_SLOTS:
    void initTestCase() { Fill(); }
    // Runs after each test function and each of its data rows. A failed comparison leaves the test
    // early, so tests set changed_ before they touch the library and the next one still gets a new
    // copy.
    void cleanup() {
        if (changed_) {
            Fill();
        }
        changed_ = false;
    }

    void rootCountsEverything() {
        // The three artists include Empty, which has no album. The root has no ".." row, as there
        // is nothing above it.
        QCOMPARE(Rows("/"), (QStringList{"/All songs|1.|All songs|4", "/Artist|2.|Artists|3",
                                         "/Album|3.|Albums|3", "/Genre|4.|Genres|2",
                                         "/Playlist|5.|Playlists|2"}));
        QCOMPARE(s_->Headers(), (QStringList{"", "Music Database - Root", "Items count"}));
    }

    void emptyLibraryShowsZeroCountsAndUpRowsOnly() {
        // A scene of its own, so the shared library is left as it is.
        BrowserScene empty;
        empty.Build("/");
        QCOMPARE(empty.Rows(), (QStringList{"/All songs|1.|All songs|0", "/Artist|2.|Artists|0",
                                            "/Album|3.|Albums|0", "/Genre|4.|Genres|0",
                                            "/Playlist|5.|Playlists|0"}));
        for (const char* path : {"/All songs", "/Artist", "/Album", "/Genre", "/Playlist"}) {
            empty.Build(path);
            QCOMPARE(empty.Rows(), QStringList{"/||.."});
        }
    }

    void allSongsAreOrderedByTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("level") << "/All songs";
        QTest::newRow("further components ignored") << "/All songs/x/7";
    }
    void allSongsAreOrderedByTitle() {
        QFETCH(QString, path);
        QCOMPARE(Rows(path), (QStringList{"/||..", Song(alpha_, 1, "Alpha|Nova|Blue|Pop"),
                                          Song(beta_, 2, "Beta|Nova|Blue|Pop"),
                                          Song(delta_, 3, "Delta|Iris|Red|Jazz"),
                                          Song(gamma_, 4, "Gamma|Nova|Air|Jazz")}));
        QCOMPARE(s_->Headers(), (QStringList{"", "Title", "Author", "Album", "Genre", "Track"}));
    }

    // The track number comes last, after the genre (empty on the genre and playlist levels);
    // a song without one ends at its genre.
    void songsShowTheirTrackNumberLast_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("rows");
        // These rows are written once, before the first runs, but the library is filled again
        // after each. The keys used here hold because Fill adds the same entries in the same order
        // every time.
        QTest::newRow("album") << "/Album/" + blue_
                               << QStringList{"/Album||..",
                                              Song(alpha_, 1, "Alpha|Nova|Blue|Pop|4"),
                                              Song(beta_, 2, "Beta|Nova|Blue|Pop")};
        // The empty field between album and track number stands for the genre, which this level
        // leaves out; without it the 4 would land in the genre column.
        QTest::newRow("genre") << "/Genre/" + pop_
                               << QStringList{"/Genre||..", Song(beta_, 1, "Beta|Nova|Blue"),
                                              Song(alpha_, 2, "Alpha|Nova|Blue||4")};
        QTest::newRow("playlist") << "/Playlist/" + mix_
                                  << QStringList{"/Playlist||..", Song(gamma_, 1, "Gamma|Nova|Air"),
                                                 Song(alpha_, 2, "Alpha|Nova|Blue||4"),
                                                 Song(gamma_, 3, "Gamma|Nova|Air")};
    }
    void songsShowTheirTrackNumberLast() {
        QFETCH(QString, path);
        QFETCH(QStringList, rows);
        changed_ = true;
        s_->db.QueryRow(
            QStringLiteral("UPDATE songinfo SET DB_Song_Track_ID = 4 WHERE DB_Song_ID = ?"),
            {alpha_});
        QCOMPARE(Rows(path), rows);
    }

    void namesReadWholeInEveryTextEncoding_data() {
        QTest::addColumn<QString>("encoding");
        QTest::newRow("utf-8") << "UTF-8";
        QTest::newRow("utf-16le") << "UTF-16le";
        QTest::newRow("utf-16be") << "UTF-16be";
    }
    void namesReadWholeInEveryTextEncoding() {
        QFETCH(QString, encoding);
        BrowserScene scene(LibraryFormat{4096, encoding});
        // Mixes accented letters, a symbol and U+1D11E, which takes two units in UTF-16 and four
        // bytes in UTF-8. A length counted in characters would cut the title short.
        const QString title = QStringLiteral("\u00c9t\u00e9 \u266b \U0001D11E");
        const qint32 key = scene.AddSong(title, "Bj\u00f6rk", "\u30a2\u30eb\u30d0\u30e0", "Pop");
        scene.Build("/All songs");
        QCOMPARE(scene.Rows().last(),
                 Song(key, 1, title + "|Bj\u00f6rk|\u30a2\u30eb\u30d0\u30e0|Pop"));
    }

    void rowsCarryCellKeysOfTheirNumber() {
        s_->Build("/All songs");
        // Joins nothing: the keys of a row come back cell by cell, so a missing or extra cell
        // shows as a different list.
        const auto keys = [&](int row) {
            QStringList texts;
            for (const BrowserTable::Cell& cell : s_->table.RowAt(row).cells) {
                texts << cell.key.Text();
            }
            return texts;
        };
        QCOMPARE(keys(1), (QStringList{"A0"}));
        // Row 3 is entry 2, because ".." takes row 1, and its four cells share that number.
        QCOMPARE(keys(3), (QStringList{"A2", "B2", "C2", "D2"}));
        s_->Build("/Album");
        // Counts are keyed by list position, one past the entry number.
        QCOMPARE(keys(2), (QStringList{"A1", "B1", "D2"}));
    }

    void artistsCountTheirAlbums() {
        // Empty is listed with a zero, so artists without albums are not dropped by the counting.
        QCOMPARE(Rows("/Artist"), (QStringList{"/||..", "/Artist/" + empty_ + "|1.|Empty|0",
                                               "/Artist/" + iris_ + "|2.|Iris|1",
                                               "/Artist/" + nova_ + "|3.|Nova|2"}));
        QCOMPARE(s_->Headers(), (QStringList{"", "Artist", "Albums count"}));
    }

    void artistAlbumsStartWithAllSongs() {
        const QString self = "/Artist/" + nova_;
        // The first entry counts songs across the albums, here 1 in Air and 2 in Blue, and has no
        // genre. Its path ends in a marker where an album's key would stand.
        QCOMPARE(Rows(self), (QStringList{"/Artist||..", self + "/>QDHSNK<|1.|[All songs]||3",
                                          self + "/" + air_ + "|2.|Air|Jazz|1",
                                          self + "/" + blue_ + "|3.|Blue|Pop|2"}));
        QCOMPARE(s_->table.RowAt(2).cells.last().key, (CellKey{u'D', 2}));
        QCOMPARE(s_->Headers(), (QStringList{"", "Album Name", "Genre", "Songs count"}));
    }

    void artistWithoutAlbumsShowsAllSongsOnly() {
        const QString self = "/Artist/" + empty_;
        // The entry for all songs does not depend on there being an album.
        QCOMPARE(Rows(self), (QStringList{"/Artist||..", self + "/>QDHSNK<|1.|[All songs]||0"}));
    }

    void artistSongLevels() {
        const QString self = "/Artist/" + nova_;
        // The ".." row of both kinds of song list leads back to the artist and not to the list of
        // artists.
        QCOMPARE(Rows(self + "/>QDHSNK<"),
                 (QStringList{self + "||..", Song(alpha_, 1, "Alpha|Nova|Blue|Pop"),
                              Song(beta_, 2, "Beta|Nova|Blue|Pop"),
                              Song(gamma_, 3, "Gamma|Nova|Air|Jazz")}));
        // Whatever follows the album's key is ignored.
        QCOMPARE(Rows(self + "/" + blue_ + "/more"),
                 (QStringList{self + "||..", Song(alpha_, 1, "Alpha|Nova|Blue|Pop"),
                              Song(beta_, 2, "Beta|Nova|Blue|Pop")}));
    }

    void albumsCountTheirSongs() {
        QCOMPARE(Rows("/Album"), (QStringList{"/||..", "/Album/" + air_ + "|1.|Air|Jazz|1",
                                              "/Album/" + blue_ + "|2.|Blue|Pop|2",
                                              "/Album/" + red_ + "|3.|Red|Jazz|1"}));
        QCOMPARE(Rows("/Album/" + blue_ + "/x"),
                 (QStringList{"/Album||..", Song(alpha_, 1, "Alpha|Nova|Blue|Pop"),
                              Song(beta_, 2, "Beta|Nova|Blue|Pop")}));
    }

    void genreSongsComeInTheEnginesOrderWithoutGenre() {
        QCOMPARE(Rows("/Genre"), (QStringList{"/||..", "/Genre/" + jazz_ + "|1.|Jazz|2",
                                              "/Genre/" + pop_ + "|2.|Pop|2"}));
        QCOMPARE(s_->Headers(), (QStringList{"", "Genre", "Songs count"}));
        QCOMPARE(s_->table.Columns()[2].key, QStringLiteral("a3"));
        // Beta was added before Alpha; no ordering by title here.
        QCOMPARE(Rows("/Genre/" + pop_),
                 (QStringList{"/Genre||..", Song(beta_, 1, "Beta|Nova|Blue"),
                              Song(alpha_, 2, "Alpha|Nova|Blue")}));
    }

    void playlistHoldingASongTwiceShowsItTwice() {
        QCOMPARE(Rows("/Playlist"), (QStringList{"/||..", "/Playlist/" + mix_ + "|1.|Mix|3",
                                                 "/Playlist/" + zed_ + "|2.|Zed|0"}));
        QCOMPARE(s_->Headers(), (QStringList{"", "Playlist name", "Songs count"}));
        // The count of 3 above includes the repeat, and the songs come in the order they were
        // added to the playlist.
        QCOMPARE(
            Rows("/Playlist/" + mix_),
            (QStringList{"/Playlist||..", Song(gamma_, 1, "Gamma|Nova|Air"),
                         Song(alpha_, 2, "Alpha|Nova|Blue"), Song(gamma_, 3, "Gamma|Nova|Air")}));
        QCOMPARE(Rows("/Playlist/" + zed_), QStringList{"/Playlist||.."});
    }

    void songWithoutItsGenreIsCountedButNotListed() {
        changed_ = true;
        const qint32 lost = s_->AddSong("Lost", "Iris", "Red", "Jazz");
        // Points the song at a genre that does not exist. The song's own row is intact, which is
        // why counts and listings differ below.
        s_->db.QueryRow(QStringLiteral("UPDATE songinfo SET FK_Genre_ID = 999999 WHERE "
                                       "DB_Song_ID = ?"),
                        {lost});
        // The counts rise by one: 5 songs in the library, 2 on the album Red and 2 for Iris.
        QCOMPARE(Rows("/").first(), QStringLiteral("/All songs|1.|All songs|5"));
        QCOMPARE(Rows("/Album").last(), "/Album/" + red_ + "|3.|Red|Jazz|2");
        QCOMPARE(Rows("/Artist/" + iris_).at(1),
                 "/Artist/" + iris_ + "/>QDHSNK<|1.|[All songs]||2");
        // The same three places that counted the song must not list it.
        for (const QString& path :
             {QStringLiteral("/All songs"), "/Album/" + red_, "/Artist/" + iris_ + "/>QDHSNK<"}) {
            QVERIFY2(!Rows(path).join(u'\n').contains(QStringLiteral("Lost")), qPrintable(path));
        }
    }

    // Counts read one grouped statement; they must equal counting row by row.
    void countsMatchCountingEachId() {
        changed_ = true;
        // Adds rows that belong to no entry: a song with no album and a text where the genre's key
        // belongs, and a playlist item with a NULL. Grouping puts these into groups of their own,
        // which must not shift the counts of real entries.
        s_->db.ExecuteBatch(QStringLiteral(
            "INSERT INTO songinfo (DB_Song_ID, FK_Album_ID, FK_Genre_ID) VALUES (900001, NULL, "
            "'x'); INSERT INTO playlist_item VALUES (NULL, 1)"));
        const struct {
            const char* path;
            const char* sql;
        } levels[] = {{"/Album", "SELECT count(*) FROM songinfo WHERE FK_Album_ID = ?"},
                      {"/Genre", "SELECT count(*) FROM songinfo WHERE FK_Genre_ID = ?"},
                      {"/Playlist", "SELECT count(*) FROM playlist_item WHERE Playlist_ID = ?"},
                      {"/Artist", "SELECT count(*) FROM album WHERE FK_Artist_ID = ?"}};
        // Starts at row 2 to skip "..". Each row's key gives the id to count for, and the last
        // cell holds the number shown.
        for (const auto& level : levels) {
            s_->Build(level.path);
            for (int row = 2; row <= s_->table.RowCount(); ++row) {
                const qint64 id = ReadKeyId(s_->table.RowKey(row));
                const QString expected =
                    s_->db.QueryRow(QString::fromLatin1(level.sql), {id}).value().toString();
                QCOMPARE(s_->table.RowAt(row).cells.last().text, expected);
            }
        }
    }

    void pathsNamingNoLevelLeaveTheListAlone_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("letter case") << "/artist";
        QTest::newRow("plural") << "/Artists";
        QTest::newRow("unknown") << "/Songs/1";
        QTest::newRow("no slash") << "Album";
        QTest::newRow("empty") << "";
    }
    void pathsNamingNoLevelLeaveTheListAlone() {
        QFETCH(QString, path);
        LibraryBrowser browser(s_->table);
        // Fills the list with a real level first, so that a list left alone can be told from one
        // that was emptied.
        browser.SetCurrentPath(QStringLiteral("/Album"));
        browser.Refresh(s_->db);
        const QStringList before = s_->Rows();
        const QStringList headers = s_->Headers();
        browser.SetCurrentPath(path);
        browser.Refresh(s_->db);
        QCOMPARE(s_->Rows(), before);
        QCOMPARE(s_->Headers(), headers);
    }

    // Path components reach the statements only as the number they begin with.
    void hostilePathComponentsReachTheStatementsAsNumbers() {
        // The component begins with the album's number, so that album alone is listed. Taken as
        // part of the statement, the condition would have brought in the other albums' songs.
        QCOMPARE(Rows("/Album/" + red_ + " OR 1=1"),
                 (QStringList{"/Album||..", Song(delta_, 1, "Delta|Iris|Red|Jazz")}));
        // With no number at the start, the component matches no genre and leaves just the ".."
        // row; the count at the end shows the table is still there.
        QCOMPARE(Rows("/Genre/x'; DROP TABLE songinfo; --"), QStringList{"/Genre||.."});
        // One row for ".." and one for Delta, the single song by Iris.
        QCOMPARE(Rows("/Artist/" + iris_ + " OR 1=1/>QDHSNK<").size(), 2);
        QCOMPARE(s_->Value("SELECT count(*) FROM songinfo"), QStringLiteral("4"));
    }

    void columnWidthsFollowTheListWidth_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QList<double>>("widths");
        // W = 2000, p = 2.
        QTest::newRow("root") << "/" << QList<double>{60, 1740, 160};
        // The widths add up to 2000 - 20 * 2 = 1960. Taking off 60 for the number and 120 for the
        // track leaves 1780, of which the title gets 40 percent, 712, and the other three 20
        // percent each, 356.
        QTest::newRow("songs") << "/All songs" << QList<double>{60, 712, 356, 356, 356, 120};
        QTest::newRow("artists") << "/Artist" << QList<double>{60, 1740, 160};
        // Here 1960 - 60 - 160 leaves 1740, shared 70 to 30 between name and genre: 1218 and 522.
        QTest::newRow("albums") << "/Album" << QList<double>{60, 1218, 522, 160};
        QTest::newRow("artist albums") << "/Artist/" + nova_ << QList<double>{60, 1218, 522, 160};
        QTest::newRow("genres") << "/Genre" << QList<double>{60, 1740, 160};
        QTest::newRow("playlists") << "/Playlist" << QList<double>{60, 1740, 160};
    }
    void columnWidthsFollowTheListWidth() {
        QFETCH(QString, path);
        QFETCH(QList<double>, widths);
        s_->Build(path);
        QList<double> actual;
        double sum = 0;
        for (const BrowserColumn& column : s_->table.Columns()) {
            actual << column.width;
            sum += column.width;
        }
        QCOMPARE(actual, widths);
        QCOMPARE(sum, 2000.0 - 20 * 2);
        QCOMPARE(s_->table.Columns()[0].alignment, ColumnAlignment::Left);
        QCOMPARE(s_->table.Columns()[1].alignment, ColumnAlignment::Left);
        QCOMPARE(s_->table.Columns().last().alignment, ColumnAlignment::Centre);
    }

    void levelsLetMessagesRunOnceAfterTheirColumns() {
        WatchedTable table;
        BuildLevel(table, s_->db, *ParseVirtualPath(QStringLiteral("/Album")));
        // The pass comes when the four columns are in place and no row has been added yet, not
        // even "..".
        QCOMPARE(table.passes, 1);
        QCOMPARE(table.rowsAtPass, 0);
        QCOMPARE(table.columnsAtPass, 4);
        BuildLevel(table, s_->db, *ParseVirtualPath(QStringLiteral("/")));
        // The root is built without a pass, so the count stays at 1 from the album level.
        QCOMPARE(table.passes, 1);
    }

    void libraryClosedDuringTheMessagePassStopsTheLevel() {
        changed_ = true;
        WatchedTable table;
        // Closes the library while the listing waits for the pass to return, as a window message
        // could.
        table.onPass = [&] { s_->db.CloseFile(); };
        BuildLevel(table, s_->db, *ParseVirtualPath(QStringLiteral("/All songs")));
        // The level must notice the closed library after the pass and stop quietly: no exception
        // and no rows at all.
        QCOMPARE(table.RowCount(), 0);
    }

    void engineFailureThrowsAndKeepsTheRowsSoFar() {
        changed_ = true;
        // Takes away the table that the genre level reads, so its statement fails.
        s_->db.ExecuteBatch(QStringLiteral("DROP TABLE genre"));
        LibraryBrowser browser(s_->table);
        browser.SetCurrentPath(QStringLiteral("/Genre"));
        QVERIFY_THROWS_EXCEPTION(DbError, browser.Refresh(s_->db));
        // The ".." row is added before the statement runs and stays, so the user can still leave
        // the level.
        QCOMPARE(s_->Rows(), QStringList{"/||.."});
    }
};

QTEST_GUILESS_MAIN(BrowserListingTest)
#include "browser_listing_test.moc"
