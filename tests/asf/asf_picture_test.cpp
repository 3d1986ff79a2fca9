/*
 * Checks that the WM/Picture value in an ASF header is found and taken apart into image bytes,
 * MIME type, description and type, and that unusable input gives no picture. FindWmPicture is
 * tried on header bytes built in memory, ReadWmPicture on files in a temporary directory, with a
 * pipe among them. The sample builders make all the input, so no media files are needed.
 */
#include "asf/asf_picture.h"

#include <QTemporaryDir>
#include <QTest>

#include "fifo.h"
#include "samples.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Gives only the header bytes, with the objects placed after a file properties and an audio stream
// object, in the order given.
QByteArray Header(const QList<QByteArray>& objects) {
    AsfFileBuilder file;
    file.Add(FilePropertiesObject({})).Add(AudioStreamObject(1));
    for (const QByteArray& object : objects) {
        file.Add(object);
    }
    return file.Header();
}

}  // namespace

class AsfPictureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pictureIsFoundWhereverTheHeaderKeepsIt_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("image");
        const QByteArray small(3000, 'p');
        // 64 KiB and more do not fit a descriptor's 16-bit length.
        const QByteArray large(70000, 'q');
        // A text attribute stands before the picture, so the search has to step over entries of
        // another name and kind.
        QTest::newRow("extended content description")
            << Header({ExtendedContentDescriptionObject(
                   {AsfDescriptor::Text(QStringLiteral("WM/AlbumTitle"), QStringLiteral("A")),
                    AsfDescriptor::Bytes(QStringLiteral("WM/Picture"),
                                         WmPictureValue(small, QStringLiteral("image/jpeg"),
                                                        QStringLiteral("Front"), 3))})})
            << small;
        QTest::newRow("metadata library in the header extension")
            << Header({MetadataLibraryExtension(
                   {{QStringLiteral("WM/Year"), 0, AsfBytes().Utf16z(QStringLiteral("2005"))},
                    {QStringLiteral("WM/Picture"), 1,
                     WmPictureValue(large, QStringLiteral("image/jpeg"), QStringLiteral("Front"),
                                    3)}})})
            << large;
        QTest::newRow("a text named WM/Picture is no picture")
            << Header({ExtendedContentDescriptionObject(
                   {AsfDescriptor::Text(QStringLiteral("WM/Picture"), QStringLiteral("x"))})})
            << QByteArray();
        QTest::newRow("none") << Header({ExtendedContentDescriptionObject(
                                     {AsfDescriptor::Bool(QStringLiteral("IsVBR"), false)})})
                              << QByteArray();
        // The value is cut to 100 bytes while the image alone has 3000. The attribute around it is
        // still well formed, so it is the value's own contents that don't add up.
        QTest::newRow("value cut short")
            << Header({ExtendedContentDescriptionObject({AsfDescriptor::Bytes(
                   QStringLiteral("WM/Picture"),
                   WmPictureValue(small, QStringLiteral("image/jpeg")).left(100))})})
            << QByteArray();
        QTest::newRow("not a header") << QByteArray(500, 'x') << QByteArray();
    }
    void pictureIsFoundWhereverTheHeaderKeepsIt() {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, image);
        const std::optional<CoverPicture> picture = FindWmPicture(header);
        // An empty image in the row means that no picture may be found. The fields are compared
        // only when there is one, as reading an empty optional is undefined.
        QCOMPARE(picture.has_value(), !image.isEmpty());
        if (picture) {
            QCOMPARE(picture->data, image);
            QCOMPARE(picture->mimeType, QStringLiteral("image/jpeg"));
            QCOMPARE(picture->description, QStringLiteral("Front"));
            QCOMPARE(picture->type, quint8{3});
        }
    }

    // Objects that overrun their parent are not trusted, whatever they seem to hold.
    void headerWhoseObjectsOverrunItGivesNothing() {
        QByteArray header = Header({ExtendedContentDescriptionObject({AsfDescriptor::Bytes(
            QStringLiteral("WM/Picture"), WmPictureValue("img", QStringLiteral("image/png")))})});
        // With one byte gone, the sizes written inside reach past the end, and that alone has to
        // rule out the whole header, picture included.
        header.chop(1);
        QVERIFY(!FindWmPicture(header));
    }

    void fileIsReadThroughItsHeader() {
        QTemporaryDir dir;
        TypicalWma wma;
        wma.cover = QByteArray(2000, 'c');
        const QString path = dir.filePath(QStringLiteral("cover.wma"));
        WriteFile(path, TypicalWmaFile(wma));
        const std::optional<CoverPicture> picture = ReadWmPicture(path);
        QVERIFY(picture);
        QCOMPARE(picture->data, wma.cover);
        QCOMPARE(picture->mimeType, QStringLiteral("image/png"));
        // A file that can't be opened gives the same empty result as one without a picture.
        QVERIFY(!ReadWmPicture(dir.filePath(QStringLiteral("missing.wma"))));
        const QString plain = dir.filePath(QStringLiteral("plain.wma"));
        WriteFile(plain, TypicalWmaFile());
        QVERIFY(!ReadWmPicture(plain));
        // A pipe in a song's place (a card formatted ext4) must not hold the details panel.
        const Fifo pipe(dir.filePath(QStringLiteral("pipe.wma")));
        // An ordinary read-only open of a pipe waits until a writer opens the other end.
        QVERIFY(!ReadWmPicture(dir.filePath(QStringLiteral("pipe.wma"))));
        QCOMPARE(pipe.Unblocked(), 0);
    }
};

QTEST_GUILESS_MAIN(AsfPictureTest)
#include "asf_picture_test.moc"
