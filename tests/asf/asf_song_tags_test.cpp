/*
 * Checks that WithSongTags writes a song's tags into the header of an ASF file held in memory and
 * leaves the rest of the file as it was. A tagged copy is judged in two ways: Read loads it into
 * the shared meta_ and returns the song's values, and free helpers split the raw header into
 * objects to compare bytes, order, count and sizes. Property looks at whatever Read loaded last,
 * so Read has to come first. Headers that don't hold together must give no result at all.
 */
#include "asf/asf_song_tags.h"

#include <QTest>
#include <QtEndian>

#include "asf/asf_header_objects.h"
#include "asf/asf_meta.h"
#include "fake_clock.h"
#include "import/song_values.h"
#include "samples.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

// Lets QTest carry AsfSongTags as a table column. The macro specializes a Qt template, so it has
// to stand outside the namespaces.
Q_DECLARE_METATYPE(orvane::AsfSongTags)

namespace {

// Values are given by position: title, artist, album, album artist, genre, year, track number. All
// but the last are texts, so swapping two still compiles and shows only as a failed comparison.
AsfSongTags SongTags() {
    return {QStringLiteral("New Title"),
            QStringLiteral("New Artist"),
            QStringLiteral("New Album"),
            QStringLiteral("New Band"),
            QStringLiteral("Jazz"),
            QStringLiteral("1999"),
            7};
}

// A file with no description objects at all.
QByteArray BareFile() {
    return AsfFileBuilder()
        .Add(FilePropertiesObject({.fileSize = 5000, .dataPacketsCount = 1}))
        .Add(AudioStreamObject(1))
        .Add(StreamBitratePropertiesObject({{}}))
        .Build();
}

// A file whose description objects hold more than the song's values.
QByteArray FileWithOtherValues() {
    const QByteArray picture =
        WmPictureValue(QByteArray(300, '\x11'), QStringLiteral("image/jpeg"));
    // The values to be replaced, wm/genre and WM/Track, stand between ones to be kept, so that a
    // lost or moved neighbour shows. The lower-case wm/genre needs a match that ignores case.
    return AsfFileBuilder()
        .Add(FilePropertiesObject({.fileSize = 5000, .dataPacketsCount = 1}))
        .Add(ContentDescriptionObject({QStringLiteral("Old"), QStringLiteral("Old Artist"),
                                       QStringLiteral("(c) Label"), QStringLiteral("Liner notes"),
                                       QStringLiteral("PG")}))
        .Add(AudioStreamObject(1))
        .Add(ExtendedContentDescriptionObject(
            {AsfDescriptor::Bytes(QStringLiteral("WM/Picture"), picture),
             AsfDescriptor::Text(QStringLiteral("wm/genre"), QStringLiteral("Old Genre")),
             AsfDescriptor::Dword(QStringLiteral("WM/Track"), 3),
             AsfDescriptor::Text(QStringLiteral("WM/Composer"), QStringLiteral("Someone")),
             AsfDescriptor::Bool(QStringLiteral("IsVBR"), true)}))
        .Build();
}

// A header that can't be split gives an empty list. The objects' bytes are views, so the file has
// to outlive the list.
QList<AsfHeaderObject> Objects(const QByteArray& file) {
    return SplitAsfHeader(file).value_or(QList<AsfHeaderObject>());
}

// The file's objects other than the description objects, as bytes, the file size the File
// Properties Object gives left out.
QList<QByteArray> OtherObjects(const QByteArray& file) {
    QList<QByteArray> others;
    for (const AsfHeaderObject& object : Objects(file)) {
        if (!object.Is(AsfGuidRow::ContentDescriptionObject) &&
            !object.Is(AsfGuidRow::ExtendedContentDescriptionObject)) {
            QByteArray bytes = object.bytes.toByteArray();
            if (object.Is(AsfGuidRow::FilePropertiesObject)) {
                // The file size starts at byte 40, after the object's 16-byte GUID, 8-byte size
                // and 16-byte file ID. It changes whenever the header grows or shrinks, so it is
                // zeroed here and checked by itself through FileSizeField.
                bytes.replace(40, 8, QByteArray(8, '\0'));
            }
            others.append(bytes);
        }
    }
    return others;
}

QList<AsfAttribute> AttributesOf(const QByteArray& file) {
    for (const AsfHeaderObject& object : Objects(file)) {
        if (object.Is(AsfGuidRow::ExtendedContentDescriptionObject)) {
            return ReadAttributes(object.Body()).value_or(QList<AsfAttribute>());
        }
    }
    return {};
}

std::optional<AsfContentTexts> TextsOf(const QByteArray& file) {
    for (const AsfHeaderObject& object : Objects(file)) {
        if (object.Is(AsfGuidRow::ContentDescriptionObject)) {
            return ReadContentTexts(object.Body());
        }
    }
    return std::nullopt;
}

QStringList NamesOf(const QList<AsfAttribute>& attributes) {
    QStringList names;
    for (const AsfAttribute& attribute : attributes) {
        names.append(attribute.name);
    }
    return names;
}

quint64 FileSizeField(const QByteArray& file) {
    for (const AsfHeaderObject& object : Objects(file)) {
        if (object.Is(AsfGuidRow::FilePropertiesObject)) {
            return qFromLittleEndian<quint64>(object.bytes.data() + 40);
        }
    }
    return 0;
}

}  // namespace

