/*
 * Checks that tags can be written into the header of a WMA file held in memory, and that cover
 * pictures survive being packed into an attribute value. Retagged() builds a file and passes it
 * through WithAsfTags, Read() stores the result on disk and parses it into meta_, and Values()
 * derives the song's values from meta_. Read() therefore has to come before Values() and before
 * each look at meta_'s properties. The picture tests go around meta_: they read a file with
 * ReadWmPicture or go straight from encoder to decoder.
 */
#include "convert/asf_header_tags.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "asf/accepted_audio.h"
#include "asf/asf_header_objects.h"
#include "asf/asf_meta.h"
#include "convert/wm_picture.h"
#include "fake_clock.h"
#include "import/song_values.h"
#include "samples.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

// Makes both types known to Qt's type system for use in test data columns. The macro has to stand
// outside any namespace, hence the full names.
Q_DECLARE_METATYPE(orvane::AudioTags)
Q_DECLARE_METATYPE(orvane::CoverPicture)

namespace {

// The picture's type is left at its default; a test that needs another one sets it afterwards.
CoverPicture Picture(qsizetype bytes, const QString& description = QString()) {
    CoverPicture picture;
    picture.mimeType = QStringLiteral("image/png");
    picture.description = description;
    picture.data = QByteArray(bytes, '\x5a');
    return picture;
}

// The text values all differ, so a value written to the wrong field, such as album artist for
// artist, shows up. The title goes beyond ASCII to test the encoding as well.
AudioTags FullTags() {
    AudioTags tags;
    tags.title = QStringLiteral("Nuevo Título");
    tags.artist = QStringLiteral("New Artist");
    tags.album = QStringLiteral("New Album");
    tags.albumArtist = QStringLiteral("New Band");
    tags.genre = QStringLiteral("Jazz");
    tags.year = QStringLiteral("1999");
    tags.trackNumber = 7;
    tags.copyright = QStringLiteral("(c) Someone");
    tags.picture = Picture(1000, QStringLiteral("front"));
    return tags;
}

// A WMA file from the tests' writer with the header replaced by WithAsfTags.
QByteArray Retagged(const AudioTags& tags, const TypicalWma& wma = {}) {
    const QByteArray file = TypicalWmaFile(wma);
    const std::optional<QByteArray> tagged = WithAsfTags(file, tags);
    // A header that could not be rewritten gives an empty array, which is why a test checks
    // isEmpty() first.
    return tagged.value_or(QByteArray());
}

// Keeps the reader's order and repeated names; tests rely on both.
QStringList PropertyNames(const ASFMeta& meta) {
    QStringList names;
    for (const AsfProperty& property : meta.Properties()) {
        names << property.name;
    }
    return names;
}

// Returns the first property of that name. The text "(none)" tells a missing property from one
// that is there but empty.
QString Property(const ASFMeta& meta, const QString& name) {
    for (const AsfProperty& property : meta.Properties()) {
        if (property.name == name) {
            return property.value;
        }
    }
    return QStringLiteral("(none)");
}

}  // namespace

class AsfHeaderTagsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    ASFMeta meta_;

    void Read(const QByteArray& file) {
        const QString path = dir_.filePath(QStringLiteral("song.wma"));
        WriteFile(path, file);
        meta_.ASF(path);
    }
    // The default names are easy to recognise in a result, so a test can see when a tag was not
    // found. A fixed random number keeps the outcome the same on each run.
    SongValues Values() {
        FakeRandom random({0.5f});
        return ReadSongValues(
            meta_, QStringLiteral("/x/File Name.wma"),
            DefaultNames::FromTexts(QStringLiteral("Def Artist"), QStringLiteral("Def Album"),
                                    QStringLiteral("Def Genre")),
            random);
    }

