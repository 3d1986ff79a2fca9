/*
 * Pins down how a number is read from the start of a text, how halves are rounded, and when a
 * double is refused as a 32-bit integer. The first two are table driven: Qt Test fills the table
 * from the slot ending in _data, then runs the slot of the same name once per row.
 */
#include "platform/numbers.h"

#include <QTest>
#include <cmath>

#include "platform/error.h"
#include "platform/leading_number.h"

using namespace orvane;

class NumbersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("date") << "2005-06-01" << 2005.0;
        QTest::newRow("track of total") << "3/12" << 3.0;
        // Blanks between digits are passed over, so 1 and 024 join into 1024.
        QTest::newRow("blank inside digits") << "1 024" << 1024.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("hex") << "&H1F" << 31.0;
        QTest::newRow("hex lower case") << "&hff" << 255.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        // G is no hex digit, so only the 1 after &H counts.
        QTest::newRow("hex stops at non-digit") << "&H1G" << 1.0;
        QTest::newRow("ampersand alone") << "&" << 0.0;
        QTest::newRow("D exponent") << "1.5D2" << 150.0;
        QTest::newRow("E exponent with sign") << "25e-1" << 2.5;
        // An E counts as an exponent only when digits follow it; otherwise the number ends before
        // it.
        QTest::newRow("exponent without digits") << "7E" << 7.0;
        QTest::newRow("exponent sign without digits") << "7E+x" << 7.0;
        QTest::newRow("negative") << "-42abc" << -42.0;
        QTest::newRow("plus") << "+8" << 8.0;
        QTest::newRow("blanks around sign") << " \t- 5" << -5.0;
        QTest::newRow("line feed skipped") << "1\n2" << 12.0;
        QTest::newRow("carriage return stops") << "1\r2" << 1.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("comma is no decimal point") << "3,5" << 3.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        // Above 2147483647, so the value must not pass through a 32-bit integer on its way.
        QTest::newRow("large count") << "2345678900" << 2345678900.0;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(LeadingNumber(text), expected);
    }

    void leadingNumberOverflowIsInfinite() {
        // The largest double is about 1.8E308, so 1E400 becomes infinite, while 1E-400 lies below
        // the smallest one and becomes zero.
        QVERIFY(std::isinf(LeadingNumber(QStringLiteral("1E400"))));
        QCOMPARE(LeadingNumber(QStringLiteral("1E-400")), 0.0);
    }

    void roundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        // A half goes to the even neighbour: 2.5 down to 2, but 3.5 up to 4.
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("3.5") << 3.5 << 4.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("2.6") << 2.6 << 3.0;
        QTest::newRow("-2.4") << -2.4 << -2.0;
    }
    void roundHalfEven() {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(RoundHalfEven(value), expected);
    }

    void int32ConversionsRefuseWhatDoesNotFit() {
        QCOMPARE(RoundToInt32(2147483647.4), 2147483647);
        // Truncation drops the .9 and lands exactly on the lowest int, spelled as a subtraction
        // because 2147483648 does not fit an int literal.
        QCOMPARE(TruncToInt32(-2147483648.9), -2147483647 - 1);
        // This half rounds to the even 2147483648, one more than an int holds.
        QVERIFY_THROWS_EXCEPTION(RangeError, RoundToInt32(2147483647.5));
        QVERIFY_THROWS_EXCEPTION(RangeError, TruncToInt32(1e10));
        QVERIFY_THROWS_EXCEPTION(RangeError, RoundToInt32(std::nan("")));
    }
};

QTEST_GUILESS_MAIN(NumbersTest)
#include "numbers_test.moc"
