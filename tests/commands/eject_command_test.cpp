/*
 * Checks that the eject command writes the library back and closes it before it asks the system to
 * eject the card's volume. EjectFixture joins a connected session, a removable volume at the
 * card's root and an ejector whose answer a test can set. The ejector's list of roots asked for
 * shows whether and when the system was reached, while the host's notices and the prompt show what
 * the user was told. The refusal tests use the plain SessionFixture instead, so that they can
 * choose the volumes and the known card themselves.
 */
#include "commands/eject_command.h"

#include <QTest>

#include "commands/connection_view.h"
#include "fake_ejector.h"
#include "library/entities.h"
#include "session_fixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// A session connected to a card on a removable volume, and an ejector that answers as set.
struct EjectFixture : SessionFixture {
    // The command ejects only what is listed as a removable volume, so the card's root is added as
    // one; without this entry each eject here would be refused.
    EjectFixture() {
        volumes.volumes.append(Volume{card.Root(), true});
        session->SetCardFolder(card.CardFolder());
    }
    bool Eject() { return RunEjectCommand(*session, prompt, ejector); }

    FakeEjector ejector;
};

// Records, when the library is shown closed, how many ejections were asked for by then.
struct ClosingView : ConnectionView {
    // Keeps a reference, so the ejector has to outlive the view; the tests declare the fixture
    // that owns it first.
    explicit ClosingView(const FakeEjector& ejector) : ejector(ejector) {}
    void LibraryOpened() override {}
    // Adds one entry for each closing, so a list of {0} says two things: the library was shown
    // closed once, and no ejection had been asked for by then.
    void LibraryClosed() override { askedWhenClosed.append(ejector.asked.size()); }

    const FakeEjector& ejector;
    QList<qsizetype> askedWhenClosed;
};

}  // namespace

// Lets the outcome be a column of a test's data table, which needs a type known to Qt's meta-type
// system.
Q_DECLARE_METATYPE(EjectResult::Outcome)

class EjectCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesTheLibraryBackThenEjectsTheCardsVolume() {
        EjectFixture f;
        // The marker is written to the open database, so finding it in the card's file shows that
        // the write-back came with the eject.
        f.Db().ExecuteBatch(
            QStringLiteral("CREATE TABLE Marker (Id INTEGER); INSERT INTO Marker VALUES (7);"));
        QVERIFY(f.Eject());
        QVERIFY(!f.session->IsConnected());
        QCOMPARE(SqlText(f.card.LibraryPath(), QStringLiteral("SELECT Id FROM Marker")),
                 QStringLiteral("7"));
        QCOMPARE(f.ejector.asked, QStringList{f.card.Root()});
        QVERIFY(f.prompt.shown.isEmpty());
        // The card folder stays known, for the next time the card comes in.
        QCOMPARE(f.session->CardFolder(), f.card.CardFolder());
    }

    void eachAnswerOfTheSystemIsTold_data() {
        QTest::addColumn<EjectResult::Outcome>("outcome");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("ejected");
        QTest::newRow("powered off") << EjectResult::Outcome::PoweredOff
                                     << "The card was ejected; you can take it out now" << true;
        QTest::newRow("unmounted") << EjectResult::Outcome::Unmounted
                                   << "The card was unmounted; you can take it out now" << true;
        // The notice is left empty because the branch for a refusal does not read it.
        QTest::newRow("refused") << EjectResult::Outcome::Refused << QString() << false;
    }
    void eachAnswerOfTheSystemIsTold() {
        QFETCH(EjectResult::Outcome, outcome);
        QFETCH(QString, notice);
        QFETCH(bool, ejected);
        EjectFixture f;
        // The detail is set for all three outcomes, but only a refusal shows it, as the second
        // line of the warning.
        f.ejector.answer = {outcome, QStringLiteral("It is busy.")};
        QCOMPARE(f.Eject(), ejected);
        // The library is closed even when the system refuses, because the write-back and the
        // disconnect come before the request.
        QVERIFY(!f.session->IsConnected());
        const QStringList notices = f.host.NotificationTexts();
        if (ejected) {
            QCOMPARE(notices.last(), notice);
            QVERIFY(f.prompt.shown.isEmpty());
        } else {
            // No notice may tell the user to take out a card that is still mounted.
            QVERIFY(!notices.join(u'|').contains(QStringLiteral("take it out")));
            QCOMPARE(f.prompt.shown.size(), 1);
            QCOMPARE(f.prompt.shown[0].icon, Prompt::Icon::Warning);
            QCOMPARE(f.prompt.shown[0].title, QStringLiteral("Orvane"));
            QCOMPARE(f.prompt.shown[0].text,
                     QStringLiteral("The card at %1 was not ejected and stays mounted.\r\n"
                                    "It is busy.")
                         .arg(f.card.Root()));
        }
    }

    void failedWriteBackEjectsNothing() {
        EjectFixture f;
        CreateArtist(f.Db(), QStringLiteral("Unsaved"));  // a library unchanged stays
        // The change above makes a write-back necessary, and this makes it fail, so the command
        // has to stop with the library open and one message shown.
        f.files.failRename.append(QStringLiteral("ldb.db"));
        QVERIFY(!f.Eject());
        QVERIFY(f.session->IsConnected());
        QVERIFY(f.ejector.asked.isEmpty());
        QCOMPARE(f.prompt.shown.size(), 1);
    }

    // The window says "Disconnected" while the system is asked; not after a failed write-back.
    void theViewShowsTheLibraryClosedBeforeTheSystemIsAsked() {
        EjectFixture f;
        ClosingView view(f.ejector);
        QVERIFY(RunEjectCommand(*f.session, f.prompt, f.ejector, &view));
        QCOMPARE(view.askedWhenClosed, QList<qsizetype>{0});

        // The failing case needs a session of its own, since the first one was disconnected by its
        // eject.
        EjectFixture failing;
        ClosingView notClosed(failing.ejector);
        CreateArtist(failing.Db(), QStringLiteral("Unsaved"));
        failing.files.failRename.append(QStringLiteral("ldb.db"));
        QVERIFY(!RunEjectCommand(*failing.session, failing.prompt, failing.ejector, &notClosed));
        QVERIFY(notClosed.askedWhenClosed.isEmpty());
    }

    void withoutAnOpenLibraryTheKnownCardIsEjected() {
        EjectFixture f;
        // Only the card folder the session remembers is left to say which volume to eject.
        DisconnectCleanly(*f.session);
        QVERIFY(f.Eject());
        QCOMPARE(f.ejector.asked, QStringList{f.card.Root()});
    }

    void refusesWhatItMustNotEject_data() {
        QTest::addColumn<bool>("cardKnown");
        QTest::addColumn<QList<Volume>>("volumes");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no card known")
            << false << QList<Volume>{} << "No phone card is known, so there is nothing to eject.";
        // The root stays empty in the row, because the card's path is not known until the test has
        // built its fixture; the test fills it in.
        QTest::newRow("a fixed disk") << true << QList<Volume>{Volume{QString(), false}}
                                      << "%1 is not a removable volume, so it was not ejected.";
        // With no volume listed at all the card's folder cannot be matched to one, and the user
        // reads the same warning as for a fixed disk.
        QTest::newRow("not a volume root")
            << true << QList<Volume>{} << "%1 is not a removable volume, so it was not ejected.";
    }
    void refusesWhatItMustNotEject() {
        QFETCH(bool, cardKnown);
        QFETCH(QList<Volume>, volumes);
        QFETCH(QString, warning);
        // Starts without an open library and without a known card, so that the cardKnown column
        // alone decides whether there is a card to eject.
        SessionFixture f(false);
        FakeEjector ejector;
        for (Volume volume : volumes) {
            volume.root = f.card.Root();
            f.volumes.volumes.append(volume);
        }
        if (cardKnown) {
            f.session->SetCardFolder(f.card.CardFolder());
        }
        QVERIFY(!RunEjectCommand(*f.session, f.prompt, ejector));
        QVERIFY(ejector.asked.isEmpty());
        QCOMPARE(f.prompt.shown.size(), 1);
        // The first row's warning has no %1, and arg leaves such a text as it is.
        QCOMPARE(f.prompt.shown[0].text, warning.arg(f.card.Root()));
    }

    void waitsForARunningOperation() {
        EjectFixture f;
        // Held until the test ends, so the command must return before it disconnects or asks the
        // system.
        OperationGate::BusyScope busy(f.session->Gate());
        QVERIFY(!f.Eject());
        QVERIFY(f.session->IsConnected());
        QVERIFY(f.ejector.asked.isEmpty());
    }
};

QTEST_GUILESS_MAIN(EjectCommandTest)
#include "eject_command_test.moc"
