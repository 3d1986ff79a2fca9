/*
 * Builds small ASF files in memory, parses each with ASFMeta and checks that WhyNotAcceptedAudio
 * and IsAcceptedAudio agree on it. Qt Test runs the _data method first and then the test once for
 * each row. The rows vary the format tag, the number of streams and their type, and one has no ASF
 * header.
 */
#include "asf/accepted_audio.h"

#include <QTest>

#include "asf/asf_meta.h"
#include "samples.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// The rest of the format keeps its defaults, so the tag alone decides the result.
QByteArray WithFormat(quint16 formatTag) {
    AsfWaveFormat format;
    format.formatTag = formatTag;
    return AsfFileBuilder().Add(FilePropertiesObject({})).Add(AudioStreamObject(1, format)).Build();
}

}  // namespace

// What the phone plays, and why a file is not that, as an import's report says it.
class AcceptedAudioTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void whyAFileIsNotOneThePhonePlays_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("why");  // empty: accepted
        QTest::newRow("WMA 9 (Windows Media Audio 2)") << TypicalWmaFile() << "";
        QTest::newRow("WMA 1") << WithFormat(0x160) << "it is in Windows Media Audio 1";
        QTest::newRow("WMA 9 Professional")
            << WithFormat(0x162) << "it is in Windows Media Audio 9 Professional";
        QTest::newRow("WMA 9 Lossless")
            << WithFormat(0x163) << "it is in Windows Media Audio 9 Lossless";
        QTest::newRow("WMA 9 Voice") << WithFormat(0x0A) << "it is in Windows Media Audio 9 Voice";
        // A format without a name of its own is reported by its tag, padded to four hex digits:
        // 0x55 becomes 0x0055.
        QTest::newRow("MP3 in ASF") << WithFormat(0x55) << "it is in audio format 0x0055";
        QTest::newRow("a picture's stream beside the audio")
            << AsfFileBuilder()
                   .Add(FilePropertiesObject({}))
                   .Add(AudioStreamObject(1))
                   .Add(StreamPropertiesObject(AsfGuid(AsfGuidRow::JfifMedia), 2))
                   .Build()
            << "it has 2 streams; the phone plays files with one audio stream";
        // One stream satisfies the count, so this row reaches the check of the stream's type.
        QTest::newRow("video alone")
            << AsfFileBuilder()
                   .Add(FilePropertiesObject({}))
                   .Add(StreamPropertiesObject(AsfGuid(AsfGuidRow::VideoMedia), 1))
                   .Build()
            << "its one stream is not audio";
        QTest::newRow("no stream")
            << AsfFileBuilder().Add(FilePropertiesObject({})).Build()
            << "it has 0 streams; the phone plays files with one audio stream";
        QTest::newRow("no ASF at all")
            << QByteArray("ID3 and then some MP3 frames") << "it has no Windows Media header";
    }
    void whyAFileIsNotOneThePhonePlays() {
        QFETCH(QByteArray, file);
        QFETCH(QString, why);
        ASFMeta meta;
        meta.ASFFromBytes(file);
        // No reason becomes an empty string here, to match the empty text of an accepted row.
        QCOMPARE(WhyNotAcceptedAudio(meta).value_or(QString()), why);
        QCOMPARE(IsAcceptedAudio(meta), why.isEmpty());
    }
};

QTEST_GUILESS_MAIN(AcceptedAudioTest)
#include "accepted_audio_test.moc"
