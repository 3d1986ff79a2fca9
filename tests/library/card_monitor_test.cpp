/*
 * Checks what the card monitor does when it is told that the mounts changed. The tests edit the
 * volume list or move the card's folders, call MountsChanged themselves, and read the effect from
 * the session's card folder, the notifications and the prompts. Without an open library a newly
 * seen card is chosen and announced; with one open, new cards are ignored and the loss of its own
 * card brings a warning. The monitor remembers what it has already told from one call to the next,
 * so the order of the calls in a test matters.
 */
#include "library/card_monitor.h"

#include <QDir>
#include <QTest>

#include "session_fixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

const QStringList kFoundNotices = {QStringLiteral("Phone microSD card autodetected"),
                                   QStringLiteral("Press Connect button under File menu to start")};
const QString kRemovedWarning =
    QStringLiteral("The card was removed; reinsert it, then Disconnect writes your changes back");

// Takes the card's folders away from its mount point and puts them back, as pulling the card
// leaves its empty mount point behind.
class CardSlot {
public:
    // The folders are set aside next to the root, not in it: for a root /tmp/x, /tmp/x/PRIVATE
    // moves to /tmp/x-pulled. The root stays behind without them.
    explicit CardSlot(const FixtureCard& card)
        : inside_(card.Root() + QStringLiteral("/PRIVATE")),
          aside_(card.Root() + QStringLiteral("-pulled")) {}
    // A failed check here marks the test as failed but returns only from this method; the calling
    // test runs on.
    void Pull() { QVERIFY(QDir().rename(inside_, aside_)); }
    void Insert() { QVERIFY(QDir().rename(aside_, inside_)); }

private:
    QString inside_;
    QString aside_;
};

}  // namespace

class CardMonitorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cardInsertedWhileDisconnectedIsAnnouncedAndChosenOnce() {
        SessionFixture f(false);
        CardMonitor monitor(*f.session, f.prompt);
        // With no volume listed yet, this call shows that a change of mounts alone announces
        // nothing.
        monitor.MountsChanged();
        QVERIFY(f.host.notifications.isEmpty());

        f.volumes.volumes.append(Volume{f.card.Root(), true});
        monitor.MountsChanged();
        QCOMPARE(f.session->CardFolder(), f.card.CardFolder());
        QCOMPARE(f.host.NotificationTexts(), kFoundNotices);
        QCOMPARE(f.host.notifications[0].second, 30);
        QCOMPARE(f.host.notifications[1].second, 30);

        // Another mount elsewhere: the same card is not announced again.
        monitor.MountsChanged();
        QCOMPARE(f.host.notifications.size(), 2);
        QVERIFY(f.prompt.shown.isEmpty());
    }

    void cardFoundAtStartUpIsNotAnnouncedAgainButItsReturnIs() {
        SessionFixture f(false);
        f.volumes.volumes.append(Volume{f.card.Root(), true});
        CardMonitor monitor(*f.session, f.prompt);
        // Tells the monitor that this card has already been found, so the call below stays silent
        // although the volume is listed.
        monitor.SetKnownCard(f.card.CardFolder());
        monitor.MountsChanged();
        QVERIFY(f.host.notifications.isEmpty());

        // A call with the card gone makes the monitor forget it, silently as no library is open.
        // Only then does the same card count as new again.
        f.volumes.volumes.clear();
        monitor.MountsChanged();
        QVERIFY(f.host.notifications.isEmpty());
        f.volumes.volumes.append(Volume{f.card.Root(), true});
        monitor.MountsChanged();
        QCOMPARE(f.host.NotificationTexts(), kFoundNotices);
    }

    void cardInsertedWhileALibraryIsOpenChangesNothing() {
        SessionFixture f;
        FixtureCard other;
        const QString before = f.session->CardFolder();
        CardMonitor monitor(*f.session, f.prompt);
        f.volumes.volumes.append(Volume{other.Root(), true});
        monitor.MountsChanged();
        QCOMPARE(f.session->CardFolder(), before);
        QVERIFY(f.host.notifications.isEmpty());
        QVERIFY(f.prompt.shown.isEmpty());
    }

    void cardInsertedWhileAConnectRunsWaitsForTheNextChange() {
        SessionFixture f(false);
        CardMonitor monitor(*f.session, f.prompt);
        f.volumes.volumes.append(Volume{f.card.Root(), true});
        {
            // Holds the session's gate until the end of this block, as a running operation would.
            // The change seen meanwhile must not mark the card as known, or the call after the
            // block would announce nothing.
            OperationGate::BusyScope busy(f.session->Gate());
            monitor.MountsChanged();
            QVERIFY(f.session->CardFolder().isEmpty());
        }
        monitor.MountsChanged();
        QCOMPARE(f.session->CardFolder(), f.card.CardFolder());
        QCOMPARE(f.host.NotificationTexts(), kFoundNotices);
    }

    void removingTheOpenLibrarysCardIsToldAtOnceAndOnce() {
        SessionFixture f;
        // The volume stays listed for the whole test; only the card's folders come and go, so the
        // removal has to be noticed by their absence.
        f.volumes.volumes.append(Volume{f.card.Root(), true});
        CardMonitor monitor(*f.session, f.prompt);
        monitor.SetKnownCard(f.card.CardFolder());
        CardSlot slot(f.card);

        slot.Pull();
        monitor.MountsChanged();
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].icon, Prompt::Icon::Warning);
        QCOMPARE(f.prompt.shown[0].title, QStringLiteral("Orvane"));
        QCOMPARE(f.prompt.shown[0].text, kRemovedWarning);
        // The session stays connected, so the changes can still be written back once the card
        // returns.
        QVERIFY(f.session->IsConnected());

        monitor.MountsChanged();
        QCOMPARE(f.prompt.shown.size(), 1);

        // Back in: nothing to say, and no announcement while the library is open; pulled
        // again, told again.
        slot.Insert();
        // This call lets the monitor see the card back in place, which makes the next pull a new
        // removal with a warning of its own.
        monitor.MountsChanged();
        QCOMPARE(f.prompt.shown.size(), 1);
        QVERIFY(f.host.notifications.isEmpty());
        slot.Pull();
        monitor.MountsChanged();
        QCOMPARE(f.prompt.shown.size(), 2);
        slot.Insert();
    }

    // The same pull as in the test above, but with no library open there are no changes to write
    // back and so no warning.
    void aCardLeftWithoutAnOpenLibraryIsNoNews() {
        SessionFixture f(false);
        f.volumes.volumes.append(Volume{f.card.Root(), true});
        CardMonitor monitor(*f.session, f.prompt);
        monitor.SetKnownCard(f.card.CardFolder());
        CardSlot slot(f.card);
        slot.Pull();
        monitor.MountsChanged();
        QVERIFY(f.prompt.shown.isEmpty());
        slot.Insert();
    }
};

QTEST_GUILESS_MAIN(CardMonitorTest)
#include "card_monitor_test.moc"
