/*
 * Runs HasConvertibleAudioExtension over a table of paths, each paired with the expected answer,
 * in a single comparison per row.
 */
#include "convert/convertible_audio.h"

#include <QTest>

using namespace orvane;

class ConvertibleAudioTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void extensionDecides_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("convertible");
        for (const char* name : {"a.mp3", "a.m4a", "a.aac", "a.flac", "a.ogg", "a.oga", "a.opus",
                                 "a.wav", "/music/Dir.wma/SONG.MP3", "x.Flac"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        }
        // Only the last extension counts, and it must match whole: "a.mp3.txt", "a.wave" and a
        // trailing space all fail, as does "mp3" with no dot.
        for (const char* name : {"a.wma", "a.mp3.txt", "a.mp4", "mp3", "a.wave", "a.mp3 ", ""}) {
            QTest::newRow(name) << QString::fromLatin1(name) << false;
        }
    }
    void extensionDecides() {
        QFETCH(QString, path);
        QFETCH(bool, convertible);
        QCOMPARE(HasConvertibleAudioExtension(path), convertible);
    }
};

QTEST_GUILESS_MAIN(ConvertibleAudioTest)
#include "convertible_audio_test.moc"
