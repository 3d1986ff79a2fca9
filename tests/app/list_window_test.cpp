/*
 * Plays a user at the song list with mouse and keys, and checks the columns' widths, tooltips,
 * in-place editing, menus, filter, sort order and the hint of an empty list. Most tests start
 * `SongsWindow`, which opens on Alpha, Beta and Gamma under a ".." row, act on a row or header,
 * and read the list, the database or the recorded prompts and menus. Answers to questions and
 * menus are set before the key that brings them up, since they are taken while that key is
 * handled. After songs are written straight to the database, a level is opened so that the list
 * reads them.
 */
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "app/field_edit_box.h"
#include "browser/context_menus.h"
#include "songs_window.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// The Songs columns' widths by their rules for a list `width` pixels wide.
QList<int> SongWidths(int width) {
    // For a list 610 pixels wide `shared` is 500, which gives 30, 200, 100, 100, 100 and 60: 590
    // in all, 20 pixels short of the list.
    const double shared = width - 110;
    return {
        30, qRound(0.4 * shared), qRound(0.2 * shared), qRound(0.2 * shared), qRound(0.2 * shared),
        60};
}

// Adds the album "四季", whose titles sort in another order than its tracks: 春 (1), 夏 (2),
// 秋 (3), 冬 (4); returns the album's key.
QString AddFourSeasons(SongsWindow& f) {
    // Adds to the database alone; the caller opens a level afterwards to see the songs. The key
    // returned is the part that follows /Album/ in the album's path.
    LibraryBuilder builder(f.Db(), f.card.CardFolder());
    const QStringList seasons = {"春", "夏", "秋", "冬"};
    for (int track = 1; track <= seasons.size(); ++track) {
        TestSong song = TestSong::Of(seasons[track - 1], "Vivaldi", "四季", "Classical");
        song.track = track;
        builder.AddSong(song);
    }
    return f.Value(QStringLiteral("SELECT FK_Album_ID FROM album WHERE Album_Name = '四季'"));
}

// Section sizes by logical index, in the order of `SongWidths`, so that the two lists compare
// directly.
QList<int> Widths(BrowserView& list) {
    QList<int> widths;
    for (int column = 0; column < list.header()->count(); ++column) {
        widths << list.header()->sectionSize(column);
    }
    return widths;
}

}  // namespace

// Rows and columns passed to the fixture and to `ClickHeader` count from 1, those of the model and
// the header from 0: column 2, the title, is section 1.
class ListWindowTest : public QObject {
    Q_OBJECT

private:
    // The titles shown, from row 2, each with its number: "1. Alpha".
    static QStringList Titles(SongsWindow& f) {
        QStringList titles;
        for (int row = 1; row <= f.List().model()->rowCount(); ++row) {
            // The ".." row has no number, and trimming takes off the space left before its name.
            titles << (f.Cell(row, 1) + u' ' + f.Cell(row, 2)).trimmed();
        }
        return titles;
    }
    static void ClickHeader(SongsWindow& f, int column) {
        QHeaderView* header = f.List().header();
        // The header's viewport receives the mouse, not the header itself. The point lies 5 pixels
        // inside the section, since a press right at an edge would take hold of the column's
        // resize handle.
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column - 1) + 5, header->height() / 2));
    }