private Q_SLOTS:
    void tagsReplaceTheOldOnesWhereTheReaderLooks() {
        const QByteArray file = Retagged(FullTags());
        QVERIFY(!file.isEmpty());
        Read(file);

        QVERIFY(IsAcceptedAudio(meta_));
        const SongValues song = Values();
        QCOMPARE(song.title, QStringLiteral("Nuevo Título"));
        QCOMPARE(song.artist, QStringLiteral("New Artist"));
        QCOMPARE(song.album, QStringLiteral("New Album"));
        QCOMPARE(song.genre, QStringLiteral("Jazz"));
        QCOMPARE(song.releaseDate, QStringLiteral("1999"));
        QCOMPARE(song.trackNo, 7);
        QCOMPARE(song.copyright, QStringLiteral("(c) Someone"));
        QCOMPARE(Property(meta_, QStringLiteral("WM/AlbumArtist")), QStringLiteral("New Band"));
        // The writer's own descriptors went with its Extended Content Description Object.
        QVERIFY(!PropertyNames(meta_).contains(QStringLiteral("WMFSDKVersion")));
        // A count of 2 would mean that the old title stayed in the header beside the new one.
        QCOMPARE(PropertyNames(meta_).count(QStringLiteral("SongTitle")), 1);
    }

    void headerSizesAndCountsFollowTheNewObjects() {
        const QByteArray original = TypicalWmaFile();
        const QByteArray file = Retagged(FullTags());
        Read(file);

        QCOMPARE(Property(meta_, QStringLiteral("FileSize")), QString::number(file.size()));
        const std::optional<QList<AsfHeaderObject>> objects = SplitAsfHeader(file);
        QVERIFY(objects);
        // The header starts with a 16-byte GUID and an 8-byte size, so the number of its objects
        // stands at offset 24, as a little-endian 32-bit value.
        QCOMPARE(qFromLittleEndian<quint32>(file.constData() + 24),
                 static_cast<quint32>(objects->size()));
        // Everything after the header is as it was.
        const qint64 oldSize = *AsfHeaderSize(original);
        const qint64 newSize = *AsfHeaderSize(file);
        // Only the header may change in length, so the file must grow or shrink by exactly the
        // same amount.
        QCOMPARE(file.size() - newSize, original.size() - oldSize);
        QCOMPARE(file.sliced(newSize), original.sliced(oldSize));
    }

    void pictureReadsBackWhole() {
        const QString path = dir_.filePath(QStringLiteral("picture.wma"));
        WriteFile(path, Retagged(FullTags()));

        const std::optional<CoverPicture> picture = ReadWmPicture(path);
        QVERIFY(picture);
        // FullTags() sets no type, so this is the default, 3, which means front cover.
        QCOMPARE(picture->type, quint8{3});
        QCOMPARE(picture->mimeType, QStringLiteral("image/png"));
        QCOMPARE(picture->description, QStringLiteral("front"));
        QCOMPARE(picture->data, FullTags().picture->data);
    }

    void absentTagsAreNotWritten_data() {
        QTest::addColumn<AudioTags>("tags");
        QTest::addColumn<QStringList>("names");  // the tag properties the reader finds

        // With no new tags the old ones must still go, rather than stay in place.
        QTest::newRow("none: no description objects at all") << AudioTags{} << QStringList{};
        AudioTags titleOnly;
        titleOnly.title = QStringLiteral("T");
        QTest::newRow("title only") << titleOnly << QStringList{QStringLiteral("SongTitle")};
        AudioTags albumArtistOnly;
        albumArtistOnly.albumArtist = QStringLiteral("Band");
        // An empty album title keeps the album artist from being read as the album.
        QTest::newRow("album artist without album")
            << albumArtistOnly
            << QStringList{QStringLiteral("WM/AlbumTitle"), QStringLiteral("WM/AlbumArtist")};
        AudioTags tooLargePicture;
        tooLargePicture.genre = QStringLiteral("Pop");
        // The image alone fills the limit, and the value adds 27 bytes to it: 1 for the type, 4
        // for the length, 20 for "image/png" with its terminator and 2 for the empty description.
        // The picture is then left out while the genre is still written.
        tooLargePicture.picture = Picture(kLargestAsfAttribute);
        QTest::newRow("a picture too large for its WORD length")
            << tooLargePicture << QStringList{QStringLiteral("WM/Genre")};
    }
    void absentTagsAreNotWritten() {
        QFETCH(AudioTags, tags);
        QFETCH(QStringList, names);
        Read(Retagged(tags));

        QVERIFY(IsAcceptedAudio(meta_));
        const QStringList tagNames = {
            QStringLiteral("SongTitle"),      QStringLiteral("Author"),
            QStringLiteral("Copyright"),      QStringLiteral("WM/AlbumTitle"),
            QStringLiteral("WM/AlbumArtist"), QStringLiteral("WM/Genre"),
            QStringLiteral("WM/Year"),        QStringLiteral("WM/TrackNumber"),
            QStringLiteral("WM/Picture")};
        QStringList found;
        for (const QString& name : PropertyNames(meta_)) {
            // Properties that are not tags, such as FileSize, are passed over. Any name starting
            // with "WM" is kept even if it is not in the list, so that a leftover descriptor makes
            // the comparison fail.
            if (tagNames.contains(name) || name.startsWith(QStringLiteral("WM"))) {
                found << name;
            }
        }
        QCOMPARE(found, names);
    }

    // The empty album title written beside the album artist has to read as "no album", so the
    // default name is used and not "Band".
    void albumArtistWithoutAlbumGivesTheDefaultAlbum() {
        AudioTags tags;
        tags.albumArtist = QStringLiteral("Band");
        Read(Retagged(tags));
        QCOMPARE(Values().album, QStringLiteral("Def Album"));
    }

    void longTextIsCutToFit() {
        AudioTags tags;
        // Characters take two bytes each, plus two for the terminator. A signed word holds up to
        // 32767, so 16382 characters fit with 32766 bytes, and one more would need 32768. An
        // unsigned word holds up to 65535, so 32766 characters fit with 65534 bytes.
        tags.title = QString(40000, u'a');
        tags.genre = QString(40000, u'g');
        Read(Retagged(tags));

        // Description lengths are read as signed words, descriptor lengths as unsigned ones.
        QCOMPARE(Property(meta_, QStringLiteral("SongTitle")).size(), 16382);
        QCOMPARE(Property(meta_, QStringLiteral("WM/Genre")).size(), 32766);
    }

    void headerThatCannotBeWalkedGivesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray file = TypicalWmaFile();
        // These 160 bytes are more than the 30 of the header's fixed part, so it is the wrong GUID
        // that gets them refused and not their length.
        QTest::newRow("not ASF") << QByteArray("RIFF....WAVEfmt ").repeated(10);
        QTest::newRow("cut inside the header") << file.first(200);
        QByteArray oversized = file;
        // The first object starts after the header's 30 fixed bytes, and its size follows its
        // 16-byte GUID. The size written here reaches far beyond the header's end.
        qToLittleEndian<quint64>(1000000, oversized.data() + 30 + 16);
        QTest::newRow("an object larger than the header") << oversized;
        QTest::newRow("no File Properties Object")
            << AsfFileBuilder().Add(AudioStreamObject(1)).Build();
    }
    void headerThatCannotBeWalkedGivesNothing() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!WithAsfTags(bytes, FullTags()));
    }

    void pictureValueRoundTrips_data() {
        QTest::addColumn<CoverPicture>("picture");
        QTest::newRow("no description") << Picture(10);
        QTest::newRow("description beyond ASCII") << Picture(3, QStringLiteral("Vorderseite ä"));
        CoverPicture empty = Picture(0);
        // A type other than the default shows that the type itself is stored.
        empty.type = 4;
        QTest::newRow("no image bytes, back cover") << empty;
    }
    void pictureValueRoundTrips() {
        QFETCH(CoverPicture, picture);
        const QByteArray value = EncodeWmPicture(picture);
        // The value holds a type byte, a 4-byte image length, two UTF-16 texts with terminators
        // and the image. For the first row that is 1 + 4 + 20 + 2 + 10 = 37 bytes.
        QCOMPARE(value.size(), 1 + 4 + (picture.mimeType.size() + 1) * 2 +
                                   (picture.description.size() + 1) * 2 + picture.data.size());
        const std::optional<CoverPicture> decoded = DecodeWmPicture(value);
        QVERIFY(decoded);
        QCOMPARE(decoded->type, picture.type);
        QCOMPARE(decoded->mimeType, picture.mimeType);
        QCOMPARE(decoded->description, picture.description);
        QCOMPARE(decoded->data, picture.data);
    }

    void malformedPictureValueGivesNothing_data() {
        QTest::addColumn<QByteArray>("value");
        const QByteArray whole = EncodeWmPicture(Picture(20, QStringLiteral("d")));
        // Three bytes hold the type and only half of the 4-byte length.
        QTest::newRow("cut before the length") << whole.first(3);
        // Type and length take 5 bytes and the nine letters of "image/png" take 18, so the cut
        // falls right before the terminator.
        QTest::newRow("MIME type without terminator") << whole.first(5 + 2 * 9);
        QTest::newRow("image shorter than its length") << whole.chopped(1);
    }
    void malformedPictureValueGivesNothing() {
        QFETCH(QByteArray, value);
        QVERIFY(!DecodeWmPicture(value));
    }

    void fileWithoutPictureGivesNone() {
        const QString path = dir_.filePath(QStringLiteral("plain.wma"));
        WriteFile(path, TypicalWmaFile());
        QVERIFY(!ReadWmPicture(path));
        // A missing file gives the same empty result as a file without a picture.
        QVERIFY(!ReadWmPicture(dir_.filePath(QStringLiteral("missing.wma"))));
    }
};

QTEST_GUILESS_MAIN(AsfHeaderTagsTest)
#include "asf_header_tags_test.moc"
