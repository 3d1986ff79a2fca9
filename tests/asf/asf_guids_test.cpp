/*
 * Checks the conversion of GUID text to the 16 bytes stored in a file, the table of known GUIDs,
 * and the comparison of a GUID with raw file bytes. Data-driven slots feed text rows to
 * GuidFromText and compare what it returns, either as bytes or as an empty optional. The table
 * test then leans on that conversion to state the rows it expects.
 */
#include "asf/asf_guids.h"

#include <QSet>
#include <QTest>

using namespace orvane;

namespace {

// Copies the GUID into a QByteArray, which QCOMPARE can print on a mismatch and QSet can hash.
QByteArray Bytes(const Guid& guid) {
    return QByteArray(reinterpret_cast<const char*>(guid.data()), guid.size());
}

}  // namespace

class AsfGuidsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void guidFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        // The first three groups are stored little-endian, the last two as written.
        QTest::newRow("header object") << "75B22630-668E-11CF-A6D9-00AA0062CE6C"
                                       << QByteArray::fromHex("3026B2758E66CF11A6D900AA0062CE6C");
        QTest::newRow("audio media") << "F8699E40-5B4D-11CF-A8FD-00805F5C442B"
                                     << QByteArray::fromHex("409E69F84D5BCF11A8FD00805F5C442B");
        QTest::newRow("lower case") << "f8699e40-5b4d-11cf-a8fd-00805f5c442b"
                                    << QByteArray::fromHex("409E69F84D5BCF11A8FD00805F5C442B");
        // Each byte's value is its place in the text, so the result shows every swap: 00010203
        // becomes 03 02 01 00, 0405 becomes 05 04, and the bytes from 08 on stay put.
        QTest::newRow("byte order within groups") << "00010203-0405-0607-0809-0A0B0C0D0E0F"
                                                  << QByteArray::fromHex(
                                                         "03020100050407060809"
                                                         "0A0B0C0D0E0F");
    }
    void guidFromText() {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        const std::optional<Guid> guid = GuidFromText(text);
        QVERIFY(guid);
        QCOMPARE(Bytes(*guid), expected);
    }

    void malformedTextGivesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("four groups") << "75B22630-668E-11CF-A6D900AA0062CE6C";
        QTest::newRow("six groups") << "75B22630-668E-11CF-A6D9-00AA-0062CE6C";
        // Seven digits in the first group and thirteen in the last keep the total at 36
        // characters, so a check of the length alone would let this through.
        QTest::newRow("short group") << "75B2263-668E-11CF-A6D9-00AA0062CE6C0";
        QTest::newRow("long last group") << "75B22630-668E-11CF-A6D9-00AA0062CE6C0";
        QTest::newRow("not hex") << "75B22630-668E-11CF-A6D9-00AA0062CE6G";
        QTest::newRow("braces") << "{75B22630-668E-11CF-A6D9-00AA0062CE6C}";
    }
    void malformedTextGivesNothing() {
        QFETCH(QString, text);
        QVERIFY(!GuidFromText(text));
    }

    void tableRowsAreDistinctAndInOrder() {
        QSet<QByteArray> seen;
        for (const Guid& guid : AsfGuids()) {
            seen.insert(Bytes(guid));
        }
        // A set drops duplicates, so a repeated GUID makes its size fall below the count.
        QCOMPARE(seen.size(), kAsfGuidCount);
        QCOMPARE(Bytes(AsfGuid(AsfGuidRow::DataObject)),
                 Bytes(*GuidFromText(u"75B22636-668E-11CF-A6D9-00AA0062CE6C")));
        QCOMPARE(Bytes(AsfGuid(AsfGuidRow::StreamBitratePropertiesObject)),
                 Bytes(*GuidFromText(u"7BF875CE-468D-11D1-8D82-006097C9A2B2")));
        QCOMPARE(Bytes(AsfGuid(AsfGuidRow::BinaryMedia)),
                 Bytes(*GuidFromText(u"3AFB65E2-47EF-40F2-AC2C-70A90D71D343")));
    }

    void guidEqualsComparesAllSixteenBytes() {
        const Guid& header = AsfGuid(AsfGuidRow::HeaderObject);
        QByteArray bytes = Bytes(header);
        QVERIFY(GuidEquals(header, bytes.constData()));
        // Flipping one bit of the last byte breaks the match only if the comparison reaches index
        // 15.
        bytes[15] = static_cast<char>(bytes[15] ^ 1);
        QVERIFY(!GuidEquals(header, bytes.constData()));
        // Header Object and Data Object differ in their first byte only.
        QVERIFY(!GuidEquals(AsfGuid(AsfGuidRow::DataObject), Bytes(header).constData()));
    }
};

QTEST_GUILESS_MAIN(AsfGuidsTest)
#include "asf_guids_test.moc"
