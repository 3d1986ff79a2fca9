/*
 * Drives the main window with simulated clicks, keys, drops and commands, then checks what the
 * list shows, what the library's tables hold and which dialogs came up. Each test builds its own
 * fixture, so none depends on another's changes. Menu choices, chosen files and answers are set on
 * the fixture beforehand, because they are used while the click or command is still being handled.
 */
#include <QApplication>
#include <QCompleter>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "app/browser_view.h"
#include "app/field_edit_box.h"
#include "app/main_window.h"
#include "app/widget_prompt.h"
#include "browser/song_details.h"
#include "library/library_db.h"
#include "library_builder.h"
#include "samples.h"
#include "songs_window.h"
#include "window_fixture.h"

using namespace orvane;
using namespace orvane::test;

class BrowserWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leftClickLoadsDetailsWithoutMenu() {
        SongsWindow f;
        // Row 1 is the up row, so the songs Alpha, Beta and Gamma stand in rows 2 to 4.
        f.Click(3, 2);
        QCOMPARE(f.window->Browser().Details().Title().toString(), QStringLiteral("Beta"));
        QVERIFY(f.dialogs.shownMenus.isEmpty());
    }

    void rightClickOpensTheRowsMenuAfterTheDetails() {
        SongsWindow f;
        f.Click(4, 3, Qt::RightButton);
        QCOMPARE(f.window->Browser().Details().Title().toString(), QStringLiteral("Gamma"));
        QCOMPARE(f.dialogs.shownMenus, QList<QStringList>{kSongMenu});
        QCOMPARE(f.List().RowCount(), 4);  // dismissed: nothing happens
    }

    void rightClickOnRootOrUpRowOpensNothing() {
        SongsWindow f;
        f.Click(1, 2, Qt::RightButton);  // the up row
        f.Open(QStringLiteral("/"));
        // The root has no up row; its row 2 is "Artists", a folder without a menu.
        f.Click(2, 2, Qt::RightButton);
        QVERIFY(f.dialogs.shownMenus.isEmpty());
    }

    // Qt Test takes the rows from the slot with the _data suffix and runs the test of the same
    // name once for each.
    void deleteSongFromTheMenu_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void deleteSongFromTheMenu() {
        QFETCH(bool, yes);
        SongsWindow f;
        // The id the menu returns; here it leads to the question whether to delete the song.
        f.dialogs.menuChoice = 5009;
        f.prompt.SetNextAnswer(yes);
        f.Click(3, 2, Qt::RightButton);
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].title, QStringLiteral("Docomo Orvane"));
        QCOMPARE(f.prompt.shown[0].text, QStringLiteral("Are you want to delete this song?"));
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo"), yes ? "2" : "3");
        // The up row has no number. After a deletion the songs are numbered anew without a gap,
        // and Gamma moves up into Beta's row.
        QCOMPARE(f.NumberColumn(),
                 yes ? (QStringList{"", "1.", "2."}) : (QStringList{"", "1.", "2.", "3."}));
        QCOMPARE(f.Cell(3, 2), yes ? "Gamma" : "Beta");
    }

    void doubleClickOnAuthorOpensTheEditorAndEscapeChangesNothing() {
        SongsWindow f;
        f.DoubleClick(3, 3);
        FieldEditBox& editor = f.window->Editor();
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.text(), QStringLiteral("Bob"));
        // The whole text is selected, so that typing replaces the name instead of adding to it.
        QCOMPARE(editor.selectedText(), QStringLiteral("Bob"));
        const QRect cell = f.List().CellRect(3, 3);
        // CellRect is relative to the list's viewport and the editor's geometry to its parent, so
        // the corner is mapped before they are compared.
        QCOMPARE(
            editor.geometry(),
            QRect(f.List().viewport()->mapTo(editor.parentWidget(), cell.topLeft()), cell.size()));
        QTest::keyClicks(&editor, QStringLiteral("Zed"));
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(!editor.isVisible());
        QCOMPARE(f.Cell(3, 3), QStringLiteral("Bob"));
        // The table is checked as well as the cell, since a name could be stored without the list
        // showing it.
        QCOMPARE(f.Value("SELECT count(*) FROM artist WHERE Artist_Name = 'Zed'"), "0");
    }

    // A genre typed in another letter case is offered as the library spells it, so that a
    // slip does not make a new genre.
    void editorOffersTheNamesTheLibraryHolds() {
        SongsWindow f;
        f.DoubleClick(3, 5);  // Beta's genre, Jazz
        FieldEditBox& editor = f.window->Editor();
        QVERIFY(editor.isVisible());
        QCompleter* completer = editor.completer();
        QVERIFY(completer != nullptr);
        QCOMPARE(completer->caseSensitivity(), Qt::CaseInsensitive);
        // Lower case on purpose: "ro" has to find "Rock".
        completer->setCompletionPrefix(QStringLiteral("ro"));
        QCOMPARE(completer->currentCompletion(), QStringLiteral("Rock"));
        QTest::keyClick(&editor, Qt::Key_Escape);
        // A title is no record's name: nothing is offered.
        f.DoubleClick(3, 2);
        // An empty prefix matches every entry, so a count of 0 shows that there is nothing to
        // offer. The completer from the first edit is used again, so the editor must keep the same
        // one.
        completer->setCompletionPrefix(QString());
        QCOMPARE(completer->completionCount(), 0);
        QTest::keyClick(&editor, Qt::Key_Escape);
    }

    void enterStoresTheTrimmedTitle() {
        SongsWindow f;
        f.DoubleClick(2, 2);
        FieldEditBox& editor = f.window->Editor();
        editor.setText(QStringLiteral("  New Title  "));
        QTest::keyClick(&editor, Qt::Key_Return);
        QVERIFY(!editor.isVisible());
        QCOMPARE(f.Cell(2, 2), QStringLiteral("New Title"));
        // The exact match shows that the spaces were trimmed from the stored title, not only from
        // the cell.
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo WHERE DB_Song_Title = 'New Title'"), "1");
    }

    void clickingAnotherRowDropsTheEdit() {
        SongsWindow f;
        f.DoubleClick(2, 2);
        f.window->Editor().setText(QStringLiteral("Dropped"));
        f.Click(4, 2);
        QVERIFY(!f.window->Editor().isVisible());
        QCOMPARE(f.Cell(2, 2), QStringLiteral("Alpha"));
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo WHERE DB_Song_Title = 'Dropped'"), "0");
    }

    void editAlbumGenreFromTheAlbumMenu() {
        SongsWindow f;
        f.Open(QStringLiteral("/Album"));
        // This choice opens the editor on the album's genre; nothing is stored until Return.
        f.dialogs.menuChoice = 5019;
        f.Click(2, 2, Qt::RightButton);  // "First", genre Rock
        FieldEditBox& editor = f.window->Editor();
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.text(), QStringLiteral("Rock"));
        editor.setText(QStringLiteral("Blues"));
        QTest::keyClick(&editor, Qt::Key_Return);
        QCOMPARE(f.Cell(2, 3), QStringLiteral("Blues"));
        // Follows the album's key to its genre record, so that the stored link is checked and not
        // only the cell's text.
        QCOMPARE(f.Value("SELECT genre.Genre_Name FROM album JOIN genre ON album.FK_Genre_ID = "
                         "genre.FK_Genre_ID WHERE Album_Name = 'First'"),
                 "Blues");
    }

    void doubleClickOnFolderRowsMoves() {
        SongsWindow f;
        f.DoubleClick(1, 3);  // the up row, wherever it is clicked
        QCOMPARE(f.window->Browser().CurrentPath(), QStringLiteral("/"));
        f.DoubleClick(2, 2);  // "Artists"
        QCOMPARE(f.window->Browser().CurrentPath(), QStringLiteral("/Artist"));
        // The up row and two artists.
        QCOMPARE(f.List().RowCount(), 3);
    }

    void droppingAFolderImportsItsWmaFiles() {
        SongsWindow f;
        f.Open(QStringLiteral("/"));
        const QString music = f.home.filePath(QStringLiteral("music"));
        WriteGeneratedWmaFiles(music, 3);
        // Must be passed over: the three songs there and the three generated ones make 6.
        WriteFile(music + QStringLiteral("/cover.jpg"), "not music");
        QVERIFY(f.DropFolder(music));
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo"), "6");
        QCOMPARE(f.Cell(1, 3), QStringLiteral("6"));  // the root's song count, refreshed
        // Once the import is over the list takes input again and the caption has lost its progress
        // suffix.
        QVERIFY(f.List().isEnabled());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Docomo Orvane"));
    }

    void clearingGoesBackToTheEmptyRoot() {
        SongsWindow f;
        f.prompt.SetNextAnswer(true);
        f.window->ClearLibrary();
        QCOMPARE(f.window->Browser().CurrentPath(), QStringLiteral("/"));
        // The root's five rows stay, each with a count of 0.
        QCOMPARE(f.List().RowCount(), 5);
        for (int row = 1; row <= 5; ++row) {
            QCOMPARE(f.Cell(row, 3), QStringLiteral("0"));
        }
        QVERIFY(f.List().isEnabled());
        // The files go once the empty library is on the card.
        QVERIFY(!QDir(f.card.SongFolder()).isEmpty());
        f.window->Disconnect();
        // A missing folder also counts as empty for QDir, so its existence is checked separately.
        QVERIFY(QDir(f.card.SongFolder()).exists());
        QVERIFY(QDir(f.card.SongFolder()).isEmpty());
    }

    // A development run skips the command's own check; the run then refuses.
    void importCommandNeedsALibrary_data() {
        QTest::addColumn<bool>("developmentRun");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // The count is how often the file dialog came up: a normal run refuses before asking for
        // files, a development run only after they are chosen.
        QTest::newRow("normal run") << false << 0 << "Docomo Orvane"
                                    << "You must connect to database first.";
        QTest::newRow("development run") << true << 1 << "Orvane"
                                         << "Unable to add tracks - connect to database first.";
    }
    void importCommandNeedsALibrary() {
        QFETCH(bool, developmentRun);
        QFETCH(int, dialogs);
        QFETCH(QString, title);
        QFETCH(QString, text);
        WindowFixture f({}, true, developmentRun);
        f.Start();
        // Real files are on offer, so the missing library is the only reason to refuse.
        f.dialogs.importFiles = WriteGeneratedWmaFiles(f.home.filePath(QStringLiteral("music")), 1);
        f.window->ImportFiles();
        QCOMPARE(f.dialogs.importAsked, dialogs);
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].icon, Prompt::Icon::Warning);
        QCOMPARE(f.prompt.shown[0].title, title);
        QCOMPARE(f.prompt.shown[0].text, text);
    }

    void developmentRunTakesItsFirstDropOnly_data() {
        QTest::addColumn<bool>("developmentRun");
        QTest::addColumn<bool>("secondTaken");
        QTest::addColumn<QString>("songs");
        // The library starts with three songs; the first drop adds two and the second, where it is
        // taken, one more.
        QTest::newRow("normal run") << false << true << "6";
        QTest::newRow("development run") << true << false << "5";
    }
    void developmentRunTakesItsFirstDropOnly() {
        QFETCH(bool, developmentRun);
        QFETCH(bool, secondTaken);
        QFETCH(QString, songs);
        SongsWindow f(developmentRun);
        const QString first = f.home.filePath(QStringLiteral("first"));
        const QString second = f.home.filePath(QStringLiteral("second"));
        WriteGeneratedWmaFiles(first, 2);
        // A title of its own keeps this file from passing for a duplicate of one in the first
        // folder.
        WriteFile(second + QStringLiteral("/other.wma"),
                  TypicalWmaFile({.title = QStringLiteral("Other")}));
        QVERIFY(f.DropFolder(first));
        QCOMPARE(f.DropFolder(second), secondTaken);
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo"), songs);
    }

    void doubleClickOnASongWhoseKeyDoesNotFit32BitsWarns() {
        SongsWindow f;
        // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number holds; cut
        // to 32 bits it would be 0.
        f.Db().ExecuteBatch(QStringLiteral(
            "UPDATE songinfo SET DB_Song_ID = 4294967296 WHERE DB_Song_Title = 'Beta'"));
        // Lists the songs again, so that the rows carry the changed key.
        f.Open(QStringLiteral("/All songs"));
        const int row = f.RowOfKey(QStringLiteral("SID_4294967296"));
        QVERIFY(row > 0);
        f.DoubleClick(row, 2);
        QVERIFY(!f.window->Editor().isVisible());
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].icon, Prompt::Icon::Warning);
        QCOMPARE(f.prompt.shown[0].title, QStringLiteral("Orvane"));
        // The warning must name the key in full, not a shortened value.
        QVERIFY2(f.prompt.shown[0].text.contains(QStringLiteral("4294967296")),
                 qPrintable(f.prompt.shown[0].text));
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo"), "3");
    }

    // Another window, or a message box, takes the focus for a while: the edit waits for the
    // window to be back.
    void anOpenEditOutlastsAnotherWindow_data() {
        QTest::addColumn<bool>("messageBox");
        QTest::newRow("another window activated") << false;
        QTest::newRow("a message box through the prompt") << true;
    }
    void anOpenEditOutlastsAnotherWindow() {
        QFETCH(bool, messageBox);
        SongsWindow f;
        f.DoubleClick(2, 2);
        FieldEditBox& editor = f.window->Editor();
        QVERIFY(editor.hasFocus());
        editor.setText(QStringLiteral("Kept Open"));
        // Declared outside the branch so that it is still open when the main window is activated
        // again below.
        QWidget other;
        if (messageBox) {
            bool openBehindTheBox = false;
            // The window's own prompt shows a real box, as the program's would.
            WidgetPrompt boxes;
            boxes.SetOwner(f.window.get());
            // Runs inside ShowAbout, when the window sends its message through the fixture's
            // prompt.
            f.prompt.onMessage = [&] {
                // Answered once it has the focus, or after five seconds (and the test fails).
                QTimer answer;
                answer.setInterval(10);
                int ticks = 0;
                QObject::connect(&answer, &QTimer::timeout, [&] {
                    // Null until the box is up; the timer then simply tries again.
                    QWidget* box = QApplication::activeModalWidget();
                    if (box == nullptr) {
                        return;
                    }
                    if (box->isActiveWindow()) {
                        // Noted while the box has the focus, because after it closes the window
                        // may already have the focus back.
                        openBehindTheBox = editor.isVisible();
                    }
                    if (box->isActiveWindow() || ++ticks > 500) {
                        box->close();
                    }
                });
                // Started before the box opens: Message returns only when the box is closed, and
                // the timer fires from the box's own event loop.
                answer.start();
                boxes.Message(Prompt::Icon::Information, QStringLiteral("Docomo Orvane"),
                              QStringLiteral("shown"));
            };
            f.window->ShowAbout();
            // Stays false when the box never became active, so a box closed by the time limit
            // fails the test.
            QVERIFY(openBehindTheBox);
        } else {
            other.show();
            QApplication::setActiveWindow(&other);
            QVERIFY(QTest::qWaitForWindowActive(&other));
            // Makes sure the window really lost its activation; otherwise the checks below would
            // prove nothing.
            QVERIFY(!f.window->isActiveWindow());
        }
        QVERIFY(editor.isVisible());
        QApplication::setActiveWindow(f.window.get());
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QVERIFY(editor.isVisible());
        QVERIFY(editor.hasFocus());
        QCOMPARE(editor.text(), QStringLiteral("Kept Open"));
        // The edit must still work after the interruption, so it is stored and checked in the list
        // and in the table.
        QTest::keyClick(&editor, Qt::Key_Return);
        QVERIFY(!editor.isVisible());
        QCOMPARE(f.Cell(2, 2), QStringLiteral("Kept Open"));
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo WHERE DB_Song_Title = 'Kept Open'"), "1");
    }

    void importCommandImportsTheChosenFiles() {
        SongsWindow f;
        f.dialogs.importFiles = WriteGeneratedWmaFiles(f.home.filePath(QStringLiteral("music")), 2);
        f.window->ImportFiles();
        QCOMPARE(f.dialogs.importAsked, 1);
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo"), "5");
        // Five songs and the up row.
        QCOMPARE(f.List().RowCount(), 6);  // "/All songs" rebuilt with the new songs
    }

    void listingFailureIsReported() {
        SongsWindow f;
        // Without its table the genre level cannot be queried, which forces the failure.
        f.Db().ExecuteBatch(QStringLiteral("DROP TABLE genre"));
        f.Open(QStringLiteral("/Genre"));
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].title, QStringLiteral("Orvane"));
        // Only the beginning is compared, which leaves the details after it free to vary.
        QVERIFY(
            f.prompt.shown[0].text.startsWith(QStringLiteral("The library could not be listed.")));
    }
};

// Supplies a main that creates the QApplication the widgets need and runs the test slots. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(BrowserWindowTest)
#include "browser_window_test.moc"
