/*
 * Drives a LibraryBrowser over a small library of one song and reads the results back from the
 * table the browser fills. The scene, with its database and table, is built once, while each test
 * gets a new browser that has been set to a path and refreshed. A test then selects a row by
 * number, calls the browser and checks the returned action, the path and the rows. Rows count from
 * 1, and 0 means that no row is selected. Tests that change the database or song files build a
 * scene of their own, so the shared one stays as the others expect it.
 */
#include "browser/library_browser.h"

#include <QTest>
#include <memory>

#include "browser_scene.h"
#include "samples.h"

using namespace orvane;
using namespace orvane::test;

// Lets the enum travel through a QVariant, which addColumn and QFETCH need for the "kind" column.
Q_DECLARE_METATYPE(DoubleClickAction::Kind)

// Double-clicks on the list, and the search for the column under the pointer.
class LibraryBrowserTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BrowserScene> s_;
    // Works on the table inside s_, so it is declared after it: members are destroyed in reverse
    // order, and the browser goes before its table.
    std::unique_ptr<LibraryBrowser> browser_;
    // The id AddSong gave the one song, compared with the ids the browser reports.
    qint32 song_ = 0;

private Q_SLOTS:
    void initTestCase() {
        s_ = std::make_unique<BrowserScene>();
        song_ = s_->AddSong(QStringLiteral("One"), QStringLiteral("Nova"), QStringLiteral("Blue"),
                            QStringLiteral("Pop"));
    }
    // Runs before each test and each data row. The table is the same one throughout, so the path
    // and Refresh put it back to the song list whatever the test before left in it.
    void init() {
        browser_ = std::make_unique<LibraryBrowser>(s_->table);
        browser_->SetCurrentPath(QStringLiteral("/All songs"));
        browser_->Refresh(s_->db);
    }

    // Songs columns at W = 2000, p = 2: 60, 712, 356, 356, 356, 120 wide.
    void columnUnderPointer_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("column");
        // A place left of the list counts as column 1, not as 0 or an error.
        QTest::newRow("left of the list") << -5.0 << 1;
        QTest::newRow("start") << 0.0 << 1;
        QTest::newRow("inside 1") << 59.5 << 1;
        // A column owns its left edge but not its right one: column 1 covers 0 up to but not
        // including 60, and 60.0 is already column 2.
        QTest::newRow("edge of 2") << 60.0 << 2;
        QTest::newRow("inside 2") << 771.0 << 2;
        QTest::newRow("edge of 3") << 772.0 << 3;
        QTest::newRow("inside 5") << 1839.0 << 5;
        QTest::newRow("inside 6") << 1959.0 << 6;
        // The six widths add up to 1960, which leaves 40 of the 2000 uncovered. A place there
        // gives 7, one more than the last column, so callers must expect a number that has no
        // column.
        QTest::newRow("past the last") << 1960.0 << 7;
    }
    void columnUnderPointer() {
        QFETCH(double, x);
        QFETCH(int, column);
        QCOMPARE(ColumnUnderPointer(s_->table, x), column);
    }

    void doubleClickOnASongRow_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<DoubleClickAction::Kind>("kind");
        QTest::addColumn<int>("column");
        using K = DoubleClickAction::Kind;
        // Columns 2 to 5 can be edited. The number, the track and the space past the last column
        // give None with column 0. The author's x of 1000, for example, lies between 772 and 1128,
        // which is column 3.
        QTest::newRow("number") << 10.0 << K::None << 0;
        QTest::newRow("title") << 100.0 << K::EditField << 2;
        QTest::newRow("author") << 1000.0 << K::EditField << 3;
        QTest::newRow("album") << 1300.0 << K::EditField << 4;
        QTest::newRow("genre") << 1700.0 << K::EditField << 5;
        QTest::newRow("track") << 1900.0 << K::None << 0;
        QTest::newRow("past the last column") << 1990.0 << K::None << 0;
    }
    void doubleClickOnASongRow() {
        QFETCH(double, x);
        QFETCH(DoubleClickAction::Kind, kind);
        QFETCH(int, column);
        // Row 1 is the up row, so the one song stands in row 2.
        s_->table.Select(2);
        // DoubleClick takes no position: it uses the x of the last recorded release, so the
        // release has to be recorded first.
        browser_->RecordRelease(x, 1);
        const DoubleClickAction action = browser_->DoubleClick(s_->db);
        QCOMPARE(action.kind, kind);
        QCOMPARE(action.column, column);
        // An action that edits nothing carries song id 0, as it carries column 0.
        QCOMPARE(action.songId, kind == DoubleClickAction::Kind::EditField ? song_ : 0);
        // A double-click on a song must not move to another level or rebuild the list, so the path
        // and the two rows stay as they were.
        QCOMPARE(browser_->CurrentPath(), QStringLiteral("/All songs"));
        QCOMPARE(s_->table.RowCount(), 2);
    }

    void doubleClickOnTheUpRowAnywhereMovesUp() {
        s_->table.Select(1);
        // On a song row 1300 would fall in column 4 and start an edit; on the up row the column
        // plays no part.
        browser_->RecordRelease(1300, 1);
        QCOMPARE(browser_->DoubleClick(s_->db).kind, DoubleClickAction::Kind::Moved);
        QCOMPARE(browser_->CurrentPath(), QStringLiteral("/"));
        // The root has no up row, so its first entry stands in row 1.
        QCOMPARE(s_->table.RowKey(1), QStringLiteral("/All songs"));
    }

    void doubleClickOnAFolderRowOpensIt() {
        browser_->SetCurrentPath(QStringLiteral("/"));
        browser_->Refresh(s_->db);
        s_->table.Select(3);
        QCOMPARE(browser_->DoubleClick(s_->db).kind, DoubleClickAction::Kind::Moved);
        QCOMPARE(browser_->CurrentPath(), QStringLiteral("/Album"));
        // The level is rebuilt within the same call: its one album can be read at once, with no
        // further Refresh.
        QCOMPARE(s_->table.RowAt(2).cells.first().text, QStringLiteral("Blue"));
    }

    // Relies on init leaving no row selected, and on a double-click without a row being harmless
    // to the path.
    void doubleClickWithoutSelectionDoesNothing() {
        QCOMPARE(browser_->DoubleClick(s_->db).kind, DoubleClickAction::Kind::None);
        QCOMPARE(browser_->CurrentPath(), QStringLiteral("/All songs"));
    }

    // The keys' Enter, Backspace and Alt+Up.
    void openSelectedTakesFolderRowsOnly() {
        // A song row is refused with false, which tells the caller that the key did not open a
        // level.
        s_->table.Select(2);  // a song row
        QVERIFY(!browser_->OpenSelected(s_->db));
        s_->table.Select(1);  // ".."
        QVERIFY(browser_->OpenSelected(s_->db));
        QCOMPARE(browser_->CurrentPath(), QStringLiteral("/"));
        // At the root there is no level above, so GoUp reports false instead of moving.
        QVERIFY(!browser_->GoUp(s_->db));
        s_->table.Select(3);  // "Albums"
        QVERIFY(browser_->OpenSelected(s_->db));
        QCOMPARE(browser_->CurrentPath(), QStringLiteral("/Album"));
        // GoUp works from the current path and needs no selected row, unlike OpenSelected.
        s_->table.Select(0);
        QVERIFY(browser_->GoUp(s_->db));
        QCOMPARE(browser_->CurrentPath(), QStringLiteral("/"));
        QCOMPARE(s_->table.RowCount(), 5);
    }

    // Up a level, the row of the level left is selected; down, no row is.
    void goingUpSelectsTheRowOfTheLevelLeft_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("byUpRow");
        QTest::addColumn<QString>("selected");
        // The last column is the key of the row expected to be selected in the level above. It
        // equals the path that was left, because a folder row's key is the path it opens.
        QTest::newRow("all songs, Backspace") << "/All songs" << false << "/All songs";
        QTest::newRow("all songs, the .. row") << "/All songs" << true << "/All songs";
        QTest::newRow("an album") << "/Album/%album" << false << "/Album/%album";
        QTest::newRow("an artist's album")
            << "/Artist/%artist/%album" << true << "/Artist/%artist/%album";
        QTest::newRow("all songs of an artist")
            << "/Artist/%artist/>QDHSNK<" << false << "/Artist/%artist/>QDHSNK<";
        QTest::newRow("an artist") << "/Artist/%artist" << true << "/Artist/%artist";
    }
    void goingUpSelectsTheRowOfTheLevelLeft() {
        QFETCH(QString, from);
        QFETCH(bool, byUpRow);
        QFETCH(QString, selected);
        // Puts the real ids in place of the marks, since the data rows are written without knowing
        // them. The path is taken by value because replace changes the string itself. With artist
        // 1 and album 1, "/Artist/%artist/%album" becomes "/Artist/1/1".
        const auto ids = [this](QString path) {
            return path
                .replace(QStringLiteral("%artist"),
                         s_->Value(QStringLiteral("SELECT FK_Artist_ID FROM artist")))
                .replace(QStringLiteral("%album"),
                         s_->Value(QStringLiteral("SELECT FK_Album_ID FROM album")));
        };
        browser_->SetCurrentPath(ids(from));
        browser_->Refresh(s_->db);
        // Row 1 is the up row here, so OpenSelected moves up just as GoUp does, and both ways are
        // held to the same result.
        s_->table.Select(1);
        QVERIFY(byUpRow ? browser_->OpenSelected(s_->db) : browser_->GoUp(s_->db));
        // Checked before the number is used, as 0 would mean no selection and is no row to ask a
        // key of.
        QVERIFY(s_->table.SelectedRow() > 0);
        QCOMPARE(s_->table.RowKey(s_->table.SelectedRow()), ids(selected));
        // Down again: nothing chosen for the user.
        QVERIFY(browser_->OpenSelected(s_->db));
        // The selection must not carry over to the new level, where the same number would point at
        // an unrelated row.
        QCOMPARE(s_->table.SelectedRow(), 0);
    }

    void detailsStayForTheSameLevelAndGoForAnother() {
        s_->table.Select(2);
        QVERIFY(browser_->LoadSelectedDetails(s_->db));
        QCOMPARE(browser_->Details().Title().toString(), QStringLiteral("One"));
        QCOMPARE(browser_->DetailsSongKey(), QString::number(song_));
        // A refresh of the same path rebuilds the rows but keeps the details; the change of path
        // further down is what clears them, along with their song key.
        browser_->Refresh(s_->db);
        QCOMPARE(browser_->Details().Title().toString(), QStringLiteral("One"));
        browser_->SetCurrentPath(QStringLiteral("/Album"));
        browser_->Refresh(s_->db);
        QCOMPARE(browser_->Details().Title().toString(), QString());
        QVERIFY(browser_->DetailsSongKey().isEmpty());
    }

    void libraryClosedEmptiesTheListAndTheDetails() {
        s_->table.Select(2);
        browser_->LoadSelectedDetails(s_->db);
        browser_->LibraryClosed();
        QCOMPARE(s_->table.RowCount(), 0);
        // The columns go too, not just the rows, so nothing of the last level's layout remains.
        QCOMPARE(s_->table.ColumnCount(), 0);
        QCOMPARE(browser_->Details().Title().toString(), QString());
        QVERIFY(browser_->DetailsSongKey().isEmpty());
    }

    void reloadedDetailsFollowTheLibrary_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("artist");
        // Neither statement has a WHERE clause, because the scene holds a single song. The rename
        // leaves the artist alone, so "Vega" must still be there after the reload.
        QTest::newRow("renamed") << "UPDATE songinfo SET DB_Song_Title = 'Renamed'"
                                 << "Renamed"
                                 << "Vega";
        QTest::newRow("deleted") << "DELETE FROM songinfo"
                                 << ""
                                 << "";
    }
    void reloadedDetailsFollowTheLibrary() {
        QFETCH(QString, change);
        QFETCH(QString, title);
        QFETCH(QString, artist);
        // A scene of its own: s_ is not rebuilt between tests, so a deleted or renamed song there
        // would show up in the tests that run later.
        BrowserScene scene;
        scene.AddSong(QStringLiteral("Two"), QStringLiteral("Vega"), QStringLiteral("Red"),
                      QStringLiteral("Rock"));
        LibraryBrowser browser(scene.table);
        browser.SetCurrentPath(QStringLiteral("/All songs"));
        browser.Refresh(scene.db);
        scene.table.Select(2);
        browser.LoadSelectedDetails(scene.db);
        scene.db.ExecuteBatch(change);
        // Reads the song again by the key kept from the earlier load; the list is not refreshed.
        browser.ReloadDetails(scene.db);
        QCOMPARE(browser.Details().Title().toString(), title);
        QCOMPARE(browser.Details().Artist().toString(), artist);
        // The key is kept while the song exists and dropped once it is gone, so an empty title and
        // an empty key go together.
        QCOMPARE(browser.DetailsSongKey().isEmpty(), title.isEmpty());
    }

    // The picture comes from the header of the song's own file on the card.
    void detailsPictureIsReadFromTheSongsFile() {
        BrowserScene scene;
        TestSong song = TestSong::Of("Two", "Vega", "Red", "Rock");
        const qint32 key = scene.library.AddSong(song);
        TypicalWma wma;
        wma.cover = QByteArray(900, 'c');
        WriteFile(scene.library.SongFile(key), TypicalWmaFile(wma));
        LibraryBrowser browser(scene.table);
        browser.SetCurrentPath(QStringLiteral("/All songs"));
        browser.Refresh(scene.db);
        scene.table.Select(2);
        browser.LoadSelectedDetails(scene.db);
        QVERIFY(!browser.DetailsPicture());  // no card folder: none read
        browser.SetCardFolder(scene.card.CardFolder());
        // The folder takes effect with the next load, so the details are loaded again after
        // setting it.
        browser.LoadSelectedDetails(scene.db);
        QVERIFY(browser.DetailsPicture());
        QCOMPARE(browser.DetailsPicture()->data, wma.cover);
        // The same song's file is written again without a cover. Loading must then drop the
        // picture it held, not keep the one read before.
        WriteFile(scene.library.SongFile(key), TypicalWmaFile());
        browser.LoadSelectedDetails(scene.db);
        QVERIFY(!browser.DetailsPicture());
    }

    void releaseIsRecorded() {
        browser_->RecordRelease(12.5, 2);
        QCOMPARE(browser_->LastPointerX(), 12.5);
        QCOMPARE(browser_->LastMouseButton(), 2);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The include after it brings in
// the moc output, which a Q_OBJECT class defined in a .cpp file needs in order to link.
QTEST_GUILESS_MAIN(LibraryBrowserTest)
#include "library_browser_test.moc"
