/*
 * Checks the number helpers used for ASF values: two 32-bit halves joined into one double, doubles
 * written as text, decimals held as a 64-bit count of ten-thousandths, and the byte count of a
 * packet's leading fields and padding. Slots ending in _data fill tables, and Qt Test runs the
 * slot of the same name once per row. The rows sit at the edges of rounding, sign and range. No
 * state is shared between the tests.
 */
#include "asf/asf_numbers.h"

#include <QTest>
#include <limits>

#include "asf/asf_packet.h"
#include "asf/asf_parse_error.h"

using namespace orvane;

class AsfNumbersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void qwordValue_data() {
        QTest::addColumn<quint32>("low");
        QTest::addColumn<quint32>("high");
        QTest::addColumn<double>("expected");
        QTest::newRow("zero") << 0u << 0u << 0.0;
        QTest::newRow("top bit of the low half") << 0x9502F900u << 0u << 2500000000.0;
        QTest::newRow("low half all ones") << 0xFFFFFFFFu << 0u << 4294967295.0;
        QTest::newRow("high half one") << 0u << 1u << 4294967296.0;
        QTest::newRow("high half top bit") << 0u << 0x80000000u << 9223372036854775808.0;
        // 2^64 - 1 needs 64 significant bits and a double has 53, so the expected value is the
        // nearest double, 2^64.
        QTest::newRow("both all ones") << 0xFFFFFFFFu << 0xFFFFFFFFu << 18446744073709551616.0;
    }
    void qwordValue() {
        QFETCH(quint32, low);
        QFETCH(quint32, high);
        QFETCH(double, expected);
        QCOMPARE(QwordValue(low, high), expected);
    }

    // Both texts keep 15 significant digits. 1234567890123456 rounds to 123456789012346 with one
    // place to fill: the plain text puts a 0 there, while the short text turns to an exponent once
    // the value reaches 10^15.
    void numberTexts_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("plainDigits");
        QTest::addColumn<QString>("shortNumber");
        QTest::newRow("zero") << 0.0 << "0"
                              << "0";
        QTest::newRow("small") << 2500000000.0 << "2500000000"
                               << "2500000000";
        QTest::newRow("15 digits") << 999999999999999.0 << "999999999999999"
                                   << "999999999999999";
        QTest::newRow("10^15") << 1e15 << "1000000000000000"
                               << "1E+15";
        QTest::newRow("16 digits rounded") << 1234567890123456.0 << "1234567890123460"
                                           << "1.23456789012346E+15";
        QTest::newRow("1.28E+17") << 1.28e17 << "128000000000000000"
                                  << "1.28E+17";
        QTest::newRow("2^63") << 9223372036854775808.0 << "9223372036854780000"
                              << "9.22337203685478E+18";
        QTest::newRow("2^64") << 18446744073709551616.0 << "18446744073709600000"
                              << "1.84467440737096E+19";
        // Rounding to 15 digits comes before the choice of notation: 999999999999999.9 is below
        // 10^15 but rounds up to it, so it needs the exponent.
        QTest::newRow("rounds up to 10^15") << 999999999999999.9 << "1000000000000000"
                                            << "1E+15";
        QTest::newRow("fraction") << 12.5 << "12.5"
                                  << "12.5";
        QTest::newRow("negative") << -42.0 << "-42"
                                  << "-42";
        QTest::newRow("negative large") << -1.5e20 << "-150000000000000000000"
                                        << "-1.5E+20";
        QTest::newRow("three-digit exponent") << 1e100 << "1" + QString(100, u'0') << "1E+100";
    }
    void numberTexts() {
        QFETCH(double, value);
        QFETCH(QString, plainDigits);
        QFETCH(QString, shortNumber);
        QCOMPARE(PlainDigitsText(value), plainDigits);
        QCOMPARE(ShortNumberText(value), shortNumber);
    }

    void fixedDecimalText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 15905000.0 << "15905000";
        QTest::newRow("trailing zeros dropped") << 12.5 << "12.5";
        QTest::newRow("four places") << 26666666666.666668 << "26666666666.6667";
        QTest::newRow("rounded to four places") << 1.23456 << "1.2346";
        // 0.00125 is 12.5 ten-thousandths and goes to the even 12; the next row's 13.5 goes to the
        // even 14. Rounding halves up would give 0.0013 here.
        QTest::newRow("tie to even down") << 0.00125 << "0.0012";
        QTest::newRow("tie to even up") << 0.00135 << "0.0014";
        QTest::newRow("tiny rounds to zero") << 0.00004 << "0";
        // The whole part is 0 here, so the minus sign can't be taken from it.
        QTest::newRow("negative") << -0.5 << "-0.5";
        QTest::newRow("negative whole") << -15905000.0 << "-15905000";
        QTest::newRow("leading fractional zeros") << 3.0005 << "3.0005";
    }
    void fixedDecimalText() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        const std::optional<FixedDecimal> fixed = FixedDecimal::FromDouble(value);
        QVERIFY(fixed);
        QCOMPARE(fixed->ToText(), expected);
    }

    void fixedDecimalRange() {
        // The largest whole number whose ten-thousandths fit a qint64: 9223372036854775807 / 10000
        // gives 922337203685477. One more, on either side of zero, has to give no value instead of
        // a wrapped product.
        const qint64 limit = std::numeric_limits<qint64>::max() / 10000;
        QCOMPARE(FixedDecimal::FromInteger(limit)->ToText(), QString::number(limit));
        QCOMPARE(FixedDecimal::FromInteger(-limit)->ToText(), QString::number(-limit));
        QVERIFY(!FixedDecimal::FromInteger(limit + 1));
        QVERIFY(!FixedDecimal::FromInteger(-limit - 1));
        // 1e15 would need 10^19 ten-thousandths, above the limit of about 9.22 * 10^18; the 9e14
        // at the end needs 9 * 10^18 and fits.
        QVERIFY(!FixedDecimal::FromDouble(1e15));
        QVERIFY(!FixedDecimal::FromDouble(-1e15));
        QVERIFY(!FixedDecimal::FromDouble(std::numeric_limits<double>::infinity()));
        QVERIFY(!FixedDecimal::FromDouble(std::nan("")));
        QVERIFY(FixedDecimal::FromDouble(9e14));
    }

    void fixedDecimalDoubleKeepsLargeWholeNumbersExact() {
        // Above 2^53 ten-thousandths, yet a whole number that a double holds exactly.
        const qint64 whole = 900000000000001;
        QCOMPARE(FixedDecimal::FromInteger(whole)->ToDouble(), 900000000000001.0);
        QCOMPARE(FixedDecimal::FromDouble(0.25)->ToDouble(), 0.25);
    }

    void mostNegativeFixedDecimalHasText() {
        // -2^63 ten-thousandths: the magnitude does not fit a signed 64-bit number.
        const std::optional<FixedDecimal> lowest = FixedDecimal::FromDouble(-922337203685477.5808);
        QVERIFY(lowest);
        QCOMPARE(lowest->ToText(), QStringLiteral("-922337203685477.5808"));
    }

    // The 12 of the row with nothing optional is the base. The first row adds 1 for the padding
    // length byte, 1 for the replicated data byte, 4 for the offset and 1 for the object number,
    // which makes 19. The padding itself comes on top, so a length of 7 gives 26.
    void packetOverhead_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<qint32>("expected");
        // 0x82: error correction, two bytes of it; 0x08: byte-wide padding length at b[5];
        // 0x5D: replicated data byte, offset dword, media object number byte.
        QTest::newRow("0x82 example, padding 0") << QByteArray::fromHex("820000085D00") << 19;
        QTest::newRow("0x82 example, padding 7") << QByteArray::fromHex("820000085D07") << 26;
        QTest::newRow("0x82 example, padding 255") << QByteArray::fromHex("820000085DFF") << 274;
        // Without the top bit in the first byte, the two error correction bytes fall away and the
        // flags move up to b[1]. The first byte still counts: 19 - 2 + 3 of padding is 20.
        QTest::newRow("no error correction") << QByteArray::fromHex("00085D03") << 20;
        QTest::newRow("nothing optional") << QByteArray::fromHex("820000000000") << 12;
        QTest::newRow("packet length byte") << QByteArray::fromHex("8200002000") << 13;
        QTest::newRow("packet length word") << QByteArray::fromHex("8200004000") << 14;
        QTest::newRow("packet length dword") << QByteArray::fromHex("8200006000") << 16;
        // The padding length follows the packet length field.
        QTest::newRow("word padding after word length")
            << QByteArray::fromHex("82000050000080000100") << 12 + 2 + 2 + 256;
        QTest::newRow("dword padding")
            << QByteArray::fromHex("8200001800010203040000") << 12 + 4 + 0x04030201;
        QTest::newRow("sequence field not counted") << QByteArray::fromHex("8200000600") << 12;
        QTest::newRow("replicated data word") << QByteArray::fromHex("8200000002") << 14;
        QTest::newRow("offset byte") << QByteArray::fromHex("8200000004") << 13;
        QTest::newRow("object number word") << QByteArray::fromHex("8200000020") << 14;
        QTest::newRow("all property fields dword") << QByteArray::fromHex("820000003F") << 24;
        QTest::newRow("property bits 6 and 7 ignored") << QByteArray::fromHex("82000000C0") << 12;
        // 0x7FFFFFEF of padding plus the 12 base bytes and the 4 of its length field is exactly
        // 2^31 - 1.
        QTest::newRow("largest padding that fits")
            << QByteArray::fromHex("8200001800EFFFFF7F") << std::numeric_limits<qint32>::max();
    }
    void packetOverhead() {
        QFETCH(QByteArray, start);
        QFETCH(qint32, expected);
        QByteArray packet = start;
        // PacketOverhead gets a bare pointer and no length, so each start is filled up with zeros
        // to kFirstPacketBytes; otherwise it could read past the array.
        packet.append(QByteArray(kFirstPacketBytes - start.size(), '\0'));
        QCOMPARE(PacketOverhead(reinterpret_cast<const quint8*>(packet.constData())), expected);
    }

    void packetOverheadThatOverflowsIsAParseError_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("one past the largest") << QByteArray::fromHex("8200001800F0FFFF7F");
        // In 32-bit arithmetic this would wrap round to 15 (0xFFFFFFFF + 16), a believable size,
        // so an error is demanded instead.
        QTest::newRow("dword padding all ones") << QByteArray::fromHex("8200001800FFFFFFFF");
    }
    void packetOverheadThatOverflowsIsAParseError() {
        QFETCH(QByteArray, start);
        QByteArray packet = start;
        packet.append(QByteArray(kFirstPacketBytes - start.size(), '\0'));
        QVERIFY_THROWS_EXCEPTION(
            AsfParseError, PacketOverhead(reinterpret_cast<const quint8*>(packet.constData())));
    }
};

QTEST_GUILESS_MAIN(AsfNumbersTest)
#include "asf_numbers_test.moc"
