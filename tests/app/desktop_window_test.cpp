/*
 * Plays the desktop's part towards the main window: the tests change the fixture's list of volumes
 * or move the card's folder away, call MountsChanged(), and read the notices, prompts and panels
 * that follow. Ejecting goes to a fake ejector that records what it was asked and gives the answer
 * set beforehand. Whether a change has reached the card is decided by reading the library file on
 * it; while a session is open, its working copy is read instead.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "app/browser_view.h"
#include "app/main_window.h"
#include "library/card_layout.h"
#include "library/library_session.h"
#include "samples.h"
#include "window_fixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

const QString kRemovedWarning =
    QStringLiteral("The card was removed; reinsert it, then Disconnect writes your changes back");

// The panel's text; empty while it is hidden.
QString CardPanel(const WindowFixture& f) {
    const auto* panel = f.window->findChild<QLabel*>(QStringLiteral("aCardSpace"));
    // isHidden() tells whether the label itself was hidden, whereas isVisible() would also be
    // false whenever the window is not on screen.
    return panel->isHidden() ? QString() : panel->text();
}

// Panel 3's texts, one tick after another, until the queue is empty.
QStringList ShownNotices(WindowFixture& f) {
    // The timer is not started again, so after the first call notices move only through this
    // function. Each call empties the queue, and the next one sees only what was added since.
    f.window->findChild<QTimer*>(QStringLiteral("NotifyTimer"))->stop();
    QStringList shown;
    // The limit ends the loop even if the panel never becomes empty.
    for (int tick = 0; tick < 1000; ++tick) {
        f.window->NotifyTick();
        const QString text = f.window->PanelText(3);
        if (text.isEmpty()) {
            break;
        }
        // A notice can stay for several ticks and is listed once. The same text queued twice in a
        // row would therefore also appear once.
        if (shown.isEmpty() || shown.last() != text) {
            shown.append(text);
        }
    }
    return shown;
}

}  // namespace

// The window on a desktop: the card coming and going while it runs, ejecting it, its room in
// the status bar, the icon, and files opened with the program.
class DesktopWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void disconnectAndEjectSitsBelowDisconnect() {
        WindowFixture f;
        f.Start();
        const auto* eject = f.window->findChild<QAction*>(QStringLiteral("mnuDisconnectEject"));
        QVERIFY(eject != nullptr);
        QCOMPARE(eject->text(), QStringLiteral("Disconnect and eject"));
        // Enabled although no library has been connected yet: a card can be ejected without
        // opening it first.
        QVERIFY(eject->isEnabled());
        // A menu returns its actions in the order shown, so neighbouring indexes mean neighbouring
        // entries.
        const QList<QAction*> file =
            f.window->findChild<QMenu*>(QStringLiteral("mnuFile"))->actions();
        const qsizetype disconnect =
            file.indexOf(f.window->findChild<QAction*>(QStringLiteral("mnuDisconnect")));
        QCOMPARE(file.indexOf(eject), disconnect + 1);
    }

    void disconnectAndEjectWritesBackThenEjectsTheCard() {
        WindowFixture f;
        f.Start();
        f.window->ConnectAuto();
        // The table is made in the open library only. Finding it in the card's file afterwards
        // proves that the write back took place.
        f.window->Session().Db().ExecuteBatch(
            QStringLiteral("CREATE TABLE Marker (Id INTEGER); INSERT INTO Marker VALUES (7);"));
        f.window->findChild<QAction*>(QStringLiteral("mnuDisconnectEject"))->trigger();
        QVERIFY(!f.window->Session().IsConnected());
        QCOMPARE(SqlText(f.card.LibraryPath(), QStringLiteral("SELECT Id FROM Marker")),
                 QStringLiteral("7"));
        // Comparing the whole list also shows that the ejector was asked just once, and for the
        // card's root rather than a folder inside it.
        QCOMPARE(f.ejector.asked, QStringList{f.card.Root()});
        QCOMPARE(f.window->PanelText(1), QStringLiteral("Disconnected"));
        QCOMPARE(f.window->PanelText(2), QString());
        QCOMPARE(f.window->List().RowCount(), 0);
        QVERIFY(f.prompt.shown.isEmpty());
        QVERIFY(ShownNotices(f).contains(
            QStringLiteral("The card was ejected; you can take it out now")));
    }

    void aRefusedEjectSaysWhyAndLeavesTheCard() {
        WindowFixture f;
        f.Start();
        f.window->ConnectAuto();
        // Has to be set before the call, which asks the ejector within it. The text given here
        // must come back as the last line of the message.
        f.ejector.answer = {EjectResult::Outcome::Refused, QStringLiteral("It is busy.")};
        f.window->DisconnectAndEject();
        // The library is written back all the same; the card stays known for a new connect.
        QVERIFY(!f.window->Session().IsConnected());
        QCOMPARE(f.window->PanelText(1), QStringLiteral("Disconnected"));
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].text,
                 QStringLiteral("The card at %1 was not ejected and stays mounted.\r\nIt is busy.")
                     .arg(f.card.Root()));
        // No MountsChanged() comes in between, so this connect works only if the refused eject
        // left the card known to the window.
        f.window->ConnectAuto();
        QVERIFY(f.window->Session().IsConnected());
    }

    void aCardInsertedWhileTheWindowRunsIsAnnouncedAndUsed() {
        // With false the fixture starts without the card among its volumes; the test adds it later
        // by hand.
        WindowFixture f({}, false);
        f.Start();
        // A change of mounts that brings no card must stay silent.
        f.window->MountsChanged();
        QVERIFY(ShownNotices(f).isEmpty());

        f.volumes.volumes.append(Volume{f.card.Root(), true});
        f.window->MountsChanged();
        QCOMPARE(ShownNotices(f),
                 (QStringList{QStringLiteral("Phone microSD card autodetected"),
                              QStringLiteral("Press Connect button under File menu to start")}));
        QCOMPARE(f.window->Session().CardFolder(), f.card.CardFolder());
        // Connect needs no new search now.
        f.window->ConnectAuto();
        QVERIFY(f.window->Session().IsConnected());
        // The notices of the insertion were drained above, so only those of the connect are looked
        // at here.
        QVERIFY(!ShownNotices(f).contains(
            QStringLiteral("Removable media rescanned for phone sd card")));
    }

    void pullingTheOpenLibrarysCardIsToldAtOnce() {
        WindowFixture f;
        f.Start();
        f.window->ConnectAuto();
        const QString inside = f.card.Root() + QStringLiteral("/PRIVATE");
        const QString aside = f.card.Root() + QStringLiteral("-pulled");
        // Moving the folder out from under the root makes the card's library unreachable while its
        // volume stays in the list. The new place is beside the root, not on the card, so it can
        // be moved back later.
        QVERIFY(QDir().rename(inside, aside));
        f.window->MountsChanged();
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].title, QStringLiteral("Orvane"));
        QCOMPARE(f.prompt.shown[0].text, kRemovedWarning);
        // The session must survive the loss, since it holds the changes that the warning promises
        // to write back.
        QVERIFY(f.window->Session().IsConnected());
        QVERIFY(CardPanel(f).startsWith(QStringLiteral("card not reachable")));

        QVERIFY(QDir().rename(aside, inside));
        f.window->MountsChanged();
        // Still the one prompt from before: the card's return changes the panel but raises no new
        // message.
        QCOMPARE(f.prompt.shown.size(), 1);
        QVERIFY(CardPanel(f).contains(QStringLiteral(" free, ")));
    }

    void statusBarShowsTheCardsRoomWhileConnected() {
        WindowFixture f;
        f.Start();
        QCOMPARE(CardPanel(f), QString());
        f.window->ConnectAuto();
        // Only the end is compared, because the free space in front of it depends on the disk the
        // test runs on.
        QVERIFY2(CardPanel(f).endsWith(QStringLiteral(" free, 0 songs")), qPrintable(CardPanel(f)));

        f.window->ImportDropped(
            WriteGeneratedWmaFiles(f.home.filePath(QStringLiteral("music")), 3));
        QVERIFY2(CardPanel(f).endsWith(QStringLiteral(" free, 3 songs")), qPrintable(CardPanel(f)));
        // The three panels of old keep their texts.
        QCOMPARE(f.window->PanelText(1), QStringLiteral("Connected"));
        QCOMPARE(f.window->PanelText(2), VolumeRootOf(f.card.CardFolder()));

        // Clearing asks first, so the answer has to be waiting before the call.
        f.prompt.SetNextAnswer(true);
        f.window->ClearLibrary();
        QVERIFY2(CardPanel(f).endsWith(QStringLiteral(" free, 0 songs")), qPrintable(CardPanel(f)));

        f.window->Disconnect();
        QCOMPARE(CardPanel(f), QString());
    }

    void theWindowCarriesTheProgramsIcon() {
        WindowFixture f;
        const QIcon icon = f.window->windowIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(48, 48)));
        // Drawn from the SVG, not an empty square.
        const QImage image = icon.pixmap(48, 48).toImage();
        // A point in the lower middle must be painted and the corner must be clear. An empty image
        // fails the first check, a filled square the second.
        QVERIFY(image.pixelColor(24, 40).alpha() > 0);
        QVERIFY(image.pixelColor(0, 0).alpha() == 0);
    }

    // Only after a question that says how many files and folders came.
    void namesOpenedWithTheProgramAreImportedIntoTheCardFound_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("question");
        QTest::newRow("a folder") << QStringList{"music"}
                                  << "Import the music of the 1 folder given to Orvane into the "
                                     "phone's library?";
        QTest::newRow("files") << QStringList{"music/a.wma", "music/b.wma"}
                               << "Import the 2 files given to Orvane into the phone's library?";
        // The folder is named twice and counts as 2: the question counts the names given, not the
        // different ones.
        QTest::newRow("a file and folders")
            << QStringList{"music/a.wma", "music", "music"}
            << "Import 1 file and the music of 2 folders given to Orvane into the phone's "
               "library?";
    }
    void namesOpenedWithTheProgramAreImportedIntoTheCardFound() {
        QFETCH(QStringList, names);
        QFETCH(QString, question);
        WindowFixture f;
        f.Start();
        const QString music = f.home.filePath(QStringLiteral("music"));
        const QStringList songs = WriteGeneratedWmaFiles(music, 2);
        // The generated files get the fixed names that the data rows use; this has to happen
        // before the names are opened.
        QFile::rename(songs[0], music + QStringLiteral("/a.wma"));
        QFile::rename(songs[1], music + QStringLiteral("/b.wma"));
        QStringList paths;
        for (const QString& name : names) {
            paths.append(f.home.filePath(name));
        }
        f.prompt.SetNextAnswer(true);
        f.window->OpenNames(paths);
        // The first prompt is the question; taking the first keeps the check independent of
        // messages the import may add.
        QCOMPARE(f.prompt.shown.first().text, question);
        // The test never connects by itself, so the session must have been opened by OpenNames().
        QVERIFY(f.window->Session().IsConnected());
        // The session is still open, so the new songs are looked for in its working copy. The
        // count is 2 for each row of data, even where a.wma is given by name and again through the
        // folder named twice: a song is imported once.
        QCOMPARE(SqlText(f.window->Session().Card().WorkingCopy(),
                         QStringLiteral("SELECT count(*) FROM songinfo")),
                 QStringLiteral("2"));
    }

    void namesOpenedWithTheProgramAreLeftWhenTheAnswerIsNo() {
        WindowFixture f;
        f.Start();
        const QString music = f.home.filePath(QStringLiteral("music"));
        WriteGeneratedWmaFiles(music, 2);
        f.prompt.SetNextAnswer(false);
        f.window->OpenNames({music});
        QCOMPARE(f.prompt.shown.size(), 1);
        // After No the library is not even opened, so the card's own file is the one to count in.
        QVERIFY(!f.window->Session().IsConnected());
        QCOMPARE(SqlText(f.card.LibraryPath(), QStringLiteral("SELECT count(*) FROM songinfo")),
                 QStringLiteral("0"));
    }
};

QTEST_MAIN(DesktopWindowTest)
#include "desktop_window_test.moc"
