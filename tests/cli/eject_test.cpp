/*
 * Checks which card the eject command hands to the disk service and how it reports the answer. A
 * FakeEjector stands in for the service: it gives back the answer set on it and records in asked
 * what it was told to eject. No real volume is touched.
 */
#include <QTemporaryDir>
#include <QTest>

#include "cli_runner.h"
#include "fixture_card.h"

using namespace orvane;
using namespace orvane::test;

// orvane-cli eject: the card that --card names or the search finds, unmounted through the
// system's disk service.
class EjectCommandTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;

private Q_SLOTS:
    void ejectsTheCardFound_data() {
        QTest::addColumn<bool>("byOption");
        QTest::newRow("searched") << false;
        QTest::newRow("--card") << true;
    }
    void ejectsTheCardFound() {
        QFETCH(bool, byOption);
        FixtureCard card;
        // The volume is removable, so the search can find the card in the row without --card.
        FixedVolumes volumes({Volume{card.Root(), true}});
        FakeEjector ejector;
        const QStringList args =
            byOption ? QStringList{"--card", card.Root(), "eject"} : QStringList{"eject"};
        const CliRun run = RunCliCommand(args, home_.path(), LocalFileSystem(), &volumes, &ejector);
        QCOMPARE(run.status, 0);
        // The ejector must be asked once, with the root of the volume and not the card folder
        // below it.
        QCOMPARE(ejector.asked, QStringList{card.Root()});
        QCOMPARE(run.err, QStringLiteral("The card was ejected; you can take it out now\n"));
        QVERIFY(run.out.isEmpty());
    }

    void aRefusalFailsWithTheReason() {
        FixtureCard card;
        FixedVolumes volumes({Volume{card.Root(), true}});
        FakeEjector ejector;
        // The answer has to be set before the run, and its text must reach the user within the
        // error message.
        ejector.answer = {EjectResult::Outcome::Refused,
                          QStringLiteral("The system's disk service (UDisks2) is not running.")};
        const CliRun run =
            RunCliCommand({"eject"}, home_.path(), LocalFileSystem(), &volumes, &ejector);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("was not ejected and stays mounted")),
                 qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("(UDisks2) is not running.")));
    }

    void withoutACardOrWithArgumentsNothingIsAsked_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("no card") << QStringList{"eject"} << 1;
        QTest::newRow("an argument") << QStringList{"eject", "now"} << 2;
    }
    void withoutACardOrWithArgumentsNothingIsAsked() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        // No volumes are given in either row. The extra argument still ends in 2 and not 1, so the
        // usage error comes before the missing card.
        FixedVolumes volumes;
        FakeEjector ejector;
        const CliRun run = RunCliCommand(args, home_.path(), LocalFileSystem(), &volumes, &ejector);
        QCOMPARE(run.status, status);
        QVERIFY(ejector.asked.isEmpty());
    }
};

QTEST_GUILESS_MAIN(EjectCommandTest)
#include "eject_test.moc"
