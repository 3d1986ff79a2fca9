/*
 * Checks the JSON writer byte for byte, both alone and mixed with other text on the same
 * QTextStream. JsonStringOf() gives the bytes of one JSON string, which the tests compare with
 * fixed bytes, with what Qt's parser reads back and with what Qt itself writes. The last test puts
 * text before, through and after a writer, because stream and writer must agree on the order of
 * output.
 */
#include "cli/json_writer.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace orvane::cli;

namespace {

// What the writer gives for `text` as a JSON string, as bytes.
QByteArray JsonStringOf(const QString& text) {
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    {
        // The writer is declared after the stream and so destroyed before it. Both are gone when
        // the block ends, so what they still held has reached the device before data() is read.
        QTextStream stream(&device);
        JsonWriter writer(stream);
        writer.String(text);
    }
    return device.data();
}

}  // namespace

class JsonWriterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stringsAreEscaped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("plain") << u"Blue Song"_qs << QByteArray("\"Blue Song\"");
        QTest::newRow("quote and backslash")
            << u"Say \"hi\" \\o/"_qs << QByteArray("\"Say \\\"hi\\\" \\\\o/\"");
        QTest::newRow("short escapes") << u"\b\f\n\r\t"_qs << QByteArray("\"\\b\\f\\n\\r\\t\"");
        QTest::newRow("other controls") << QString(QChar(0)) + u"\x01\x1b\x1f"_qs
                                        << QByteArray("\"\\u0000\\u0001\\u001b\\u001f\"");
        // JSON requires escapes only below 0x20, so 0x7f goes out as it is.
        QTest::newRow("delete and the rest of ASCII") << u"\x7f ~"_qs << QByteArray("\"\x7f ~\"");
        QTest::newRow("two and three bytes")
            << u"Café 日本"_qs << QByteArray("\"Caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac\"");
        QTest::newRow("surrogate pair") << u"\U0001F600"_qs << QByteArray("\"\xf0\x9f\x98\x80\"");
        // Half of a surrogate pair has no UTF-8 form; it is replaced by U+FFFD, the bytes EF BF
        // BD, and the text after it is kept.
        QTest::newRow("lone high surrogate")
            << QString(QChar(0xD800)) + u"x"_qs << QByteArray("\"\xef\xbf\xbdx\"");
        QTest::newRow("lone low surrogate")
            << u"x"_qs + QChar(0xDC00) << QByteArray("\"x\xef\xbf\xbd\"");
        QTest::newRow("high surrogate at the end")
            << u"x"_qs + QChar(0xDBFF) << QByteArray("\"x\xef\xbf\xbd\"");
        // The first D83D has no partner and is replaced, while the second must still pair with
        // DE00 to give U+1F600. A writer that dropped both after the first mismatch would fail
        // here.
        QTest::newRow("two high surrogates then a low")
            << QString(QChar(0xD83D)) + QChar(0xD83D) + QChar(0xDE00)
            << QByteArray("\"\xef\xbf\xbd\xf0\x9f\x98\x80\"");
        QTest::newRow("empty") << QString() << QByteArray("\"\"");
    }
    void stringsAreEscaped() {
        QFETCH(QString, text);
        QFETCH(QByteArray, json);
        QCOMPARE(JsonStringOf(text), json);
    }

    // Every string reads back as itself (lone surrogates aside), and as Qt would write it.
    void everyCharacterBelowTheSurrogatesRoundTrips() {
        QString all;
        // Stops before 0xD800 because a lone surrogate is replaced and could not read back as
        // itself.
        for (char16_t c = 0; c < 0xD800; ++c) {
            all.append(QChar(c));
        }
        // QJsonDocument has an array or an object at its top, so the bare string is wrapped in an
        // array of one.
        const QByteArray json = "[" + JsonStringOf(all) + "]";
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(document.array().at(0).toString(), all);
        QCOMPARE(json, QJsonDocument(QJsonArray{all}).toJson(QJsonDocument::Compact));
    }

    // Written through the stream before or after, the text keeps its order.
    void keepsItsPlaceAmongTheStreamsOwnText_data() {
        QTest::addColumn<bool>("toDevice");
        QTest::newRow("a device") << true;
        QTest::newRow("a string") << false;
    }
    void keepsItsPlaceAmongTheStreamsOwnText() {
        QFETCH(bool, toDevice);
        QBuffer device;
        device.open(QIODevice::WriteOnly);
        QString string;
        // The stream starts on the string, and setDevice() moves it to the buffer for the other
        // row, so both kinds of target run through the same code.
        QTextStream stream(&string);
        if (toDevice) {
            stream.setDevice(&device);
        }
        stream << "before ";
        {
            JsonWriter writer(stream);
            writer.Raw("[").String(u"é"_qs).Raw(",").Number(-42).Raw("]");
            // Longer than the writer's buffer, so that it goes out in parts.
            writer.Raw(" ").Text(QString(100000, u'x'));
        }
        stream << " after";
        // A stream on a device holds text back in its own buffer, so without this the end could be
        // missing from the data compared below.
        stream.flush();
        const QString expected = u"before [\"é\",-42] "_qs + QString(100000, u'x') + u" after"_qs;
        QCOMPARE(toDevice ? QString::fromUtf8(device.data()) : string, expected);
    }
};

QTEST_GUILESS_MAIN(JsonWriterTest)
#include "json_writer_test.moc"
