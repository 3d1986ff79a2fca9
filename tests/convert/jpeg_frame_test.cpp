/*
 * Feeds JPEG bytes, built by hand or made by an encoder, to ReadJpegFrame and compares the frame
 * header it returns with the expected one. Jpeg() lays out the segments and Frame() fills the body
 * of a frame header, so a row can state the exact marker, precision and size. Rows that expect no
 * frame carry zeros, which are not compared.
 */
#include "convert/jpeg_frame.h"

#include <QTest>

#include "audio_files.h"

using namespace orvane;

namespace {

// A JPEG file's start: SOI, then the segments given, each a marker and its body.
QByteArray Jpeg(std::initializer_list<std::pair<quint8, QByteArray>> segments) {
    QByteArray bytes("\xFF\xD8", 2);
    for (const auto& [marker, body] : segments) {
        bytes += '\xFF';
        bytes += static_cast<char>(marker);
        // The length field counts its own two bytes but not the marker: a 20-byte body gives 22,
        // stored high byte first as 00 16.
        const int length = static_cast<int>(body.size()) + 2;
        bytes += static_cast<char>(length >> 8);
        bytes += static_cast<char>(length & 0xFF);
        bytes += body;
    }
    return bytes;
}

// A frame header's body: precision, height, width, then `components` components.
QByteArray Frame(int precision, int width, int height, int components) {
    QByteArray body;
    body += static_cast<char>(precision);
    body += static_cast<char>(height >> 8);
    body += static_cast<char>(height & 0xFF);
    body += static_cast<char>(width >> 8);
    body += static_cast<char>(width & 0xFF);
    body += static_cast<char>(components);
    body += QByteArray(components * 3, '\x11');
    return body;
}

}  // namespace

class JpegFrameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void frameHeaderIsFound_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("baseline");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("components");

        const QByteArray app0 = "JFIF\0\x01\x01\0\0\x01\0\x01\0\0";
        const QByteArray table(20, '\x01');
        QTest::newRow("baseline after JFIF and tables")
            << Jpeg({{0xE0, app0}, {0xDB, table}, {0xC4, table}, {0xC0, Frame(8, 640, 480, 3)}})
            << true << true << 640 << 480 << 3;
        QTest::newRow("baseline grey")
            << Jpeg({{0xC0, Frame(8, 17, 1, 1)}}) << true << true << 17 << 1 << 1;
        QTest::newRow("progressive")
            << Jpeg({{0xC2, Frame(8, 300, 200, 3)}}) << true << false << 300 << 200 << 3;
        QTest::newRow("extended sequential")
            << Jpeg({{0xC1, Frame(8, 30, 20, 3)}}) << true << false << 30 << 20 << 3;
        // The marker alone does not make a frame baseline: 0xC0 with 12-bit samples must be found,
        // yet not reported as baseline.
        QTest::newRow("12-bit samples")
            << Jpeg({{0xC0, Frame(12, 30, 20, 3)}}) << true << false << 30 << 20 << 3;
        QTest::newRow("CMYK") << Jpeg({{0xC0, Frame(8, 30, 20, 4)}}) << true << true << 30 << 20
                              << 4;
        // mid(3) drops SOI and the first 0xFF, so the marker code 0xC0 follows three 0xFF bytes:
        // two of fill and the marker's own.
        QTest::newRow("fill bytes before a marker")
            << QByteArray("\xFF\xD8\xFF\xFF\xFF", 5) + Jpeg({{0xC0, Frame(8, 5, 6, 3)}}).mid(3)
            << true << true << 5 << 6 << 3;
        QTest::newRow("made by FFmpeg") << test::MakeJpeg(48, 32) << true << true << 48 << 32 << 3;
        QTest::newRow("no frame header")
            << Jpeg({{0xE0, app0}, {0xDB, table}}) << false << false << 0 << 0 << 0;
        // Eight bytes hold SOI, marker, length, precision and the height's high byte, so the size
        // cannot be read.
        QTest::newRow("cut in its frame header")
            << Jpeg({{0xC0, Frame(8, 640, 480, 3)}}).left(8) << false << false << 0 << 0 << 0;
        QTest::newRow("a PNG") << test::MakePng(8, 8) << false << false << 0 << 0 << 0;
        QTest::newRow("empty") << QByteArray() << false << false << 0 << 0 << 0;
        // mid(2) drops the second SOI, which leaves "junk" as the one flaw. The reader must give
        // up there and not search ahead for the intact frame header behind it.
        QTest::newRow("garbage between segments")
            << Jpeg({{0xE0, app0}}) + "junk" + Jpeg({{0xC0, Frame(8, 5, 6, 3)}}).mid(2) << false
            << false << 0 << 0 << 0;
    }
    void frameHeaderIsFound() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, found);
        QFETCH(bool, baseline);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, components);

        const std::optional<JpegFrame> frame = ReadJpegFrame(bytes);

        QCOMPARE(frame.has_value(), found);
        if (frame) {
            QCOMPARE(frame->baseline, baseline);
            QCOMPARE(frame->width, width);
            QCOMPARE(frame->height, height);
            QCOMPARE(frame->components, components);
        }
    }
};

QTEST_GUILESS_MAIN(JpegFrameTest)
#include "jpeg_frame_test.moc"