private Q_SLOTS:
    void columnsFollowTheListsWidth() {
        SongsWindow f;
        for (const QSize size : {QSize(1100, 600), QSize(600, 400), QSize(900, 500)}) {
            f.window->resize(size);
            // Lets pending events run, so that the columns are fitted before they are measured.
            QTest::qWait(0);
            // The rule is applied to the viewport's width, as the frame and a scroll bar take
            // their share of the window.
            QCOMPARE(Widths(f.List()), SongWidths(f.List().viewport()->width()));
        }
    }

    // "Élysées" keeps its accent, and "Albums count" its last letters.
    void rowsAndHeadersFitTheirText() {
        SongsWindow f;
        f.Open(QStringLiteral("/Artist"));
        const QFontMetrics header(f.List().header()->font());
        QVERIFY(f.List().header()->sectionSize(2) >
                header.horizontalAdvance(QStringLiteral("Albums count")));
        const QFontMetrics text(f.List().font());
        // Measured from the baseline, so the top is negative for ink above it.
        const QRect accent = text.boundingRect(QStringLiteral("\u00c9"));
        const QRect row = f.List().visualRect(f.List().model()->index(0, 1));
        // The text is centred in its row: the accent's top stays inside it.
        const int baseline = (row.height() - text.height()) / 2 + text.ascent();
        // In a 20-pixel row, a font of height 16 with ascent 13 and descent 3 has its baseline at
        // 2 + 13 = 15. An accent top of -14 then lies at 1, inside the row, and the descent ends
        // at 18, inside it too.
        QVERIFY2(baseline + accent.top() >= 0,
                 qPrintable(QStringLiteral("row %1, baseline %2, accent top %3")
                                .arg(row.height())
                                .arg(baseline)
                                .arg(accent.top())));
        QVERIFY(baseline + text.descent() <= row.height());
    }

    // A column the user sized keeps its width until another level is listed.
    void draggedColumnEdgeStopsTheFitting() {
        SongsWindow f;
        // Resizing the section from code stands in for the drag.
        f.List().header()->resizeSection(1, 300);
        f.window->resize(1100, 600);
        QTest::qWait(0);
        QCOMPARE(f.List().header()->sectionSize(1), 300);
        f.Open(QStringLiteral("/Album"));
        f.window->resize(900, 500);
        QTest::qWait(0);
        const int width = f.List().viewport()->width();
        const QList<int> widths = Widths(f.List());
        // A list 830 pixels wide shares out 700: 490 for the second column and 210 for the third.
        QCOMPARE(widths.mid(0, 3),
                 (QList<int>{30, qRound(0.7 * (width - 130)), qRound(0.3 * (width - 130))}));
        QVERIFY(widths[3] >= 80);  // wider when "Songs count" needs it
    }

    void cutCellShowsItsWholeTextInATooltip() {
        SongsWindow f;
        const QString title = QStringLiteral(
            "A title far too long for the title column of a "
            "window at its smallest size, cut at its end");
        f.Db().ExecuteBatch(
            QStringLiteral("UPDATE songinfo SET DB_Song_Title = '%1' WHERE DB_Song_Title = 'Beta'")
                .arg(title));
        // The title was changed in the database, past the window, so the level is opened again to
        // read it.
        f.Open(QStringLiteral("/All songs"));
        const int row = f.RowOfText(title);
        QCOMPARE(f.List().CutCellText(f.CellCentre(row, 2)), title);
        QCOMPARE(f.List().CutCellText(f.CellCentre(row, 3)), QString());  // "Bob"
        // A tooltip request as Qt sends it on hovering: the place in the viewport's own
        // coordinates, then on the screen.
        QHelpEvent help(QEvent::ToolTip, f.CellCentre(row, 2),
                        f.List().viewport()->mapToGlobal(f.CellCentre(row, 2)));
        QApplication::sendEvent(f.List().viewport(), &help);
        // The tooltip's text is global to the application: it is waited for, then hidden so as not
        // to reach the next test.
        QTRY_COMPARE(QToolTip::text(), title);
        QToolTip::hideText();
    }

    void enterOpensFolderRowsAsADoubleClick() {
        SongsWindow f;
        f.Click(1, 2);
        QTest::keyClick(&f.List(), Qt::Key_Return);
        QCOMPARE(f.window->Browser().CurrentPath(), QStringLiteral("/"));
        // The root has no ".." row, so row 3 is its third entry.
        f.Click(3, 2);  // "Albums"
        // The keypad's Enter is a key code of its own, apart from Return.
        QTest::keyClick(&f.List(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.window->Browser().CurrentPath(), QStringLiteral("/Album"));
        QCOMPARE(f.Cell(2, 2), QStringLiteral("First"));
    }

    void keysGoUpALevel_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
        QTest::newRow("Alt+Up") << int(Qt::Key_Up) << int(Qt::AltModifier);
    }
    void keysGoUpALevel() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        SongsWindow f;
        f.Click(3, 2);
        QTest::keyClick(&f.List(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.window->Browser().CurrentPath(), QStringLiteral("/"));
        // At the root there is no level above, so the same key leaves the path and the rows as
        // they are.
        QTest::keyClick(&f.List(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.window->Browser().CurrentPath(), QStringLiteral("/"));
        QCOMPARE(f.List().RowCount(), 5);
    }

    void f2EditsTheRowsNameInPlace_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("row");
        QTest::newRow("song title") << "/All songs"
                                    << "Beta";
        QTest::newRow("album title") << "/Album"
                                     << "Second";
        QTest::newRow("artist name") << "/Artist"
                                     << "Bob";
        QTest::newRow("genre title") << "/Genre"
                                     << "Jazz";
    }
    void f2EditsTheRowsNameInPlace() {
        QFETCH(QString, level);
        QFETCH(QString, row);
        SongsWindow f;
        f.Open(level);
        const int at = f.RowOfText(row);
        // The click falls in column 3, yet F2 edits the name in column 2.
        f.Click(at, 3);
        QTest::keyClick(&f.List(), Qt::Key_F2);
        FieldEditBox& editor = f.window->Editor();
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.text(), row);
        QCOMPARE(editor.geometry().size(), f.List().CellRect(at, 2).size());
        editor.setText(QStringLiteral("Renamed"));
        QTest::keyClick(&editor, Qt::Key_Return);
        // The row keeps its place after the edit: sorted afresh by title, "Renamed" would move
        // below "Gamma".
        QCOMPARE(f.Cell(at, 2), QStringLiteral("Renamed"));
        QVERIFY(f.List().hasFocus());
    }

    void deleteKeyAsksTheRowsDeleteQuestion() {
        SongsWindow f;
        f.Click(3, 2);
        f.prompt.SetNextAnswer(true);
        QTest::keyClick(&f.List(), Qt::Key_Delete);
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].text, QStringLiteral("Are you want to delete this song?"));
        QVERIFY(!f.prompt.shown[0].defaultYes);
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo WHERE DB_Song_Title = 'Beta'"), "0");
        QCOMPARE(f.List().RowCount(), 3);
        f.Click(1, 2);  // ".." has no delete
        QTest::keyClick(&f.List(), Qt::Key_Delete);
        // Still the one question from before: the records are not reset between the two keys.
        QCOMPARE(f.prompt.shown.size(), 1);
    }

    void keysOpenTheRowsMenu_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void keysOpenTheRowsMenu() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        SongsWindow f;
        f.Click(3, 2);
        // The choice is set ahead, so the menu is recorded and the genre's editor opens within the
        // key click.
        f.dialogs.menuChoice = int(ItemCommand::EditSongGenre);
        QTest::keyClick(&f.List(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.dialogs.shownMenus, QList<QStringList>{kSongMenu});
        QVERIFY(f.window->Editor().isVisible());
        QCOMPARE(f.window->Editor().text(), QStringLiteral("Jazz"));
    }

    void ctrlFFocusesTheFilterAndEscapeClearsItThenLeavesIt() {
        SongsWindow f;
        f.List().setFocus();
        QLineEdit& filter = f.window->FilterBox();
        // The key goes to the window, as the filter does not have the focus yet.
        QTest::keyClick(f.window.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(filter.hasFocus());
        QTest::keyClicks(&filter, QStringLiteral("ann"));
        // "ann" is the author of both songs and stands in neither title; the rows left are
        // numbered anew.
        QCOMPARE(Titles(f), (QStringList{"..", "1. Alpha", "2. Gamma"}));
        QTest::keyClick(&filter, Qt::Key_Escape);
        QCOMPARE(filter.text(), QString());
        QVERIFY(filter.hasFocus());
        QCOMPARE(Titles(f), (QStringList{"..", "1. Alpha", "2. Beta", "3. Gamma"}));
        QTest::keyClick(&filter, Qt::Key_Escape);
        QVERIFY(f.List().hasFocus());
    }

    // Whatever box or dialog a command shows, the keys go to the list once it has closed.
    void listHasTheFocusAfterACommand() {
        SongsWindow f;
        f.window->FilterBox().setFocus();
        QVERIFY(f.window->FilterBox().hasFocus());
        f.window->findChild<QAction*>(QStringLiteral("mnuMetaOverride"))->trigger();
        QVERIFY(f.List().hasFocus());
        f.window->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        QVERIFY(f.List().hasFocus());
    }

    void filterNarrowsTheLevelAndKeepsTheSelection() {
        SongsWindow f;
        f.Click(4, 2);  // Gamma
        // Both words must match, in either case and in different columns: "gam" in the title,
        // "ROCK" elsewhere in the row.
        QTest::keyClicks(&f.window->FilterBox(), QStringLiteral("ROCK gam"));
        QCOMPARE(Titles(f), (QStringList{"..", "1. Gamma"}));
        // The selection follows the song, from row 4 to row 2, not the row's number.
        QCOMPARE(f.List().SelectedRow(), 2);
        QCOMPARE(f.window->Browser().Details().Title().toString(), QStringLiteral("Gamma"));
        // Opening another level starts it unfiltered; the same level again keeps the filter.
        f.window->RefreshBrowser();
        QCOMPARE(Titles(f), (QStringList{"..", "1. Gamma"}));
        f.Click(1, 2);
        QTest::keyClick(&f.List(), Qt::Key_Return);
        QCOMPARE(f.window->FilterBox().text(), QString());
        QCOMPARE(f.List().RowCount(), 5);
    }

    void headerClickSortsNaturallyThenReverses() {
        SongsWindow f;
        LibraryBuilder builder(f.Db(), f.card.CardFolder());
        builder.AddSong(TestSong::Of("Track 10", "Cleo", "Third", "Pop"));
        builder.AddSong(TestSong::Of("Track 2", "Cleo", "Third", "Pop"));
        f.Open(QStringLiteral("/All songs"));
        QTest::keyClicks(&f.window->FilterBox(), QStringLiteral("track"));
        // The level's own order compares character by character, so "10" precedes "2"; the click
        // that follows compares the numbers by value.
        QCOMPARE(Titles(f), (QStringList{"..", "1. Track 10", "2. Track 2"}));
        ClickHeader(f, 2);
        QCOMPARE(Titles(f), (QStringList{"..", "1. Track 2", "2. Track 10"}));
        QVERIFY(f.List().header()->isSortIndicatorShown());
        QCOMPARE(f.List().header()->sortIndicatorSection(), 1);
        QCOMPARE(f.List().header()->sortIndicatorOrder(), Qt::AscendingOrder);
        ClickHeader(f, 2);
        QCOMPARE(Titles(f), (QStringList{"..", "1. Track 10", "2. Track 2"}));
        QCOMPARE(f.List().header()->sortIndicatorOrder(), Qt::DescendingOrder);
        f.window->FilterBox().clear();
        ClickHeader(f, 3);  // Author: Ann, Ann, Bob, Cleo, Cleo
        // Songs of one author stand in the level's own order, not in that of the last click:
        // titles descending would put Gamma before Alpha.
        QCOMPARE(Titles(f), (QStringList{"..", "1. Alpha", "2. Gamma", "3. Beta", "4. Track 10",
                                         "5. Track 2"}));
        // Another kind of level comes in its own order; this one, opened again, in the order
        // chosen for it.
        f.DoubleClick(1, 2);  // ".."
        QVERIFY(!f.List().header()->isSortIndicatorShown());
        f.DoubleClick(1, 2);  // "All songs"
        QCOMPARE(Titles(f), (QStringList{"..", "1. Alpha", "2. Gamma", "3. Beta", "4. Track 10",
                                         "5. Track 2"}));
        QCOMPARE(f.List().header()->sortIndicatorSection(), 2);
    }

    // Sorted by its tracks once, every album shows in track order, opened from the albums or
    // from its artist; other kinds of level keep their own order.
    void albumSortedByTrackShowsEveryAlbumThatWay() {
        SongsWindow f;
        const QString seasons = AddFourSeasons(f);
        // Alpha gets track 2 and Gamma track 1, the reverse of their title order, so that the two
        // orders can be told apart.
        f.Db().ExecuteBatch(QStringLiteral(
            "UPDATE songinfo SET DB_Song_Track_ID = 2 WHERE DB_Song_Title = 'Alpha';"
            "UPDATE songinfo SET DB_Song_Track_ID = 1 WHERE DB_Song_Title = 'Gamma';"));
        f.Open("/Album/" + seasons);
        QCOMPARE(Titles(f), (QStringList{"..", "1. 冬", "2. 夏", "3. 春", "4. 秋"}));
        QCOMPARE(f.List().model()->headerData(5, Qt::Horizontal).toString(),
                 QStringLiteral("Track"));
        ClickHeader(f, 6);
        QCOMPARE(Titles(f), (QStringList{"..", "1. 春", "2. 夏", "3. 秋", "4. 冬"}));
        // The kind of level, then the column counted from 1: header section 5 is stored as 6.
        QCOMPARE(f.StoredSetting(QStringLiteral("ListSort")), QStringLiteral("AlbumSongs:6"));

        f.Open("/Album/" +
               f.Value(QStringLiteral("SELECT FK_Album_ID FROM album WHERE Album_Name = 'First'")));
        // No header was clicked on this album: the order chosen on the other one applies.
        QCOMPARE(Titles(f), (QStringList{"..", "1. Gamma", "2. Alpha"}));
        QCOMPARE(f.List().header()->sortIndicatorSection(), 5);
        f.Open(QStringLiteral("/Artist/%1/%2")
                   .arg(f.Value(QStringLiteral(
                            "SELECT FK_Artist_ID FROM artist WHERE Artist_Name = 'Vivaldi'")),
                        seasons));
        QCOMPARE(Titles(f), (QStringList{"..", "1. 春", "2. 夏", "3. 秋", "4. 冬"}));
        f.Open(QStringLiteral("/All songs"));
        QVERIFY(!f.List().header()->isSortIndicatorShown());
        QCOMPARE(f.Cell(2, 2), QStringLiteral("Alpha"));
    }

    // The order kept in the settings holds from the start.
    void storedOrderHoldsFromTheStart_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("none: by title")
            << QStringList{} << QStringList{"..", "1. 冬", "2. 夏", "3. 春", "4. 秋"};
        QTest::newRow("by track") << QStringList{"ListSort = AlbumSongs:6"}
                                  << QStringList{"..", "1. 春", "2. 夏", "3. 秋", "4. 冬"};
        // The minus sign means descending: tracks 4, 3, 2, 1 are 冬, 秋, 夏, 春.
        QTest::newRow("by track, descending")
            << QStringList{"ListSort = AlbumSongs:-6"}
            << QStringList{"..", "1. 冬", "2. 秋", "3. 夏", "4. 春"};
        // An order kept for `Albums` leaves the songs of an album by title.
        QTest::newRow("another kind's") << QStringList{"ListSort = Albums:-2"}
                                        << QStringList{"..", "1. 冬", "2. 夏", "3. 春", "4. 秋"};
    }
    void storedOrderHoldsFromTheStart() {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, titles);
        SongsWindow f(false, stored);
        // The songs are added while the argument is worked out, so before the level is listed.
        f.Open("/Album/" + AddFourSeasons(f));
        QCOMPARE(Titles(f), titles);
    }

    // The hint goes by state: to connect while no library is open, to add songs while the library
    // is empty, and none once it has a song.
    void emptyListSaysWhatToDo() {
        WindowFixture f;
        f.Start();
        BrowserView& list = f.window->List();
        const QString connect =
            QStringLiteral("Insert the phone's card and choose File > Connect (Ctrl+S)");
        const QString add = QStringLiteral(
            "To add songs, drop files or folders here, or choose Database > Import WMA files... "
            "(Ctrl+O)");
        QCOMPARE(list.Hint(), connect);
        const QImage hinted = list.viewport()->grab().toImage();
        f.window->ConnectAuto();
        QCOMPARE(list.Hint(), add);
        f.window->ImportDropped(
            WriteGeneratedWmaFiles(f.home.filePath(QStringLiteral("music")), 1));
        QCOMPARE(list.Hint(), QString());
        f.prompt.SetNextAnswer(true);
        f.window->ClearLibrary();
        QCOMPARE(list.Hint(), add);
        f.window->Disconnect();
        QCOMPARE(list.Hint(), connect);
        // The hint is drawn in the empty list.
        list.SetHint(QString());
        // The list is disconnected and empty again, as when the first picture was taken, so a
        // difference comes from the hint.
        QVERIFY(list.viewport()->grab().toImage() != hinted);
    }
};

QTEST_MAIN(ListWindowTest)
#include "list_window_test.moc"
