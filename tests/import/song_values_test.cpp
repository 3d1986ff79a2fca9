/*
 * Checks what the import reads from a WMA file's header: the texts and numbers of a song, and
 * whether its audio is accepted. Each test builds the bytes of a file, writes them to a temporary
 * folder and has ASFMeta parse them. ReadSongValues or IsAcceptedAudio then works from that parsed
 * header. Random numbers and default names are fixed, so fallbacks give exact results.
 */
#include "import/song_values.h"

#include <QTemporaryDir>
#include <QTest>

#include "asf/accepted_audio.h"
#include "asf/asf_meta.h"
#include "fake_clock.h"
#include "platform/error.h"
#include "samples.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

// Lets the struct be a column of test data. The macro has to stand at global scope, hence the full
// name.
Q_DECLARE_METATYPE(orvane::samples::AsfContentDescription)

namespace {

using Descriptors = QList<AsfDescriptor>;

// A one-stream WMA 2 file with the given content description and descriptors, whose
// computed duration is `packets` × (3200 − 19) bytes at 128 kbit/s.
QByteArray WmaFile(const AsfContentDescription& description, const Descriptors& descriptors,
                   AsfFileProperties properties = {}) {
    // Zero packets means "not set" here and becomes 10, about 1.99 seconds of audio. A test
    // therefore cannot ask for a file with no packets through this helper.
    properties.dataPacketsCount = properties.dataPacketsCount ? properties.dataPacketsCount : 10;
    AsfFileBuilder builder;
    builder.Add(FilePropertiesObject(properties)).Add(AudioStreamObject(1));
    builder.Add(ContentDescriptionObject(description));
    // Without descriptors the whole object is left out, so those rows also cover a header that
    // lacks it.
    if (!descriptors.isEmpty()) {
        builder.Add(ExtendedContentDescriptionObject(descriptors));
    }
    return builder.Build();
}

}  // namespace

class SongValuesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // One object parses file after file, so a value left over from the previous row would show up
    // as a wrong result in the next.
    ASFMeta meta_;
    // An empty title becomes 5000000 with this value, which fits 0.5 × 10,000,000.
    FakeRandom random_{{0.5f}};
    DefaultNames defaults_ = DefaultNames::FromTexts(
        QStringLiteral("Def Artist"), QStringLiteral("Def Album"), QStringLiteral("Def Genre"));

    // The file must be written before meta_ parses it, and parsed before the values are read. The
    // path is also handed to ReadSongValues because the title can come from the file name.
    SongValues Read(const QByteArray& file, const QString& name = QStringLiteral("My Song.wma")) {
        const QString path = dir_.filePath(name);
        WriteFile(path, file);
        meta_.ASF(path);
        return ReadSongValues(meta_, path, defaults_, random_);
    }

