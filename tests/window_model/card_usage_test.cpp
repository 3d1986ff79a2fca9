/*
 * Checks the status bar's sentence about free space and song count, with the C locale fixed so the
 * machine's own settings don't change the result.
 */
#include "window_model/card_usage.h"

#include <QTest>

using namespace orvane;

// Lets the optional be a test data column; the empty value stands for a card that can't be read.
Q_DECLARE_METATYPE(std::optional<quint64>)

// What the status bar says of the card.
class CardUsageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cardUsageText_data() {
        QTest::addColumn<std::optional<quint64>>("freeBytes");
        QTest::addColumn<int>("songs");
        QTest::addColumn<QString>("text");
        // Units are decimal: 1,234,567,890 bytes divided by 10^9 is 1.23, shown as 1.2 GB.
        QTest::newRow("gigabytes")
            << std::optional<quint64>(1'234'567'890) << 345 << "1.2 GB free, 345 songs";
        QTest::newRow("above 4 GiB")
            << std::optional<quint64>(31'900'000'000) << 12000 << "31.9 GB free, 12000 songs";
        QTest::newRow("one song") << std::optional<quint64>(512) << 1 << "512 bytes free, 1 song";
        QTest::newRow("empty card") << std::optional<quint64>(0) << 0 << "0 bytes free, 0 songs";
        // No value differs from zero bytes, which is a full card.
        QTest::newRow("card pulled")
            << std::optional<quint64>() << 2 << "card not reachable, 2 songs";
    }
    void cardUsageText() {
        QFETCH(std::optional<quint64>, freeBytes);
        QFETCH(int, songs);
        QFETCH(QString, text);
        QCOMPARE(CardUsageText(CardUsage{freeBytes, songs}, QLocale::c()), text);
    }
};

QTEST_GUILESS_MAIN(CardUsageTest)
#include "card_usage_test.moc"
