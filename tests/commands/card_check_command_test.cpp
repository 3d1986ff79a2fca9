/*
 * Runs the card check on a fixture session and compares the calls its view gets with the expected
 * order. An open library is closed first, which writes its changes back, then the card folder is
 * checked and the library opened again. A busy gate or a card that is not found ends the command
 * before the view hears of anything.
 */
#include "commands/card_check_command.h"

#include <QTest>

#include "check/finding.h"
#include "session_fixture.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Records what the flow showed, in order.
struct RecordingView : CardCheckView {
    void LibraryOpened() override { seen.append(QStringLiteral("opened")); }
    void LibraryClosed() override { seen.append(QStringLiteral("closed")); }
    void CheckStarts() override { seen.append(QStringLiteral("checking")); }
    void ShowCheck(const CardCheck& check) override {
        seen.append(QStringLiteral("shown ") + check.cardFolder);
    }

    QStringList seen;
};

}  // namespace

class CardCheckCommandTest : public QObject {
    Q_OBJECT

private:
    FakeRandom random_;

private Q_SLOTS:
    void theOpenLibraryIsWrittenBackCheckedAndOpenedAgain() {
        SessionFixture f;
        // The command takes no folder argument, so the session has to know the card; the same path
        // comes back in the "shown" entry.
        f.session->SetCardFolder(f.card.CardFolder());
        // The marker goes into the session's open database, not into the file on the card, so
        // reading 7 from that file later proves the write-back.
        f.Db().ExecuteBatch(
            QStringLiteral("CREATE TABLE Marker (Id INTEGER); INSERT INTO Marker VALUES (7);"));
        RecordingView view;
        QVERIFY(RunCardCheckCommand(*f.session, f.prompt, DefaultNames{}, random_, view));
        QCOMPARE(view.seen, (QStringList{QStringLiteral("closed"), QStringLiteral("checking"),
                                         QStringLiteral("shown ") + f.card.CardFolder(),
                                         QStringLiteral("opened")}));
        // The check read the card's library with the change written back.
        QCOMPARE(SqlText(f.card.LibraryPath(), QStringLiteral("SELECT Id FROM Marker")),
                 QStringLiteral("7"));
        QVERIFY(f.session->IsConnected());
        QVERIFY(f.prompt.shown.isEmpty());
    }

    void nothingRunsWhileAnotherOperationDoes() {
        SessionFixture f;
        RecordingView view;
        // Held until the test ends, so the command has to give up before it closes the library.
        OperationGate::BusyScope busy(f.session->Gate());
        QVERIFY(!RunCardCheckCommand(*f.session, f.prompt, DefaultNames{}, random_, view));
        QVERIFY(view.seen.isEmpty());
        QVERIFY(f.session->IsConnected());
    }

    void aCardNotFoundIsToldAndNothingChecked() {
        // With false the fixture starts without an open library, and this test sets no card folder
        // either.
        SessionFixture f(false);
        RecordingView view;
        QVERIFY(!RunCardCheckCommand(*f.session, f.prompt, DefaultNames{}, random_, view));
        QVERIFY(view.seen.isEmpty());
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].icon, Prompt::Icon::Warning);
        QVERIFY(!f.session->IsConnected());
    }
};

QTEST_GUILESS_MAIN(CardCheckCommandTest)
#include "card_check_command_test.moc"
