/*
 * Checks the arithmetic and text of the progress caption, and that the plain caption returns when
 * work ends in an exception. The percentage is computed from done and total counts, put into the
 * caption beside the name of the work, and replaced by a scope guard on the way out.
 */
#include "library/progress_caption.h"

#include <QTest>

#include "fake_host.h"
#include "platform/app_texts.h"
#include "platform/error.h"

using namespace orvane;

class ProgressCaptionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void percentIsTruncatedAfterDividing_data() {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("none") << qint64(0) << qint64(4) << 0;
        QTest::newRow("quarter") << qint64(1) << qint64(4) << 25;
        QTest::newRow("third cut down") << qint64(1) << qint64(3) << 33;
        // 2 / 3 is 66.67 percent; rounding would show 67.
        QTest::newRow("two thirds cut down, not rounded") << qint64(2) << qint64(3) << 66;
        QTest::newRow("all") << qint64(3) << qint64(3) << 100;
        // 29 / 100 is a shade under 0.29 in binary, so the caption shows 28.
        QTest::newRow("division first") << qint64(29) << qint64(100) << 28;
        // 3000000000 is above the signed 32-bit limit of 2147483647, so the counts have to stay
        // 64-bit.
        QTest::newRow("beyond 32-bit counts") << qint64(1) << qint64(3000000000) << 0;
    }
    void percentIsTruncatedAfterDividing() {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(int, percent);
        QCOMPARE(TruncatedPercent(done, total), percent);
    }

    void captionNamesTheWorkAndThePercent() {
        QCOMPARE(ProgressCaption(QStringLiteral("Removing..."), 33),
                 QStringLiteral("Docomo Orvane [Removing... - 33%]"));
    }

    void plainCaptionComesBackWhenAnErrorLeaves() {
        test::FakeHost host;
        try {
            // Stands inside the try block so that unwinding destroys it before the handler runs;
            // the plain caption is then the last one the host recorded.
            PlainCaptionOnExit plainCaption(host);
            host.SetCaption(ProgressCaption(QStringLiteral("Removing..."), 50));
            throw Error(QStringLiteral("failed"));
        } catch (const Error&) {
        }
        QCOMPARE(host.captions.last(), kAppCaption);
    }
};

QTEST_GUILESS_MAIN(ProgressCaptionTest)
#include "progress_caption_test.moc"
