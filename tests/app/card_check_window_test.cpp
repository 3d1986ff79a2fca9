/*
 * Opens the card check from the main window's menu and reads its dialog while it is modal, since
 * the trigger comes back only after the dialog has closed. WithCheckDialog carries that nesting:
 * the test hands it a lambda, which copies what it sees into locals that are compared afterwards.
 * The state of the card is prepared before Start(), and the answer to the repair question is
 * queued before the button is pressed, because the question comes up inside the click. The refused
 * connect needs no dialog and is judged by the prompt alone.
 */
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/browser_view.h"
#include "card_state.h"
#include "dialogs/card_check_dialog.h"
#include "fixture_card.h"
#include "troubled_card.h"
#include "window_fixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// What the test saw of the dialog, read while it was open.
struct Seen {
    QStringList groups;
    QString summary;
};

// Takes column 0 of the top-level rows only, so findings nested below a group do not appear. The
// order is the tree's own, and the comparisons depend on it.
QStringList GroupTexts(const QTreeWidget* tree) {
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts.append(tree->topLevelItem(i)->text(0));
    return texts;
}

// Runs `work` on the check dialog once Tools > Check card... has opened it, then closes it.
void WithCheckDialog(WindowFixture& f, const std::function<void(CardCheckDialog&)>& work) {
    // Does two jobs: it keeps `work` from running twice, and after the trigger it tells whether
    // the dialog came up at all.
    bool opened = false;
    // The check lets events run before the dialog opens: wait for it.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The cast gives null both when no modal widget is up and when it is some other dialog;
        // either way the next tick looks again.
        auto* dialog = qobject_cast<CardCheckDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || opened)
            return;
        // Set, and the timer stopped, before `work` runs: a repair lets events through, and a
        // further tick would otherwise enter here again.
        opened = true;
        poll.stop();
        work(*dialog);
        // Without this click the trigger below would never return. A QVERIFY that fails inside
        // `work` leaves only that lambda, so the dialog is closed in that case too.
        dialog->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
    });
    poll.start();
    f.window->findChild<QAction*>(QStringLiteral("mnuCheckCard"))->trigger();
    poll.stop();
    // A failure here returns from this helper only. The test is marked as failed, but its
    // remaining lines still run with the locals as they were first set.
    QVERIFY(opened);
}

}  // namespace

