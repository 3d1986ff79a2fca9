/*
 * Checks the window caption during an operation: how the percentage is worked out, how it is set
 * beside the label, and that the plain caption returns afterwards. The last test records captions
 * through a fake host and lets an exception end the operation.
 */
#include "window_model/window_caption.h"

#include <QTest>

#include "fake_host.h"
#include "platform/error.h"
#include "platform/platform_texts.h"

using namespace orvane;

// How the window shows an operation's progress in its caption.
class WindowCaptionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void percentIsTruncatedAfterDividing_data() {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("none") << qint64(0) << qint64(4) << 0;
        QTest::newRow("quarter") << qint64(1) << qint64(4) << 25;
        QTest::newRow("third cut down") << qint64(1) << qint64(3) << 33;
        // 2 / 3 gives 66.67, and the fraction is dropped, so 100 appears only when the work is
        // complete.
        QTest::newRow("two thirds cut down, not rounded") << qint64(2) << qint64(3) << 66;
        QTest::newRow("all") << qint64(3) << qint64(3) << 100;
        // 29 / 100 is a shade under 0.29 in binary, so the caption shows 28.
        QTest::newRow("division first") << qint64(29) << qint64(100) << 28;
        // The total doesn't fit a signed 32-bit number, so a narrowed count would give a wrong
        // percentage.
        QTest::newRow("beyond 32-bit counts") << qint64(1) << qint64(3000000000) << 0;
    }
    void percentIsTruncatedAfterDividing() {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(int, percent);
        const Progress progress{QStringLiteral("Removing..."), static_cast<quint64>(done),
                                static_cast<quint64>(total)};
        QCOMPARE(PercentText(progress), QString::number(percent));
    }

    void captionNamesTheWorkAndThePercent() {
        QCOMPARE(WindowCaption(Progress{QStringLiteral("Removing..."), 1, 3}),
                 QStringLiteral("Docomo Orvane [Removing... - 33%]"));
        // Progress in bytes keeps one decimal: 453 of 1000 is 45.3%, where a count of items would
        // show 45%.
        QCOMPARE(WindowCaption(
                     Progress{QStringLiteral("Files copying"), 453, 1000, Progress::Unit::Bytes}),
                 QStringLiteral("Docomo Orvane [Files copying - 45.3%]"));
        QCOMPARE(WindowCaption(), QStringLiteral("Docomo Orvane"));
    }

    void plainCaptionComesBackWhenAnErrorLeaves() {
        test::FakeHost host;
        try {
            // Declared inside the try block, so its destructor runs while the exception unwinds,
            // before the handler is entered.
            EndProgressOnExit endProgress(host);
            host.ShowProgress({QStringLiteral("Removing..."), 1, 2});
            throw Error(QStringLiteral("failed"));
        } catch (const Error&) {
        }
        // The last caption recorded must be the plain one, not the "Removing..." caption shown
        // before the throw.
        QCOMPARE(host.captions.last(), texts::kAppCaption);
    }
};

QTEST_GUILESS_MAIN(WindowCaptionTest)
#include "window_caption_test.moc"