class AsfSongTagsTest : public QObject {
    Q_OBJECT

private:
    // Filled by Read and queried by Property. It lives as long as the test object, so it keeps the
    // last file loaded from one test function to the next.
    ASFMeta meta_;

    // The default names differ from every tag used here, so a value that wasn't written can't pass
    // for one that was. FakeRandom with a fixed number keeps the result repeatable.
    SongValues Read(const QByteArray& file) {
        meta_.ASFFromBytes(file);
        FakeRandom random({0.5f});
        return ReadSongValues(
            meta_, QStringLiteral("/x/File.wma"),
            DefaultNames::FromTexts(QStringLiteral("Def Artist"), QStringLiteral("Def Album"),
                                    QStringLiteral("Def Genre")),
            random);
    }
    // An absent property gives (none), which sets it apart from one that is there with an empty
    // text.
    QString Property(const QString& name) const {
        for (const AsfProperty& property : meta_.Properties()) {
            if (property.name == name) {
                return property.value;
            }
        }
        return QStringLiteral("(none)");
    }

private Q_SLOTS:
    void tagsReadBackAndTheRestStays_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<AsfSongTags>("tags");
        const QString longText(2000, u'x');
        QTest::newRow("typical file") << TypicalWmaFile() << SongTags();
        QTest::newRow("other values") << FileWithOtherValues() << SongTags();
        QTest::newRow("no description objects") << BareFile() << SongTags();
        QTest::newRow("unicode names") << TypicalWmaFile()
                                       << AsfSongTags{QStringLiteral("夜に駆ける"),
                                                      QStringLiteral("YOASOBI"),
                                                      QStringLiteral("THE BOOK 🎵"),
                                                      QStringLiteral("Ａｙａｓｅ"),
                                                      QStringLiteral("J-Pop"),
                                                      QStringLiteral("2021"),
                                                      1};
        // Five texts of 2000 characters or more, at 2 bytes each, add about 20000 bytes to the
        // header. The different last letters make swapped fields show.
        QTest::newRow("values longer than before") << TypicalWmaFile()
                                                   << AsfSongTags{longText,
                                                                  longText + u'a',
                                                                  longText + u'b',
                                                                  longText + u'c',
                                                                  longText + u'd',
                                                                  QStringLiteral("2024"),
                                                                  250};
        QTest::newRow("values shorter than before") << FileWithOtherValues()
                                                    << AsfSongTags{QStringLiteral("T"),
                                                                   QStringLiteral("A"),
                                                                   QStringLiteral("B"),
                                                                   QStringLiteral("C"),
                                                                   QStringLiteral("G"),
                                                                   QStringLiteral("1"),
                                                                   1};
    }
    void tagsReadBackAndTheRestStays() {
        QFETCH(QByteArray, file);
        QFETCH(AsfSongTags, tags);

        const std::optional<QByteArray> tagged = WithSongTags(file, tags);
        QVERIFY(tagged);
        const SongValues song = Read(*tagged);
        QCOMPARE(meta_.fstate, quint8{1});
        QCOMPARE(song.title, tags.title);
        QCOMPARE(song.artist, tags.artist);
        QCOMPARE(song.album, tags.album);
        QCOMPARE(song.genre, tags.genre);
        QCOMPARE(song.releaseDate, tags.year);
        QCOMPARE(song.trackNo, static_cast<qint32>(tags.trackNumber));
        QCOMPARE(Property(QStringLiteral("WM/AlbumArtist")), tags.albumArtist);

        // Every other object as it was and in its order; the data after the header untouched.
        QCOMPARE(OtherObjects(*tagged), OtherObjects(file));
        const qint64 oldSize = *AsfHeaderSize(file);
        const qint64 newSize = *AsfHeaderSize(*tagged);
        // Each file is cut at its own header size, as the data starts at another place once the
        // header has changed length.
        QCOMPARE(tagged->sliced(newSize), file.sliced(oldSize));
        // The object count follows the header's 16-byte GUID and 8-byte size, at byte 24. It has
        // to grow when a file without description objects gains them, or readers that go by the
        // count would stop too early.
        QCOMPARE(qFromLittleEndian<quint32>(tagged->constData() + 24),
                 static_cast<quint32>(Objects(*tagged).size()));
        // A header 100 bytes longer has to turn 5000 into 5100. When it gets shorter the
        // difference is negative, and the unsigned addition wraps to the right smaller number.
        QCOMPARE(FileSizeField(*tagged), FileSizeField(file) + (newSize - oldSize));
        // The two reserved bytes that end the header's fixed part, right after the count.
        QCOMPARE(tagged->sliced(28, 2), file.sliced(28, 2));
        // Written again, nothing changes: an export finds its earlier copies the same.
        QCOMPARE(WithSongTags(*tagged, tags), tagged);
    }

    void otherTextsAndAttributesStayBehindTheSongs() {
        const QByteArray file = FileWithOtherValues();
        const std::optional<QByteArray> tagged = WithSongTags(file, SongTags());
        QVERIFY(tagged);

        const std::optional<AsfContentTexts> texts = TextsOf(*tagged);
        QVERIFY(texts);
        QCOMPARE(texts->title, QStringLiteral("New Title"));
        QCOMPARE(texts->author, QStringLiteral("New Artist"));
        QCOMPARE(texts->copyright, QStringLiteral("(c) Label"));
        QCOMPARE(texts->description, QStringLiteral("Liner notes"));
        QCOMPARE(texts->rating, QStringLiteral("PG"));
        // The old genre (in any letter case) and track are gone; the rest keep their order
        // and bytes.
        const QList<AsfAttribute> attributes = AttributesOf(*tagged);
        // Five song attributes come first, then the three kept ones. The old WM/Track goes
        // although its successor is named WM/TrackNumber; had it stayed, the file would hold two
        // track numbers. A failed comparison ends the test, so the indexes below can't run past
        // the list.
        QCOMPARE(NamesOf(attributes),
                 QStringList({"WM/AlbumTitle", "WM/AlbumArtist", "WM/Genre", "WM/Year",
                              "WM/TrackNumber", "WM/Picture", "WM/Composer", "IsVBR"}));
        const QList<AsfAttribute> before = AttributesOf(file);
        // Index 5 is WM/Picture, which was first before, and index 7 is IsVBR, which was fifth.
        // Types 1 and 2 are ASF's byte array and BOOL, so a kept attribute must not be rewritten
        // as text.
        QCOMPARE(attributes[5].value, before[0].value);
        QCOMPARE(attributes[5].type, quint16{1});
        QCOMPARE(attributes[7].type, quint16{2});
        QCOMPARE(attributes[7].value, before[4].value);
    }

    void emptyValuesTakeTheirAttributesOut() {
        AsfSongTags onlyTitle;
        onlyTitle.title = QStringLiteral("Only");
        // The values left at their defaults count as absent: their attributes are taken out, not
        // written empty.
        const std::optional<QByteArray> tagged = WithSongTags(TypicalWmaFile(), onlyTitle);
        QVERIFY(tagged);
        // Called only to load meta_, which Property searches below.
        Read(*tagged);
        QCOMPARE(Property(QStringLiteral("SongTitle")), QStringLiteral("Only"));
        for (const char* name :
             {"Author", "WM/AlbumTitle", "WM/Genre", "WM/Year", "WM/TrackNumber"}) {
            QCOMPARE(Property(QString::fromLatin1(name)), QStringLiteral("(none)"));
        }
        QCOMPARE(NamesOf(AttributesOf(*tagged)), QStringList({"IsVBR", "WMFSDKVersion"}));
    }

    void refusesAHeaderItCannotRead_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray fileProperties = FilePropertiesObject({});
        QTest::newRow("not ASF") << QByteArray("RIFF") + QByteArray(60, 'x');
        QTest::newRow("header cut off") << TypicalWmaFile().first(200);
        // The file size that tagging has to adjust is kept in the file properties object, so there
        // is no going on without it.
        QTest::newRow("no file properties") << AsfFileBuilder().Add(AudioStreamObject(1)).Build();
        // Title length 0x4000 in a body of a few bytes.
        QTest::newRow("description past its object")
            << AsfFileBuilder()
                   .Add(fileProperties)
                   .Add(AsfObject(AsfGuidRow::ContentDescriptionObject,
                                  AsfBytes().U16(0x4000).U16(0).U16(0).U16(0).U16(0).U32(0)))
                   .Build();
        // The count says 2 but one attribute follows, so reading the second runs off the end of
        // the object.
        QTest::newRow("attribute past its object")
            << AsfFileBuilder()
                   .Add(fileProperties)
                   .Add(AsfObject(
                       AsfGuidRow::ExtendedContentDescriptionObject,
                       AsfBytes().U16(2).Raw(
                           AsfDescriptor::Dword(QStringLiteral("WM/Track"), 1).Encoded())))
                   .Build();
    }
    void refusesAHeaderItCannotRead() {
        QFETCH(QByteArray, file);
        QVERIFY(!WithSongTags(file, SongTags()));
    }
};

QTEST_GUILESS_MAIN(AsfSongTagsTest)
#include "asf_song_tags_test.moc"