private Q_SLOTS:
    // One text value per row: the header's content, the value's name, and what it becomes.
    void textValues_data() {
        QTest::addColumn<AsfContentDescription>("description");
        QTest::addColumn<Descriptors>("descriptors");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        // A field left unset is not the same as one set to an empty text; several rows depend on
        // the difference.
        const AsfContentDescription none;
        AsfContentDescription titled;
        titled.title = QStringLiteral("Real Title");
        AsfContentDescription emptyTitle;
        emptyTitle.title = QString();
        AsfContentDescription authored;
        authored.author = QStringLiteral("Nova");
        authored.copyright = QString();

        QTest::newRow("title from header") << titled << Descriptors{} << "title"
                                           << "Real Title";
        QTest::newRow("no title: file name") << none << Descriptors{} << "title"
                                             << "My Song";
        // An empty title does not fall back to the file name as a missing one does.
        QTest::newRow("empty title: seven random digits") << emptyTitle << Descriptors{} << "title"
                                                          << "5000000";
        QTest::newRow("author") << authored << Descriptors{} << "artist"
                                << "Nova";
        QTest::newRow("no author: artist descriptor")
            << none << Descriptors{AsfDescriptor::Text("WM/AlbumArtist", "Band")} << "artist"
            << "Band";
        QTest::newRow("no artist at all") << none << Descriptors{} << "artist"
                                          << "Def Artist";
        // For the artist, empty and missing end alike, in the default name.
        QTest::newRow("empty author")
            << AsfContentDescription{std::nullopt, QString()} << Descriptors{} << "artist"
            << "Def Artist";
        QTest::newRow("no copyright") << none << Descriptors{} << "copyright"
                                      << "Unknown";
        QTest::newRow("empty copyright stays empty") << authored << Descriptors{} << "copyright"
                                                     << "";
        // Only the leading number of the date is kept.
        QTest::newRow("year date")
            << none << Descriptors{AsfDescriptor::Text("WM/Year", "2005-06-01")} << "releaseDate"
            << "2005";
        QTest::newRow("no year") << none << Descriptors{} << "releaseDate"
                                 << "Unknown";
        // A year that is present but empty reads as the number 0, whereas a missing one is
        // Unknown.
        QTest::newRow("empty year")
            << none << Descriptors{AsfDescriptor::Text("WM/Year", "")} << "releaseDate"
            << "0";
        // The value may be stored as a number instead of text, and a longer name containing Year
        // is matched too.
        QTest::newRow("year as a number")
            << none << Descriptors{AsfDescriptor::Dword("WM/OriginalReleaseYear", 1999)}
            << "releaseDate"
            << "1999";
        QTest::newRow("empty genre")
            << none << Descriptors{AsfDescriptor::Text("WM/Genre", "")} << "genre"
            << "Def Genre";
        QTest::newRow("genre") << none << Descriptors{AsfDescriptor::Text("WM/Genre", "Jazz")}
                               << "genre"
                               << "Jazz";
        // The first descriptor whose name matches wins. WM/AlbumArtist contains Album and stands
        // before WM/AlbumTitle, so the album is Band, not Blue. Swapping the two would change the
        // answer.
        QTest::newRow("album artist met before album title")
            << none
            << Descriptors{AsfDescriptor::Text("WM/AlbumArtist", "Band"),
                           AsfDescriptor::Text("WM/AlbumTitle", "Blue")}
            << "album"
            << "Band";
        QTest::newRow("no album") << none << Descriptors{} << "album"
                                  << "Def Album";
        // Names are matched with letter case ignored as Qt ignores it, Unicode's simple
        // case folding included: the long s is an s.
        QTest::newRow("name in capitals")
            << none << Descriptors{AsfDescriptor::Text("WM/GENRE", "Jazz")} << "genre"
            << "Jazz";
        QTest::newRow("long s in a name")
            << none << Descriptors{AsfDescriptor::Text(u"WM/Arti\u017Ft"_qs, "Band")} << "artist"
            << "Band";
        // Alb is only the start of the word looked for, so it does not match and the default is
        // used.
        QTest::newRow("a name too short for the template")
            << none << Descriptors{AsfDescriptor::Text("Alb", "X")} << "album"
            << "Def Album";
        // Genre is found although the name has no WM/ in front and starts with a character made of
        // two UTF-16 units.
        QTest::newRow("a surrogate pair in a name")
            << none << Descriptors{AsfDescriptor::Text(u"\U0001F600Genre"_qs, "Pop")} << "genre"
            << "Pop";

        // Lone surrogates would become different bytes in the record and in the card's
        // folder names: each becomes U+FFFD; whole pairs stay.
        const QChar high(0xD83D);
        const QChar low(0xDE00);
        const QChar fffd = QChar::ReplacementCharacter;
        AsfContentDescription lone;
        // The high half is followed by x, not by a low half, so it stands alone and only it is
        // replaced.
        lone.title = QStringLiteral("T") + high + u'x';
        lone.author = QStringLiteral("A") + low;
        // Four units: the first two form a pair and stay. The third is a low half with nothing
        // before it to join, and the last a high half with nothing after it, so each becomes
        // U+FFFD.
        lone.copyright = QString(high) + low + low + high;
        QTest::newRow("lone high surrogate in the title")
            << lone << Descriptors{} << "title" << QStringLiteral("T") + fffd + u'x';
        QTest::newRow("lone low surrogate in the author")
            << lone << Descriptors{} << "artist" << QStringLiteral("A") + fffd;
        QTest::newRow("a pair stays, halves out of order go")
            << lone << Descriptors{} << "copyright" << QString(high) + low + fffd + fffd;
        // The replaced text is not empty, so the default album is not used.
        QTest::newRow("lone surrogate in the album")
            << none << Descriptors{AsfDescriptor::Text("WM/AlbumTitle", QString(high))} << "album"
            << QString(fffd);
        QTest::newRow("lone surrogate in the genre")
            << none << Descriptors{AsfDescriptor::Text("WM/Genre", u'G' + QString(low))} << "genre"
            << u'G' + QString(fffd);
    }
    void textValues() {
        QFETCH(AsfContentDescription, description);
        QFETCH(Descriptors, descriptors);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        const SongValues song = Read(WmaFile(description, descriptors));
        // A new row must name one of these six fields. For an unknown key value() returns an empty
        // string, which would pass unnoticed where an empty text is expected.
        const QHash<QString, QString> fields{
            {"title", song.title},         {"artist", song.artist},
            {"album", song.album},         {"genre", song.genre},
            {"copyright", song.copyright}, {"releaseDate", song.releaseDate}};
        QCOMPARE(fields.value(field), expected);
    }

    void numbersFromTheHeader() {
        AsfFileProperties properties;
        properties.fileSize = 1000000;
        // 23,456,789 packets of (119 − 19) bytes at 80,000,000 bit/s: 234,567 ms, truncated.
        properties.dataPacketsCount = 23456789;
        properties.maximumDataPacketSize = 119;
        properties.maximumBitrate = 80000000;
        // The product is 18,765,431,200 bits, more than 32 bits can hold, so the duration needs
        // wider arithmetic on the way even though the result is small.
        const SongValues song =
            Read(WmaFile({}, {AsfDescriptor::Text("WM/TrackNumber", "3/12")}, properties));
        QCOMPARE(song.durationMs, 234567);
        // Of "3/12" only the number before the slash is kept.
        QCOMPARE(song.trackNo, 3);
        QCOMPARE(song.sampleRate, 44100);
        // The song's bit rate comes from the audio stream, not from the maximum of 80,000,000 that
        // the duration is computed with.
        QCOMPARE(song.bitRate, 128000);
        // The size is the one stated in the header; the file built here is not a million bytes
        // long.
        QCOMPARE(song.objectSize, 1000000);
    }

    // With no dot in the name there is nothing to cut off, so the whole name is the title.
    void titleOfANameWithoutExtension() {
        QCOMPARE(Read(WmaFile({}, {}), QStringLiteral("README")).title, QStringLiteral("README"));
    }

    void sizeBeyond32BitsIsRefused() {
        AsfFileProperties properties;
        // 2,147,483,648 is one more than a signed 32-bit number can hold. Only the header claims
        // this size, so no large file is written. The cast comes before the shift because shifting
        // a plain int this far would not give the positive value.
        properties.fileSize = quint64(1) << 31;
        QVERIFY_THROWS_EXCEPTION(RangeError, Read(WmaFile({}, {}, properties)));
    }

    // Only a file with exactly one stream, of the accepted audio format, passes. A second stream
    // of either kind, or a lone video stream, is enough to refuse it.
    void acceptance_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("accepted");
        const QByteArray properties = FilePropertiesObject({});
        AsfWaveFormat professional;
        // The other fields keep their defaults, so the refusal rests on the format tag.
        professional.formatTag = 354;
        QTest::newRow("one wma 2 stream") << WmaFile({}, {}) << true;
        QTest::newRow("two audio streams") << AsfFileBuilder()
                                                  .Add(properties)
                                                  .Add(AudioStreamObject(1))
                                                  .Add(AudioStreamObject(2))
                                                  .Build()
                                           << false;
        QTest::newRow("audio and video")
            << AsfFileBuilder()
                   .Add(properties)
                   .Add(AudioStreamObject(1))
                   .Add(StreamPropertiesObject(AsfGuid(AsfGuidRow::VideoMedia), 2))
                   .Build()
            << false;
        QTest::newRow("video only")
            << AsfFileBuilder()
                   .Add(properties)
                   .Add(StreamPropertiesObject(AsfGuid(AsfGuidRow::VideoMedia), 1))
                   .Build()
            << false;
        QTest::newRow("wma professional")
            << AsfFileBuilder().Add(properties).Add(AudioStreamObject(1, professional)).Build()
            << false;
        // Parsing bytes that are no ASF file must not throw; the file is then simply not accepted.
        QTest::newRow("not asf") << QByteArray(4096, 'x') << false;
    }
    // Acceptance is judged from the parsed header alone, without reading the song's values first.
    void acceptance() {
        QFETCH(QByteArray, file);
        QFETCH(bool, accepted);
        const QString path = dir_.filePath(QStringLiteral("accept.wma"));
        WriteFile(path, file);
        meta_.ASF(path);
        QCOMPARE(IsAcceptedAudio(meta_), accepted);
    }
};

QTEST_GUILESS_MAIN(SongValuesTest)
#include "song_values_test.moc"
