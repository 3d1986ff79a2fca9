/*
 * Checks the queue that decides, tick by tick, what a message panel shows. Tick takes the panel's
 * present text and returns a new text only if the panel has to change. The helper plays the panel:
 * it applies each returned text, passes it to the next tick and counts the writes, so the tests
 * can check both timing and needless rewriting.
 */
#include "window_model/notification_queue.h"

#include <QTest>

using namespace orvane;

namespace {

// Runs `ticks` ticks on a panel that starts empty; returns what the panel showed after each
// and how many times it was written.
QStringList Run(NotificationQueue& queue, int ticks, int& writes, QString panel = {}) {
    QStringList shown;
    writes = 0;
    for (int i = 0; i < ticks; ++i) {
        // An empty result means leave the panel alone; an empty string is a real write that clears
        // it.
        if (const auto text = queue.Tick(panel)) {
            panel = *text;
            ++writes;
        }
        shown.append(panel);
    }
    return shown;
}

}  // namespace

class NotificationQueueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void messagesFollowEachOtherForTheirDelays() {
        NotificationQueue queue;
        queue.Add(QStringLiteral("one"), 30);
        queue.Add(QStringLiteral("two"), 30);
        int writes = 0;
        // Ticks 0 to 29 show "one", 30 to 59 show "two", and the 61st clears the panel. That makes
        // three writes.
        const QStringList shown = Run(queue, 61, writes);
        QCOMPARE(shown.count(QStringLiteral("one")), 30);
        QCOMPARE(shown.indexOf(QStringLiteral("two")), 30);
        QCOMPARE(shown.count(QStringLiteral("two")), 30);
        QCOMPARE(shown.last(), QString());
        QCOMPARE(writes, 3);
        QVERIFY(queue.IsEmpty());
    }

    void sameTextTwiceIsNotRewritten() {
        NotificationQueue queue;
        queue.Add(QStringLiteral("same"), 2);
        queue.Add(QStringLiteral("same"), 3);
        int writes = 0;
        // The delays add up to 2 + 3 = 5 ticks, although the change between the two messages
        // causes no write.
        const QStringList shown = Run(queue, 6, writes);
        QCOMPARE(shown.count(QStringLiteral("same")), 5);
        QCOMPARE(writes, 2);  // shown once, cleared once
    }

    void withdrawnMessagesNeverShowOrLeaveAtTheNextTick_data() {
        QTest::addColumn<int>("ticksBefore");
        QTest::addColumn<QStringList>("shownAfter");
        // "one" has used one of its three ticks, so it keeps the panel for two more, and then
        // nothing follows.
        QTest::newRow("queued behind another") << 1 << QStringList{"one", "one", "", ""};
        // After four ticks the first "stale" is showing. Withdrawing must end it and also drop the
        // second copy waiting behind it.
        QTest::newRow("showing") << 4 << QStringList{"", "", "", ""};
    }
    void withdrawnMessagesNeverShowOrLeaveAtTheNextTick() {
        QFETCH(int, ticksBefore);
        QFETCH(QStringList, shownAfter);
        NotificationQueue queue;
        queue.Add(QStringLiteral("one"), 3);
        queue.Add(QStringLiteral("stale"), 3);
        queue.Add(QStringLiteral("stale"), 3);
        int writes = 0;
        const QStringList before = Run(queue, ticksBefore, writes);
        queue.Withdraw(QStringLiteral("stale"));
        // Passing on the last text makes the second run continue with the panel as the first left
        // it.
        QCOMPARE(Run(queue, 4, writes, before.last()), shownAfter);
    }

    void delayOfZeroOrLessShowsOneTick_data() {
        QTest::addColumn<int>("delay");
        QTest::newRow("0") << 0;
        QTest::newRow("-5") << -5;
    }
    void delayOfZeroOrLessShowsOneTick() {
        QFETCH(int, delay);
        NotificationQueue queue;
        queue.Add(QStringLiteral("brief"), delay);
        int writes = 0;
        QCOMPARE(Run(queue, 2, writes), (QStringList{"brief", ""}));
    }

    void panelSetByAnythingElseIsClearedWhenIdle() {
        NotificationQueue queue;
        // The queue is empty but the panel is not, so the answer is an empty string to write. Once
        // the panel is empty, there is nothing to do.
        QCOMPARE(queue.Tick(QStringLiteral("stray")), std::optional<QString>(QString()));
        QCOMPARE(queue.Tick(QString()), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(NotificationQueueTest)
#include "notification_queue_test.moc"