// Tools > Check card...: the findings grouped by kind, and a repair that asks first.
class CardCheckWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findingsAreGroupedAndTheRepairRunsWithProgress() {
        WindowFixture f;
        MakeTroubledCard(f.card);
        // Listed before the repair, to be compared with what is on the card at the end.
        const QStringList songFiles = SongFilesOnCard(f.card);
        f.Start();
        f.prompt.SetNextAnswer(true);
        Seen before;
        Seen after;
        QList<int> progress;
        int ticksDuringRepair = 0;
        WithCheckDialog(f, [&](CardCheckDialog& dialog) {
            auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("checkFindings"));
            auto* summary = dialog.findChild<QLabel*>(QStringLiteral("checkSummary"));
            // Copied as text, because the repair changes what the same tree and label show.
            before = {GroupTexts(tree), summary->text()};
            auto* bar = dialog.findChild<QProgressBar*>(QStringLiteral("repairProgress"));
            QObject::connect(bar, &QProgressBar::valueChanged,
                             [&](int value) { progress.append(value); });
            // Counts the passes of the event loop while the repair runs.
            QTimer ticker;
            QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticksDuringRepair; });
            // An interval of 0 fires whenever the event loop is free. A repair that held the
            // thread from start to end would leave the count at 0.
            ticker.start(0);
            // The click returns when the question has been answered and the repair has ended, so
            // the lines after it can read the result at once.
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("repairButton")),
                              Qt::LeftButton);
            ticker.stop();
            after = {GroupTexts(tree), summary->text()};
            QVERIFY(bar->isVisible());
            QCOMPARE(bar->value(), bar->maximum());
        });

        // The number in brackets counts the findings of a group. Those without "for information"
        // add up to 1+1+1+1+1+2+1+1 = 9 problems, the other three to 1+1+1 = 3 notes, which is
        // what the summary has to say.
        QCOMPARE(before.groups,
                 (QStringList{
                     "The library file is damaged (1)",
                     "An unfinished change lies beside the library (1)",
                     "The library file is laid out unlike the phone's (1, for information)",
                     "Temporary files left by Orvane (1)", "The key counter is wrong (1)",
                     "Songs whose file is missing (1)", "Records that name a missing record (2)",
                     "Records that nothing uses (1)", "Song files the library does not list (1)",
                     "Files the library does not list that cannot be imported (1, for "
                     "information)",
                     "Songs listed more than once (1, for information)"}));
        QCOMPARE(before.summary, QStringLiteral("Found 9 problems; 3 notes for information."));
        const FakePrompt::Shown& question = f.prompt.shown.last();
        QVERIFY(question.question);
        // Yes must not be the default button, so that a stray Enter does not start a repair.
        QVERIFY(!question.defaultYes);
        QVERIFY(question.informative.contains(QStringLiteral("deletes no song file")));
        QVERIFY(!progress.isEmpty());
        QVERIFY(ticksDuringRepair > 0);
        // One group for what was done; the other three fit the three notes the summary still
        // counts.
        QCOMPARE(after.groups.size(), 4);
        QVERIFY(after.groups[0].startsWith(QStringLiteral("Done by the repair (")));
        QCOMPARE(after.summary,
                 QStringLiteral("Repaired: no problem is left; 3 notes for information."));
        QCOMPARE(SongFilesOnCard(f.card), songFiles);
        QCOMPARE(IntegrityOf(f.card.LibraryPath()), QStringLiteral("ok"));
    }

    void answeringNoChangesNothing() {
        WindowFixture f;
        MakeTroubledCard(f.card);
        // Bytes rather than rows are compared, so even a write that leaves the same content in
        // another layout would show. They are read before Start(), which covers the start and the
        // check as well.
        const QByteArray library = FileBytes(f.card.LibraryPath());
        f.Start();
        f.prompt.SetNextAnswer(false);
        bool repairStillOffered = false;
        WithCheckDialog(f, [&](CardCheckDialog& dialog) {
            auto* repair = dialog.findChild<QPushButton*>(QStringLiteral("repairButton"));
            repair->click();
            repairStillOffered = repair->isEnabled();
        });
        QVERIFY(repairStillOffered);
        QCOMPARE(FileBytes(f.card.LibraryPath()), library);
        // The queued answer has been used up, which proves that the question was asked; a button
        // that did nothing would pass the other two checks.
        QVERIFY(f.prompt.answers.isEmpty());
    }

    void cleanCardOffersNoRepair() {
        WindowFixture f;
        FillCard(f.card, 2);
        f.Start();
        QString summary;
        // Starts as true, the value the test rejects, so it passes only if the dialog was really
        // read.
        bool repairOffered = true;
        WithCheckDialog(f, [&](CardCheckDialog& dialog) {
            summary = dialog.findChild<QLabel*>(QStringLiteral("checkSummary"))->text();
            repairOffered =
                dialog.findChild<QPushButton*>(QStringLiteral("repairButton"))->isEnabled();
        });
        QCOMPARE(summary, QStringLiteral("No problem found; 1 note for information."));
        QVERIFY(!repairOffered);
    }

    // The card's own library is what is checked: an open one goes back first, and is opened
    // again afterwards.
    void openLibraryIsWrittenBackFirstAndOpenedAgain() {
        WindowFixture f;
        FillCard(f.card, 2);
        f.Start();
        f.window->ConnectAuto();
        QVERIFY(f.window->Session().IsConnected());
        f.window->Browser().SetCurrentPath(QStringLiteral("/All songs"));
        f.window->RefreshBrowser();
        // Goes into the open library, not yet into the card's file, so the check can find it only
        // after a write back. The artist is used by no song, and the key counter is raised to the
        // same 500 so that it does not count as a second problem.
        f.window->Session().Db().ExecuteBatch(
            QStringLiteral("INSERT INTO artist VALUES (500, 'Ghost', ''); UPDATE dbinfo SET "
                           "DB_Last_Key = 500"));
        bool connectedMeanwhile = true;
        QString summary;
        WithCheckDialog(f, [&](CardCheckDialog& dialog) {
            connectedMeanwhile = f.window->Session().IsConnected();
            summary = dialog.findChild<QLabel*>(QStringLiteral("checkSummary"))->text();
        });
        QVERIFY(!connectedMeanwhile);
        QCOMPARE(summary, QStringLiteral("Found 1 problem; 1 note for information."));
        QVERIFY(f.window->Session().IsConnected());
        QCOMPARE(f.window->PanelText(1), QStringLiteral("Connected"));
        // The list is back on the level it showed.
        QCOMPARE(f.window->Browser().CurrentPath(), QStringLiteral("/All songs"));
        // The path alone could be right over an empty list; the rows show that it was filled
        // again.
        QCOMPARE(f.window->List().RowCount(), 3);
    }

    // A connect refused for what the check mends says where to go next; a file that is no
    // phone library does not.
    void refusedConnectPointsToTheCheckWhenItRepairs_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("pointed");
        QTest::newRow("key counter not set") << "UPDATE dbinfo SET DB_Last_Key = NULL" << true;
        QTest::newRow("no phone tables") << "DROP TABLE playlist_item" << false;
    }
    void refusedConnectPointsToTheCheckWhenItRepairs() {
        QFETCH(QString, sql);
        QFETCH(bool, pointed);
        WindowFixture f;
        // Changes the card's own file before the window starts, so the connect meets it as it
        // would a card that came that way.
        RunSql(f.card.LibraryPath(), sql);
        f.Start();
        f.window->ConnectAuto();
        QVERIFY(!f.window->Session().IsConnected());
        QCOMPARE(f.prompt.shown.size(), 1);
        const QString text = f.prompt.shown.first().text;
        QVERIFY2(text.startsWith(QStringLiteral("The card's library ")), qPrintable(text));
        // Comparing with `pointed` tests both directions: the row without phone tables fails if
        // the hint does appear.
        QCOMPARE(text.endsWith(QStringLiteral("Nothing on the card was changed.\r\nTo repair it, "
                                              "choose Tools > Check card...")),
                 pointed);
    }
};

// Supplies the main function with a QApplication, which widgets need. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(CardCheckWindowTest)
#include "card_check_window_test.moc"
