/*
 * Checks that WithoutLoneSurrogates replaces each half of a UTF-16 surrogate pair that stands
 * without its partner, and leaves whole pairs and other text as they are. The rows put lone halves
 * at the start, in the middle and at the end.
 */
#include "platform/text.h"

#include <QTest>

using namespace orvane;

class TextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loneSurrogatesBecomeReplacementCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Together these two code units encode the single character U+1F600.
        const QChar high(0xD83D);
        const QChar low(0xDE00);
        const QChar fffd = QChar::ReplacementCharacter;
        QTest::newRow("plain text") << QStringLiteral("Nova") << QStringLiteral("Nova");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("pair stays") << QString(high) + low << QString(high) + low;
        QTest::newRow("high alone in the middle")
            << u'a' + QString(high) + u'b' << u'a' + QString(fffd) + u'b';
        QTest::newRow("high at the end") << u'a' + QString(high) << u'a' + QString(fffd);
        QTest::newRow("low alone at the start")
            << low + QStringLiteral("b") << fffd + QStringLiteral("b");
        // A pair needs the high half first, so here neither half has a partner and both are
        // replaced.
        QTest::newRow("halves out of order") << QString(low) + high << QString(fffd) + fffd;
        // Only the second high is directly followed by a low, so the first one alone is replaced.
        QTest::newRow("two highs, then a low")
            << QString(high) + high + low << QString(fffd) + high + low;
    }
    void loneSurrogatesBecomeReplacementCharacters() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(WithoutLoneSurrogates(text), expected);
    }
};

QTEST_GUILESS_MAIN(TextTest)
#include "text_test.moc"
