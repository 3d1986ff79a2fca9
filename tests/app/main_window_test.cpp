/*
 * Drives the program's main window through Qt Test and checks what a user or the settings file
 * would see: geometry, menus, status panels, messages and stored values. A test builds its own
 * WindowFixture, which holds the window with a sample card, a settings file and substitutes for
 * prompts, dialogs and file operations. Answers and failures are set on those substitutes before
 * the window is called, and what they recorded is compared afterwards. Tests with a _data partner
 * run once for each row it adds. Screen-dependent expectations are computed from the primary
 * screen, so the tests are not tied to one resolution.
 */
#include "app/main_window.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "app/browser_view.h"
#include "library/card_layout.h"
#include "library/entities.h"
#include "library/library_session.h"
#include "samples.h"
#include "window_fixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Needs the application object to exist, so it is called from inside tests and not from a static
// initialiser.
QSize ScreenSize() {
    return QGuiApplication::primaryScreen()->size();
}

// Compared as a whole, line break included, so a change to the wording in the window has to be
// made here too.
const QString kQuitQuestion =
    QStringLiteral("Are you really want to quit?\r\n(Opened database will close)");

}  // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests. State lives in
// the local fixtures, so the tests do not depend on the order they run in.
class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first start opens at a size that shows every column, shrunk to the screen, centred.
    void firstStartWithoutSettings() {
        // Without arguments the fixture has no stored settings, but it does have a card that the
        // window can find.
        WindowFixture f;
        f.Start();
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Docomo Orvane"));
        const QSize screen = ScreenSize();
        // A screen of 1920x1080 gives the full 960x640, while one of 800x600 gives 800x600, each
        // side being cut on its own.
        const QSize first(screen.width() >= 600 ? std::min(960, screen.width()) : 960,
                          screen.height() >= 400 ? std::min(640, screen.height()) : 640);
        // On 1920x1080 this is (480, 220). The lower limit of 0 keeps the title bar reachable when
        // the window is as large as the screen or larger.
        const QPoint centred(std::max(0, (screen.width() - first.width()) / 2),
                             std::max(0, (screen.height() - first.height()) / 2));
        // Both pos() and frameGeometry() include the window frame, so position and size are
        // measured on the same outer rectangle.
        QCOMPARE(f.window->pos(), centred);
        QCOMPARE(f.window->frameGeometry().size(), first);
        QCOMPARE(f.window->Defaults().artist, QStringLiteral("Unknown Artist"));
        QCOMPARE(f.window->Defaults().album, QStringLiteral("Unknown Album"));
        QCOMPARE(f.window->Defaults().genre, QStringLiteral("Unknown Genre"));
        // After start-up the keys exist with empty values: the computed geometry and fallback
        // names are in use but not yet written. Key order, spacing and line ends are part of the
        // comparison.
        QCOMPARE(f.SettingsText(),
                 QStringLiteral("[All]\r\nFSHelp = \r\nwsx = \r\nwsy = \r\nwpx = \r\nwpy = \r\n"
                                "DefaultArtist = \r\nDefaultAlbum = \r\nDefaultGenre = \r\n"));

        // close() returns true when the window accepts the close event. Closing is also what fills
        // in the empty values checked below.
        QVERIFY(f.window->close());
        QVERIFY(f.prompt.shown.isEmpty());  // no library open: no question
        // The imports' keys follow the window's eight.
        QCOMPARE(f.SettingsText(),
                 QStringLiteral("[All]\r\nFSHelp = 0\r\nwsx = %1\r\nwsy = %2\r\nwpx = %3\r\n"
                                "wpy = %4\r\nDefaultArtist = Unknown Artist\r\n"
                                "DefaultAlbum = Unknown Album\r\nDefaultGenre = Unknown Genre\r\n"
                                "ConvertBitrate = 128\r\nSyncFolder = \r\n"
                                "ConvertReplayGain = 1\r\nConvertOther = 1\r\nListSort = \r\n")
                     .arg(first.width())
                     .arg(first.height())
                     .arg(centred.x())
                     .arg(centred.y()));
    }

    // A row pairs raw settings lines with the outer rectangle they should lead to. Together the
    // rows fix the order of work: the size is brought between 600x400 and the screen first, and
    // the position is then judged with that corrected size.
    void storedGeometryIsRaisedAndKeptOnScreen_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QRect>("expected");
        const QSize screen = ScreenSize();
        QTest::newRow("too small") << QStringList{"wsx = 300", "wsy = 200", "wpx = 10", "wpy = 20"}
                                   << QRect(10, 20, 600, 400);
        // Only a first start, with no size stored, opens larger.
        QTest::newRow("stored as 0")
            << QStringList{"wsx = 0", "wsy = 0", "wpx = 0", "wpy = 0"} << QRect(0, 0, 600, 400);
        // The size is above the minimum and the far corner lies at (740, 480), so on a screen at
        // least that large nothing is adjusted.
        QTest::newRow("kept") << QStringList{"wsx = 700", "wsy = 450", "wpx = 40", "wpy = 30"}
                              << QRect(40, 30, 700, 450);
        // One pixel past the screen is enough to drop the stored position and centre the window.
        // On 1920x1080 a stored (1921, 1081) becomes (640, 300).
        QTest::newRow("beyond the screen")
            << QStringList{"wsx = 640", "wsy = 480",
                           QStringLiteral("wpx = %1").arg(screen.width() + 1),
                           QStringLiteral("wpy = %1").arg(screen.height() + 1)}
            << QRect((screen.width() - 640) / 2, (screen.height() - 480) / 2, 640, 480);
        // The limit itself still counts as a valid position: a value equal to the screen's size is
        // kept, where one more is centred in the row above.
        QTest::newRow("at the screen's edge")
            << QStringList{"wsx = 640", "wsy = 480", QStringLiteral("wpx = %1").arg(screen.width()),
                           QStringLiteral("wpy = %1").arg(screen.height())}
            << QRect(screen.width(), screen.height(), 640, 480);
        // Saved at another scale, or on a larger screen: fitted to this one.
        QTest::newRow("larger than the screen")
            << QStringList{QStringLiteral("wsx = %1").arg(screen.width() + 400),
                           QStringLiteral("wsy = %1").arg(screen.height() + 300), "wpx = 0",
                           "wpy = 0"}
            << QRect(0, 0, screen.width(), screen.height());
        // Here the corner is on the screen but the window would stick out, so it is pushed back
        // just far enough instead of being centred. On 1920x1080 a stored (1820, 980) becomes
        // (1280, 600).
        QTest::newRow("reaching past the far edges")
            << QStringList{"wsx = 640", "wsy = 480",
                           QStringLiteral("wpx = %1").arg(screen.width() - 100),
                           QStringLiteral("wpy = %1").arg(screen.height() - 100)}
            << QRect(screen.width() - 640, screen.height() - 480, 640, 480);
        // Windows reports -32000 for a minimised window. The tiny size is raised to 600x400 before
        // centring, so 1920x1080 gives (660, 340); centring with 160x24 would put it elsewhere.
        QTest::newRow("minimised position")
            << QStringList{"wsx = 160", "wsy = 24", "wpx = -32000", "wpy = -32000"}
            << QRect((screen.width() - 600) / 2, (screen.height() - 400) / 2, 600, 400);
        // Text that is no number counts as 0, and a number too large to hold ends at the minimum
        // size as well. The &H prefix marks hexadecimal, so &H10 is read as 16.
        QTest::newRow("not numbers")
            << QStringList{"wsx = wide", "wsy = 1e40", "wpx = &H10", "wpy = x"}
            << QRect(16, 0, 600, 400);
    }
    void storedGeometryIsRaisedAndKeptOnScreen() {
        QFETCH(QStringList, stored);
        QFETCH(QRect, expected);
        WindowFixture f(stored);
        f.Start();
        // The settings hold the outer size, frame included.
        QCOMPARE(QRect(f.window->pos(), f.window->frameGeometry().size()), expected);
        // Start-up leaves the stored texts as they were.
        for (const QString& line : stored) {
            // "wsx = 300" splits into the key and the raw text. Comparing text and not numbers
            // shows that even "wide" or "&H10" survives a start whose window uses corrected
            // values.
            const QStringList parts = line.split(QStringLiteral(" = "));
            QCOMPARE(f.StoredSetting(parts[0]), parts[1]);
        }
    }

    void defaultNamesAreTrimmedOrFallBack() {
        // The artist keeps its name without the outer blanks. The album holds nothing but blanks,
        // which counts as no name and brings the fallback.
        WindowFixture f(
            {"DefaultArtist =   Various  ", "DefaultAlbum =    ", "DefaultGenre = Jazz"});
        f.Start();
        QCOMPARE(f.window->Defaults().artist, QStringLiteral("Various"));
        QCOMPARE(f.window->Defaults().album, QStringLiteral("Unknown Album"));
        QCOMPARE(f.window->Defaults().genre, QStringLiteral("Jazz"));
    }

    void menuTree() {
        WindowFixture f;
        f.Start();
        // name is the object name used for the lookup, and shortcut is the text QKeySequence
        // parses. An empty shortcut parses to an empty sequence, so such a row demands that the
        // action has no shortcut.
        struct Expected {
            const char* name;
            const char* caption;
            const char* shortcut;
            bool enabled;
        };
        // The enabled states are those right after start, with no library open. Disconnect is
        // enabled even then; Undo and Redo alone start disabled.
        const Expected items[] = {
            {"mnuConnectAuto", "Connect", "Ctrl+S", true},
            {"mnuDisconnect", "Disconnect", "Ctrl+D", true},
            {"mnuDisconnectEject", "Disconnect and eject", "", true},
            {"mnuConnectManual", "Connect dabase from folder...", "", true},
            {"mnuExit", "Exit", "Ctrl+X", true},
            {"mnuImportWMAFiles", "Import WMA files...", "Ctrl+O", true},
            {"mnuImportWMAFolder", "Import WMA folder...", "Ctrl+P", true},
            {"mnuMetaOverride", "Override default metadata...", "", true},
            {"mnuNewPlaylist", "New playlist...", "", true},
            {"mnuImportPlaylist", "Import playlist...", "", true},
            {"mnuExportPlaylist", "Export playlist...", "", true},
            {"mnuConvertOther", "Convert other music to WMA 9", "", true},
            // Nothing to take back or make again before a change.
            {"mnuUndo", "Undo", "Ctrl+Z", false},
            {"mnuRedo", "Redo", "Ctrl+Shift+Z", false},
            {"mnuFolderSync", "Folder synchronization...", "", true},
            {"mnuInitEmptyDB", "Clear database...", "", true},
            {"mnuCheckCard", "Check card...", "", true},
            {"mnuReadmeShow", "Help...", "F1", true},
            {"mnuAbout", "About...", "", true},
        };
        // QVERIFY2 leaves the test when an action is not found, so the lines after it never use a
        // null pointer, and the failure shows which name was missing.
        for (const Expected& item : items) {
            const auto* action = f.window->findChild<QAction*>(QString::fromLatin1(item.name));
            QVERIFY2(action != nullptr, item.name);
            QCOMPARE(action->text(), QString::fromLatin1(item.caption));
            QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
            QCOMPARE(action->isEnabled(), item.enabled);
        }
        // The loop flattens the menu bar into one list, so that a single comparison covers order,
        // grouping and which menu an item belongs to. The Help menu, for example, becomes
        // "Help...,-,About...,|".
        QStringList menus;
        QStringList layout;
        for (QAction* menu : f.window->menuBar()->actions()) {
            menus.append(menu->text());
            // Relies on every entry of the bar having a menu of its own; menu() returns null for a
            // plain action.
            for (QAction* action : menu->menu()->actions()) {
                layout.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            }
            layout.append(QStringLiteral("|"));
        }
        QCOMPARE(menus, (QStringList{"&File", "&Database", "&Tools", "&Help"}));
        QCOMPARE(
            layout.join(u','),
            QStringLiteral("Connect,Disconnect,Disconnect and eject,-,"
                           "Connect dabase from folder...,-,Exit,|,"
                           "Import WMA files...,Import WMA folder...,-,"
                           "Override default metadata...,-,New playlist...,"
                           "Import playlist...,Export playlist...,-,Convert other music to WMA 9,-,"
                           "Undo,Redo,|,"
                           "Folder synchronization...,-,"
                           "Clear database...,-,Check card...,|,Help...,-,About...,|"));
    }

    void cardFoundAtStartUpIsAnnouncedTickByTick() {
        WindowFixture f;
        // Load and Start are called directly, in that order, and the timer is stopped straight
        // after. The test does not enter the event loop in between, so no timer tick can upset the
        // counts below.
        QVERIFY(f.window->Load());
        f.window->Start();
        // Ticks come from the test alone.
        f.window->findChild<QTimer*>(QStringLiteral("NotifyTimer"))->stop();
        // A card found at start-up is only announced; connecting stays the user's step.
        QCOMPARE(f.window->PanelText(1), QStringLiteral("Disconnected"));
        const QString first = QStringLiteral("Phone microSD card autodetected");
        const QString second = QStringLiteral("Press Connect button under File menu to start");
        QStringList seen;
        // Two messages of 30 ticks each take 60 ticks, and the 61st is the one that clears the
        // panel.
        for (int tick = 0; tick < 61; ++tick) {
            f.window->NotifyTick();
            seen.append(f.window->PanelText(3));
        }
        QCOMPARE(seen.count(first), 30);
        QCOMPARE(seen.count(second), 30);
        // With the counts above this proves the order: no second message comes before index 30 and
        // the last entry is empty, so indexes 0 to 29 can hold only the first message.
        QCOMPARE(seen.indexOf(second), 30);
        QCOMPARE(seen.last(), QString());
    }

    // Once connected, the invitation to connect is no longer true: it goes, shown or waiting.
    void connectingTakesBackTheInvitationToConnect_data() {
        // Each message lasts 30 ticks. After 10 the first is still up and the invitation waits
        // behind it; after 35 the invitation has been showing for 5.
        QTest::addColumn<int>("ticksBefore");
        QTest::newRow("waiting") << 10;
        QTest::newRow("shown") << 35;
    }
    void connectingTakesBackTheInvitationToConnect() {
        QFETCH(int, ticksBefore);
        WindowFixture f;
        QVERIFY(f.window->Load());
        f.window->Start();
        f.window->findChild<QTimer*>(QStringLiteral("NotifyTimer"))->stop();
        for (int tick = 0; tick < ticksBefore; ++tick) {
            f.window->NotifyTick();
        }
        f.window->ConnectAuto();
        QVERIFY(f.window->Session().IsConnected());
        QStringList seen;
        // Long enough to catch an invitation left in the queue: after 10 ticks, 20 of the first
        // message and 30 of the invitation would remain, 50 in all.
        for (int tick = 0; tick < 60; ++tick) {
            f.window->NotifyTick();
            seen.append(f.window->PanelText(3));
        }
        QVERIFY2(!seen.contains(QStringLiteral("Press Connect button under File menu to start")),
                 qPrintable(seen.join(u',')));
        // Taking the invitation back must not leave other text stuck in the panel.
        QCOMPARE(seen.last(), QString());
    }

    void connectAndDisconnect() {
        WindowFixture f;
        f.Start();
        f.window->ConnectAuto();
        QVERIFY(f.window->Session().IsConnected());
        QCOMPARE(f.window->PanelText(1), QStringLiteral("Connected"));
        // The panel names the root of the volume the card is on, not the card folder itself.
        QCOMPARE(f.window->PanelText(2), VolumeRootOf(f.card.CardFolder()));
        QCOMPARE(f.window->Browser().CurrentPath(), QStringLiteral("/"));
        QCOMPARE(f.window->List().RowCount(), 5);

        f.window->Disconnect();
        QVERIFY(!f.window->Session().IsConnected());
        QCOMPARE(f.window->PanelText(1), QStringLiteral("Disconnected"));
        QCOMPARE(f.window->PanelText(2), QString());
        // Disconnecting removes the columns along with the rows, so the list keeps no headings
        // from the closed library.
        QCOMPARE(f.window->List().RowCount(), 0);
        QCOMPARE(f.window->List().ColumnCount(), 0);
        // The session's working files must be gone once it ends.
        QVERIFY(QDir(f.paths.SessionsFolder()).isEmpty());
        // Nothing was changed, so disconnecting has nothing to ask or report.
        QVERIFY(f.prompt.shown.isEmpty());
    }

    void connectWithoutCardWarns() {
        // The false argument keeps the card from being found automatically, which is the case this
        // warning is for.
        WindowFixture f({}, false);
        f.Start();
        f.window->ConnectAuto();
        QVERIFY(!f.window->Session().IsConnected());
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].title, QStringLiteral("Orvane"));
        QCOMPARE(f.prompt.shown[0].text,
                 QStringLiteral("Database not found automatically, use offline connection."));
    }

    void manualConnectNeedsExactFolderName() {
        WindowFixture f({}, false);
        f.Start();
        // The file is a real copy of the library, so the lower-case folder name is the only reason
        // left to refuse it. The check is on the exact name, even where the file system ignores
        // case.
        const QString lower = f.home.filePath(QStringLiteral("backup/wm_system/ldb.db"));
        // QFile::copy does not create folders, so the path has to exist first.
        QDir().mkpath(QFileInfo(lower).path());
        QFile::copy(f.card.LibraryPath(), lower);
        // The substitute dialog returns this path as the user's choice, so it must be set before
        // ConnectManual.
        f.dialogs.libraryFile = lower;
        f.window->ConnectManual();
        QVERIFY(!f.window->Session().IsConnected());
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].title, QStringLiteral("Docomo Orvane"));
        QCOMPARE(f.prompt.shown[0].text,
                 QStringLiteral("Invalid folder structure, put db file into WM_SYSTEM directory."));

        // The card exists even though the automatic search does not find it. Using the same window
        // also shows that a refusal leaves it able to connect.
        f.dialogs.libraryFile = f.card.LibraryPath();
        f.window->ConnectManual();
        QVERIFY(f.window->Session().IsConnected());
        QCOMPARE(f.window->Session().ConnectedCardFolder(), f.card.CardFolder());
        QCOMPARE(f.window->PanelText(1), QStringLiteral("Connected"));
    }

    void quitWithLibraryOpenAsks_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes disconnects") << true;
        QTest::newRow("No keeps it open") << false;
    }
    void quitWithLibraryOpenAsks() {
        QFETCH(bool, yes);
        WindowFixture f;
        f.Start();
        f.window->ConnectAuto();
        // Gives the window a position that start-up did not choose, so finding 33 and 44 in the
        // settings proves they were written during this close.
        f.window->move(33, 44);
        // The prompt substitute answers at once, inside close(), so the answer has to be queued
        // beforehand.
        f.prompt.SetNextAnswer(yes);
        const bool closed = f.window->close();
        QCOMPARE(closed, yes);
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].title, QStringLiteral("Orvane"));
        QCOMPARE(f.prompt.shown[0].text, kQuitQuestion);
        // Yes ends the session along with the window; No leaves both as they were.
        QCOMPARE(f.window->Session().IsConnected(), !yes);
        // The settings are written before the question, whatever the answer.
        QCOMPARE(f.StoredSetting(QStringLiteral("wpx")), QStringLiteral("33"));
        QCOMPARE(f.StoredSetting(QStringLiteral("wpy")), QStringLiteral("44"));
    }

    // A card that cannot take the library back must not trap the user in the program.
    void quitWhenTheWriteBackFailsOffersToKeepTheChanges_data() {
        QTest::addColumn<bool>("quitAnyway");
        QTest::newRow("quit anyway") << true;
        QTest::newRow("stay") << false;
    }
    void quitWhenTheWriteBackFailsOffersToKeepTheChanges() {
        QFETCH(bool, quitAnyway);
        WindowFixture f;
        f.Start();
        f.window->ConnectAuto();
        // A library unchanged is not written back, so could not fail to be.
        CreateArtist(f.window->Session().Db(), QStringLiteral("Unsaved"));
        // The write-back puts the new library in place by renaming it to this path. Failing that
        // step means the card never receives the change.
        f.files.failRename = {QStringLiteral("WM_SYSTEM/ldb.db")};
        // Answers are used in the order they are queued: this one agrees to quit, and the next
        // replies to the offer made after the write-back has failed.
        f.prompt.SetNextAnswer(true);
        f.prompt.SetNextAnswer(quitAnyway);

        QCOMPARE(f.window->close(), quitAnyway);
        QCOMPARE(f.window->Session().IsConnected(), !quitAnyway);
        // The messages come in a fixed order: the quit question at 0, the failure report at 1, the
        // offer to quit anyway at 2 and, if accepted, the notice about the kept copy at 3.
        QVERIFY2(
            f.prompt.shown[1].text.contains(QStringLiteral("stays open with all your changes")),
            qPrintable(f.prompt.shown[1].text));
        QVERIFY(f.prompt.shown[2].question);
        QVERIFY(f.prompt.shown[2].text.contains(QStringLiteral("Quit anyway?")));
        // No is the default, so pressing Enter without reading does not give up the write to the
        // card.
        QVERIFY(!f.prompt.shown[2].defaultYes);
        if (quitAnyway) {
            QCOMPARE(f.prompt.shown.size(), 4);
            // Quitting anyway must not lose the work: exactly one unsaved copy goes to the backups
            // folder, and the last message has to name that file so the user can find it.
            const QStringList kept = QDir(f.paths.BackupsFolder())
                                         .entryList({QStringLiteral("*-unsaved.db")}, QDir::Files);
            QCOMPARE(kept.size(), 1);
            QVERIFY(f.prompt.shown[3].text.contains(kept.front()));
            // This session copied nothing, so no copies are promised to go.
            QVERIFY2(!f.prompt.shown[3].text.contains(QStringLiteral("copied")),
                     qPrintable(f.prompt.shown[3].text));
        } else {
            // Staying brings no further message. The library is still open with its change, so
            // renames are allowed again before the fixture is torn down.
            QCOMPARE(f.prompt.shown.size(), 3);
            f.files.failRename.clear();
        }
    }

    // Only the flush after the rename failed: the new library is on the card, and the message
    // must not say that the card keeps its previous one.
    void disconnectWhoseFlushFailsSaysTheLibraryIsOnTheCard() {
        WindowFixture f;
        f.Start();
        f.window->ConnectAuto();
        CreateArtist(f.window->Session().Db(), QStringLiteral("Unsaved"));
        // The rename succeeds here and only the folder's flush fails, so the new library is
        // already in place when the error appears.
        f.files.failSyncFolder = {QStringLiteral("WM_SYSTEM")};

        f.window->Disconnect();

        // Unlike a failed rename, this failure still ends the session, because the library has
        // reached the card.
        QVERIFY(!f.window->Session().IsConnected());
        QCOMPARE(f.window->PanelText(1), QStringLiteral("Disconnected"));
        QCOMPARE(f.prompt.shown.size(), 1);
        const QString text = f.prompt.shown[0].text;
        QCOMPARE(f.prompt.shown[0].icon, Prompt::Icon::Warning);
        QVERIFY2(text.contains(QStringLiteral("The library was written to the card, but the card "
                                              "did not confirm that it keeps it")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("previous library")), qPrintable(text));
        // "stays open" belongs to the message for a failed rename, and would be untrue here.
        QVERIFY2(!text.contains(QStringLiteral("stays open")), qPrintable(text));
    }

    void resizeLaysOutTheFrames() {
        WindowFixture f;
        f.Start();
        f.window->resize(900, 700);
        // Lets the pending resize and layout events run before the geometry is read.
        QTest::qWait(0);
        const auto* details = f.window->findChild<QWidget*>(QStringLiteral("Frame1"));
        const auto* listFrame = f.window->findChild<QWidget*>(QStringLiteral("Frame2"));
        // At 900x700 this frame is 626 high and ends at x 191. The list frame starts at 192,
        // leaving one pixel between them, and is 694 wide.
        QCOMPARE(details->geometry(), QRect(6, 0, 185, 700 - 74));
        QCOMPARE(listFrame->geometry(), QRect(192, 0, 900 - 206, 700 - 74));
        // The filter box takes the top of the list's place: 24 pixels and a gap of 3.
        QCOMPARE(f.window->FilterBox().geometry(), QRect(2, 7, 900 - 206 - 5, 24));
        // The list starts at 34, which is 7 + 24 + 3. The same 27 pixels of box and gap come off
        // its height, leaving 589.
        QCOMPARE(f.window->List().geometry(), QRect(2, 34, 900 - 206 - 5, 700 - 74 - 10 - 27));
        // Smaller than that would cut the list: the window goes no smaller.
        f.window->resize(500, 300);
        QTest::qWait(0);
        QCOMPARE(f.window->frameGeometry().size(), QSize(600, 400));
        // The frames follow the size the window really took, 394x326 for this one, and not the
        // 500x300 asked for.
        QCOMPARE(listFrame->geometry(), QRect(192, 0, 600 - 206, 400 - 74));
    }

    void aboutBox() {
        WindowFixture f;
        f.Start();
        f.window->ShowAbout();
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].icon, Prompt::Icon::Information);
        QCOMPARE(f.prompt.shown[0].title, QStringLiteral("Docomo Orvane"));
        // The whole text is compared, so the runs of blanks that indent its lines and the version
        // string count too.
        QCOMPARE(
            f.prompt.shown[0].text,
            QStringLiteral("Docomo Orvane - music syncronization client for Docomo Sharp "
                           "phones.\r\n\r\n                  'Sets you free from WMP and "
                           "MTP'\r\n\r\n                           Version: 0.7.162 (beta 3)"));
    }

    void helpOpensTheReadme() {
        WindowFixture f;
        f.Start();
        f.window->ShowHelp();
        // Comparing the whole list also shows that the guide was opened once and nothing else was.
        QCOMPARE(f.dialogs.opened,
                 QStringList{f.home.filePath(QStringLiteral("program/readme.txt"))});
        QVERIFY(f.prompt.shown.isEmpty());
        // This test writes no readme, so when the viewer fails there is no text to show instead,
        // and the user gets a message naming the file.
        f.dialogs.viewerOpens = false;
        f.window->ShowHelp();
        QCOMPARE(f.prompt.shown.size(), 1);
        QVERIFY(f.prompt.shown[0].text.contains(QStringLiteral("readme.txt")));
    }

    // A desktop with no viewer for the guide: it shows in a window of the program's own.
    void helpWithoutAViewerShowsTheGuideItself() {
        WindowFixture f;
        f.Start();
        // The accented letters show whether the file is read as UTF-8; read in a one-byte encoding
        // they would come back changed.
        const QString guide = QStringLiteral("Docomo Orvane - user guide\n\u00c9lys\u00e9es\n");
        WriteFile(f.home.filePath(QStringLiteral("program/readme.txt")), guide.toUtf8());
        f.dialogs.viewerOpens = false;
        f.window->ShowHelp();
        QVERIFY(f.prompt.shown.isEmpty());
        // A shown text is recorded as its title and its content. The content must match the file
        // exactly, final line break included.
        QCOMPARE(f.dialogs.shownTexts, (QList<QStringList>{{"Orvane Help", guide}}));
    }

    void defaultMetadataIsSavedWhenTheDialogCloses() {
        WindowFixture f;
        f.Start();
        // Stands in for the user's input. FromTexts trims the artist to "Various" and turns the
        // empty album into the fallback name, as happens with stored settings.
        f.dialogs.editDefaults = [](const DefaultNames&) {
            return DefaultNames::FromTexts(QStringLiteral("  Various  "), QString(),
                                           QStringLiteral("Pop"));
        };
        f.window->OverrideDefaultMetadata();
        // The dialog starts from the names in use, which are the fallbacks here because nothing
        // was stored.
        QCOMPARE(f.dialogs.editedFrom.artist, QStringLiteral("Unknown Artist"));
        QCOMPARE(f.window->Defaults().artist, QStringLiteral("Various"));
        // The window is still open, so these values were saved by the dialog's closing and not by
        // the program's end.
        QCOMPARE(f.StoredSetting(QStringLiteral("DefaultArtist")), QStringLiteral("Various"));
        QCOMPARE(f.StoredSetting(QStringLiteral("DefaultAlbum")), QStringLiteral("Unknown Album"));
        QCOMPARE(f.StoredSetting(QStringLiteral("DefaultGenre")), QStringLiteral("Pop"));
        // The same save writes the window's geometry too. A first start leaves wsx empty, so a
        // width here shows that all the settings were written together.
        QCOMPARE(f.StoredSetting(QStringLiteral("wsx")),
                 QString::number(f.window->frameGeometry().width()));
    }
};

// Provides main() with the application object that the widgets need. The class is declared in a
// source file, so the moc output has to be included after it for the meta-object code to be
// compiled.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
