/*
 * Converts generated audio files to WMA with ConvertToWma and checks the result from several
 * sides: the ASF properties and song values read back, the stored picture, and the sound as Play()
 * decodes it. A source starts as an AudioFileSpec from Spec() and is written by Write(); tests
 * that need only the finished file go through Converted(). The others call ConvertToWma
 * themselves, to look at its status or at the files a failed or cancelled run must not leave. The
 * tests share one temporary directory and a file counter, so their files do not collide.
 */
#include "convert/wma_conversion.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <thread>

#include "asf/accepted_audio.h"
#include "asf/asf_meta.h"
#include "audio_files.h"
#include "convert/jpeg_frame.h"
#include "convert/wm_picture.h"
#include "fake_clock.h"
#include "import/song_values.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

// Lets the test tables hold an AudioFileSpec column, since Qt Test stores cells by meta-type. The
// macro has to stay outside any namespace.
Q_DECLARE_METATYPE(orvane::test::AudioFileSpec)

namespace {

using Tags = QList<std::pair<QByteArray, QByteArray>>;

// The title ends in the UTF-8 bytes of "ü", so text beyond ASCII is covered. Date and track hold
// more than the year 2009 and the number 3 expected back.
const Tags kAllTags = {{"title", "Tone Title \xc3\xbc"},
                       {"artist", "Tone Artist"},
                       {"album", "Tone Album"},
                       {"album_artist", "Tone Band"},
                       {"genre", "Ambient"},
                       {"date", "2009-05-01"},
                       {"track", "3/12"}};

// Fields not set here, such as seconds, amplitude and square, keep the defaults of AudioFileSpec;
// a test that needs other values sets them on the result.
AudioFileSpec Spec(const char* encoder, const char* muxer, int channels, int sampleRate,
                   const Tags& tags = kAllTags, const QByteArray& cover = {}) {
    AudioFileSpec spec;
    spec.encoder = encoder;
    spec.muxer = muxer;
    spec.channels = channels;
    spec.sampleRate = sampleRate;
    spec.tags = tags;
    spec.cover = cover;
    return spec;
}

QString Property(const ASFMeta& meta, const QString& name) {
    QStringList prms;
    return meta.RetvParamsByName(name, prms) > 0 ? prms[1] : QString();
}

// A progressive JPEG, which FFmpeg's own encoder cannot make.
QByteArray MakeProgressiveJpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    // An empty result means the write failed, for instance because Qt has no JPEG plugin; the
    // cover test checks for that before it converts.
    return writer.write(image) ? bytes : QByteArray();
}

}  // namespace

class WmaConversionTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // Stays false: the flag for each conversion that is meant to run to its end.
    const std::atomic<bool> noCancel_{false};
    int files_ = 0;

    // Only makes up a name and creates nothing. The counter never goes back, so the path is new
    // each time, which a target needs: ConvertToWma is expected to fail when the file is there
    // already.
    QString NewPath(const QString& extension) {
        return dir_.filePath(QStringLiteral("file%1").arg(++files_) + extension);
    }
    // The new source's path; empty (with the reason logged) when it could not be made. With
    // `samples`, the samples a channel it holds.
    QString Write(const AudioFileSpec& spec, const QString& extension, qint64* samples = nullptr) {
        const QString path = NewPath(extension);
        // WriteAudioFile reports failure by throwing. QVERIFY cannot stand in a function that
        // returns a value, so the caller gets an empty path and makes the check itself.
        try {
            const qint64 written = WriteAudioFile(path, spec);
            if (samples != nullptr) {
                *samples = written;
            }
        } catch (const std::exception& error) {
            qWarning("Could not make %s: %s", qPrintable(path), error.what());
            return {};
        }
        return path;
    }
    // `spec` written as a file with `extension` and converted with `options`: the converted
    // file's path; empty, with the reason logged, when either failed.
    QString Converted(const AudioFileSpec& spec, const QString& extension,
                      const ConversionOptions& options = {}, qint64* samples = nullptr,
                      ConvertedAudio* converted = nullptr) {
        const QString source = Write(spec, extension, samples);
        if (source.isEmpty()) {
            return {};
        }
        const QString target = NewPath(QStringLiteral(".wma"));
        const ConvertStatus status =
            ConvertToWma(LocalFileSystem(), source, target, options, noCancel_, converted);
        if (!status.ok()) {
            qWarning("%s", qPrintable(status.message()));
            return {};
        }
        return target;
    }
    // A missing or unreadable file gives the same empty array as an empty one.
    // unwritableTargetIsReported relies on that for the target whose folder does not exist.
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void eachFormatBecomesAWmaFileThePhoneReads_data() {
        QTest::addColumn<AudioFileSpec>("spec");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("albumArtist");  // the format keeps one

        const QByteArray jpeg = MakeJpeg(48, 32);
        const QByteArray png = MakePng(32, 32);
        // For the WAV row, whose file keeps no album artist; the test then expects no
        // WM/AlbumArtist property in the converted file.
        const Tags noAlbumArtist = {{"title", "Tone Title \xc3\xbc"}, {"artist", "Tone Artist"},
                                    {"album", "Tone Album"},          {"genre", "Ambient"},
                                    {"date", "2009-05-01"},           {"track", "3/12"}};
        QTest::newRow("mp3, stereo, JPEG cover")
            << Spec("libmp3lame", "mp3", 2, 44100, kAllTags, jpeg) << ".mp3" << 2 << true;
        QTest::newRow("mp3, mono 22 kHz stays mono")
            << Spec("libmp3lame", "mp3", 1, 22050) << ".mp3" << 1 << true;
        QTest::newRow("flac, 48 kHz, PNG cover")
            << Spec("flac", "flac", 2, 48000, kAllTags, png) << ".flac" << 2 << true;
        // Six source channels must end as two, while a mono source stays at one and is not spread
        // over two.
        QTest::newRow("flac, 5.1 mixed down to stereo")
            << Spec("flac", "flac", 6, 44100) << ".flac" << 2 << true;
        QTest::newRow("ogg vorbis, cover in a comment")
            << Spec("libvorbis", "ogg", 2, 44100, kAllTags, jpeg) << ".ogg" << 2 << true;
        QTest::newRow("opus, mono 48 kHz")
            << Spec("libopus", "ogg", 1, 48000) << ".opus" << 1 << true;
        QTest::newRow("m4a aac, JPEG cover")
            << Spec("aac", "ipod", 2, 44100, kAllTags, jpeg) << ".m4a" << 2 << true;
        QTest::newRow("wav, mono 16-bit")
            << Spec("pcm_s16le", "wav", 1, 44100, noAlbumArtist) << ".wav" << 1 << false;
    }
    void eachFormatBecomesAWmaFileThePhoneReads() {
        QFETCH(AudioFileSpec, spec);
        QFETCH(QString, extension);
        QFETCH(int, channels);
        QFETCH(bool, albumArtist);
        // Which encoders exist depends on how the FFmpeg in use was built, so a missing one skips
        // the row and does not fail it.
        if (!HasEncoder(spec.encoder)) {
            QSKIP(qPrintable(
                QStringLiteral("FFmpeg here has no %1 encoder").arg(QLatin1String(spec.encoder))));
        }
        const QString source = Write(spec, extension);
        QVERIFY(!source.isEmpty());
        const QString target = NewPath(QStringLiteral(".wma"));

        const ConvertStatus status = ConvertToWma(LocalFileSystem(), source, target, {}, noCancel_);
        QVERIFY2(status.ok(), qPrintable(status.message()));

        ASFMeta meta;
        // Parses the file into meta. The property and song checks below read from there, so this
        // has to come first.
        meta.ASF(target);
        QVERIFY(IsAcceptedAudio(meta));
        QCOMPARE(Property(meta, QStringLiteral("Channels_1")), QString::number(channels));
        FakeRandom random({0.5f});
        // The default names differ from all the tags, so a default that stands in for a lost tag
        // cannot pass as the converted one.
        const SongValues song = ReadSongValues(
            meta, target,
            DefaultNames::FromTexts(QStringLiteral("Def Artist"), QStringLiteral("Def Album"),
                                    QStringLiteral("Def Genre")),
            random);
        QCOMPARE(song.title, QStringLiteral("Tone Title ü"));
        QCOMPARE(song.artist, QStringLiteral("Tone Artist"));
        QCOMPARE(song.album, QStringLiteral("Tone Album"));
        QCOMPARE(song.genre, QStringLiteral("Ambient"));
        QCOMPARE(song.releaseDate, QStringLiteral("2009"));
        QCOMPARE(song.trackNo, 3);
        // Holds for all rows: sources at 22050 and 48000 Hz are resampled to 44100.
        QCOMPARE(song.sampleRate, 44100);
        // A mono file takes half a stereo file's bit rate.
        const int bitRate = 128000 * channels / 2;
        QVERIFY2(qAbs(song.bitRate - bitRate) < bitRate / 100,
                 qPrintable(QString::number(song.bitRate)));
        // A loose check on the sources' 1.5 seconds; storedLengthIsTheSourcesOwn holds the length
        // to one millisecond.
        QVERIFY2(qAbs(song.durationMs - 1500) < 400, qPrintable(QString::number(song.durationMs)));
        QCOMPARE(Property(meta, QStringLiteral("WM/AlbumArtist")),
                 albumArtist ? QStringLiteral("Tone Band") : QString());

        const std::optional<CoverPicture> picture = ReadWmPicture(target);
        // Works in both directions: a source without a cover must not gain a picture.
        QCOMPARE(picture.has_value(), !spec.cover.isEmpty());
        if (picture) {
            QCOMPARE(picture->type, quint8{3});
            // The PNG cover becomes a JPEG; a small baseline JPEG stays as it is.
            QCOMPARE(picture->mimeType, QStringLiteral("image/jpeg"));
            QCOMPARE(picture->data == spec.cover, !spec.cover.startsWith("\x89PNG"));
        }

        // Decodes the converted file, so the checks below cover the sound itself and not only what
        // the headers declare.
        const Playback playback = Play(target);
        QCOMPARE(playback.streams, 1);
        QCOMPARE(playback.codec, AV_CODEC_ID_WMAV2);
        QCOMPARE(playback.sampleRate, 44100);
        QCOMPARE(playback.channels, channels);
        QCOMPARE(playback.decodeErrors, 0);
        // 1.5 s at 44100 Hz is 66150 samples, and less than 4410 either way is allowed. The count
        // is per channel, as mono and stereo rows share the same target.
        QVERIFY2(qAbs(playback.samples - 1.5 * 44100) < 0.1 * 44100,
                 qPrintable(QString::number(playback.samples)));
    }

    void yearAndTrackAreReadFromTheirUsualForms_data() {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QByteArray>("track");
        QTest::addColumn<QString>("releaseDate");
        QTest::addColumn<int>("trackNo");
        QTest::newRow("year and number") << QByteArray("1987") << QByteArray("12") << "1987" << 12;
        // The track's leading zero and its total must both go: "04/10" becomes 4.
        QTest::newRow("ISO date, track of total")
            << QByteArray("2001-02-03T04:05:06") << QByteArray("04/10") << "2001" << 4;
        // The year stands at the end here, so taking the first digits would give 03 and not 1975.
        // The track number has blanks on both sides.
        QTest::newRow("day first") << QByteArray("03.02.1975") << QByteArray(" 7 ") << "1975" << 7;
        // Nothing is written for them: the reader's own "Unknown" and 0 stand.
        QTest::newRow("no year, no track number")
            << QByteArray("unknown") << QByteArray("none") << "Unknown" << 0;
    }
    void yearAndTrackAreReadFromTheirUsualForms() {
        QFETCH(QByteArray, date);
        QFETCH(QByteArray, track);
        QFETCH(QString, releaseDate);
        QFETCH(int, trackNo);
        // FLAC tags are free text, so values that are neither a year nor a number can be stored
        // too. Its encoder is FFmpeg's own, which is why no HasEncoder check stands here.
        const QString source =
            Write(Spec("flac", "flac", 1, 44100, {{"date", date}, {"track", track}}), ".flac");
        QVERIFY(!source.isEmpty());
        const QString target = NewPath(QStringLiteral(".wma"));

        const ConvertStatus status = ConvertToWma(LocalFileSystem(), source, target, {}, noCancel_);
        QVERIFY2(status.ok(), qPrintable(status.message()));

        ASFMeta meta;
        meta.ASF(target);
        FakeRandom random({0.5f});
        const SongValues song = ReadSongValues(meta, target, DefaultNames{}, random);
        QCOMPARE(song.releaseDate, releaseDate);
        QCOMPARE(song.trackNo, trackNo);
    }

    void largeCoverBecomesAJpegThatFits() {
        if (!HasEncoder("libmp3lame")) {
            QSKIP("FFmpeg here has no libmp3lame encoder");
        }
        const QByteArray noise = MakePng(400, 300, true);
        // Guards the premise: noise hardly compresses, so the PNG is over 65535 bytes. A smaller
        // cover would fit anyway and the test would show nothing about the limit.
        QVERIFY(noise.size() > 0xFFFF);
        const QString target =
            Converted(Spec("libmp3lame", "mp3", 2, 44100, kAllTags, noise), ".mp3");
        QVERIFY(!target.isEmpty());

        const std::optional<CoverPicture> picture = ReadWmPicture(target);
        QVERIFY(picture);
        QCOMPARE(picture->mimeType, QStringLiteral("image/jpeg"));
        // The limit applies to the whole encoded picture, not just to its JPEG data: an ASF
        // extended content descriptor states the length of its value in 16 bits.
        QVERIFY(EncodeWmPicture(*picture).size() <= 0xFFFF);
        QVERIFY(picture->data.startsWith("\xff\xd8"));
    }

    void coversBecomeBaselineJpegsOfAtMost500Pixels_data() {
        QTest::addColumn<QByteArray>("cover");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("kept");  // as it is, byte for byte

        QTest::newRow("small baseline JPEG") << MakeJpeg(48, 32) << 48 << 32 << true;
        // The edge of the range: a side of exactly 500 still counts as small enough, so the bytes
        // stay untouched.
        QTest::newRow("baseline JPEG of 500 x 500") << MakeJpeg(500, 500) << 500 << 500 << true;
        QTest::newRow("small PNG") << MakePng(64, 40) << 64 << 40 << false;
        // The longer side shrinks to 500 and the other follows in proportion: 600 * 500 / 800 =
        // 375.
        QTest::newRow("wide JPEG") << MakeJpeg(800, 600) << 500 << 375 << false;
        // 300 * 500 / 900 is 166.67, and the expected width is cut to 166, not rounded to 167.
        QTest::newRow("tall PNG") << MakePng(300, 900) << 166 << 500 << false;
        // Small enough, yet encoded anew because it is not baseline; its size must stay the same.
        QTest::newRow("progressive JPEG") << MakeProgressiveJpeg(120, 80) << 120 << 80 << false;
    }
    void coversBecomeBaselineJpegsOfAtMost500Pixels() {
        QFETCH(QByteArray, cover);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, kept);
        // An empty cover would mean a source without a picture. Stopping here points at the image
        // that could not be made and not at the conversion.
        QVERIFY(!cover.isEmpty());
        const QString target =
            Converted(Spec("flac", "flac", 1, 44100, {{"title", "Covered"}}, cover), ".flac");
        QVERIFY(!target.isEmpty());

        const std::optional<CoverPicture> picture = ReadWmPicture(target);
        QVERIFY(picture);
        QCOMPARE(picture->mimeType, QStringLiteral("image/jpeg"));
        QCOMPARE(picture->data == cover, kept);
        // Reads the size from the stored JPEG's own frame header, so it is the picture data that
        // is measured.
        const std::optional<JpegFrame> frame = ReadJpegFrame(picture->data);
        QVERIFY(frame);
        QVERIFY(frame->baseline);
        QCOMPARE(frame->components, 3);
        QCOMPARE(frame->width, width);
        QCOMPARE(frame->height, height);
    }

    void storedLengthIsTheSourcesOwn_data() {
        QTest::addColumn<AudioFileSpec>("spec");
        QTest::addColumn<QString>("extension");
        QTest::newRow("mp3") << Spec("libmp3lame", "mp3", 2, 44100, {}) << ".mp3";
        QTest::newRow("mp3, mono 22 kHz") << Spec("libmp3lame", "mp3", 1, 22050, {}) << ".mp3";
        QTest::newRow("flac, 48 kHz") << Spec("flac", "flac", 2, 48000, {}) << ".flac";
        QTest::newRow("ogg vorbis") << Spec("libvorbis", "ogg", 2, 44100, {}) << ".ogg";
        QTest::newRow("opus, mono") << Spec("libopus", "ogg", 1, 48000, {}) << ".opus";
        QTest::newRow("m4a aac") << Spec("aac", "ipod", 2, 44100, {}) << ".m4a";
        QTest::newRow("wav, 8 kHz") << Spec("pcm_s16le", "wav", 1, 8000, {}) << ".wav";
    }
    void storedLengthIsTheSourcesOwn() {
        QFETCH(AudioFileSpec, spec);
        QFETCH(QString, extension);
        if (!HasEncoder(spec.encoder)) {
            QSKIP(qPrintable(
                QStringLiteral("FFmpeg here has no %1 encoder").arg(QLatin1String(spec.encoder))));
        }
        // At 44100 Hz this makes about 103414 samples, or 89.8 MP3 frames of 1152. The last frame
        // is therefore partly padding, which must not count towards the length.
        spec.seconds = 2.345;
        qint64 samples = 0;
        ConvertedAudio converted;
        QVERIFY(!Converted(spec, extension, {}, &samples, &converted).isEmpty());

        // Uses the count of samples written, at the source's own rate: 18760 samples at 8000 Hz
        // are 2345 ms. One MP3 frame too many at 44100 Hz would add 26 ms, far more than the 1 ms
        // allowed.
        const double trueMs = samples * 1000.0 / spec.sampleRate;
        QVERIFY2(std::abs(converted.DurationMs() - trueMs) <= 1,
                 qPrintable(QStringLiteral("%1 ms stored, %2 ms true")
                                .arg(converted.DurationMs())
                                .arg(trueMs)));
        QVERIFY(!converted.Damaged());
    }

    void loudSourceDoesNotClip_data() {
        QTest::addColumn<AudioFileSpec>("spec");
        QTest::addColumn<int>("kbps");
        AudioFileSpec stereo = Spec("pcm_s16le", "wav", 2, 44100, {});
        stereo.amplitude = 1;
        AudioFileSpec mono = Spec("pcm_s16le", "wav", 1, 44100, {});
        mono.amplitude = 1;
        // FLAC carries the ReplayGain tag. +2 dB is a factor of 1.26, which would push a
        // full-scale source well past the limit if it were applied in full.
        AudioFileSpec loudGain =
            Spec("flac", "flac", 2, 44100, {{"REPLAYGAIN_TRACK_GAIN", "+2 dB"}});
        loudGain.amplitude = 1;
        QTest::newRow("stereo at 0 dBFS, 128 kbit/s") << stereo << 128;
        QTest::newRow("stereo at 0 dBFS, 64 kbit/s") << stereo << 64;
        QTest::newRow("stereo at 0 dBFS, 192 kbit/s") << stereo << 192;
        QTest::newRow("mono at 0 dBFS, 64 kbit/s") << mono << 64;
        QTest::newRow("0 dBFS with a ReplayGain of +2 dB") << loudGain << 128;
        // A square wave is the harder case: a lossy codec drops some of the harmonics that keep
        // its top flat, so the decoded peaks overshoot the source.
        AudioFileSpec square = stereo;
        square.square = true;
        QTest::newRow("square wave at 0 dBFS, 64 kbit/s") << square << 64;
        QTest::newRow("square wave at 0 dBFS, 192 kbit/s") << square << 192;
    }
    void loudSourceDoesNotClip() {
        QFETCH(AudioFileSpec, spec);
        QFETCH(int, kbps);
        spec.seconds = 3;
        ConversionOptions options;
        options.bitrateKbps = kbps;
        const QString target =
            Converted(spec, spec.muxer == QByteArray("wav") ? ".wav" : ".flac", options);
        QVERIFY(!target.isEmpty());

        const Playback playback = Play(target);
        QCOMPARE(playback.atFullScale, 0);
        QVERIFY2(playback.peak < 0.99F, qPrintable(QString::number(playback.peak)));
        // No quieter than the headroom needs: 1.5 dB below full scale at most.
        QVERIFY2(playback.peak > 0.84F, qPrintable(QString::number(playback.peak)));
    }

    void replayGainSetsTheLoudness_data() {
        QTest::addColumn<QByteArray>("muxer");
        QTest::addColumn<QByteArray>("trackGain");  // none when empty
        QTest::addColumn<bool>("applied");          // the option
        QTest::addColumn<double>("peak");           // of the converted file, from a source at 0.4

        QTest::newRow("no ReplayGain") << QByteArray("flac") << QByteArray() << true << 0.4;
        // -6 dB is a factor of 10^(-6 / 20) = 0.501, so a peak of 0.4 becomes 0.2.
        QTest::newRow("-6 dB") << QByteArray("flac") << QByteArray("-6.00 dB") << true << 0.2;
        QTest::newRow("-6 dB in an MP3")
            << QByteArray("mp3") << QByteArray("-6.00 dB") << true << 0.2;
        QTest::newRow("-6 dB, turned off")
            << QByteArray("flac") << QByteArray("-6.00 dB") << false << 0.4;
        // 10^(3.5 / 20) is 1.496, and 0.4 times that is 0.598. The result stays below full scale,
        // so the gain applies in full.
        QTest::newRow("+3.5 dB") << QByteArray("flac") << QByteArray("+3.5 dB") << true << 0.6;
        // A gain that cannot be read as a number counts as none; the conversion still succeeds and
        // leaves the loudness alone.
        QTest::newRow("no number") << QByteArray("flac") << QByteArray("loud") << true << 0.4;
    }
    void replayGainSetsTheLoudness() {
        QFETCH(QByteArray, muxer);
        QFETCH(QByteArray, trackGain);
        QFETCH(bool, applied);
        QFETCH(double, peak);
        const bool mp3 = muxer == "mp3";
        if (mp3 && !HasEncoder("libmp3lame")) {
            QSKIP("FFmpeg here has no libmp3lame encoder");
        }
        Tags tags;
        // An empty cell means that the source has no such tag at all, not a tag with an empty
        // value.
        if (!trackGain.isEmpty()) {
            tags.append({"REPLAYGAIN_TRACK_GAIN", trackGain});
        }
        AudioFileSpec spec =
            Spec(mp3 ? "libmp3lame" : "flac", mp3 ? "mp3" : "flac", 2, 44100, tags);
        spec.seconds = 2;
        ConversionOptions options;
        options.replayGain = applied;
        const QString target = Converted(spec, mp3 ? ".mp3" : ".flac", options);
        QVERIFY(!target.isEmpty());

        const Playback playback = Play(target);
        // 8 % leaves room for the error of lossy coding, yet is much less than the distance
        // between the expected peaks of 0.2, 0.4 and 0.6.
        QVERIFY2(std::abs(playback.peak - peak) < peak * 0.08,
                 qPrintable(QString::number(playback.peak)));
    }

    void undecodableSourceIsReportedAndLeavesNoFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");  // a part of the message

        QByteArray noise(20000, '\0');
        // A fixed seed and unsigned 32-bit wraparound give the same bytes on every run. The top
        // byte is used because the low bits of such a generator repeat after a short period.
        quint32 seed = 7;
        for (char& byte : noise) {
            seed = seed * 1664525u + 1013904223u;
            byte = static_cast<char>(seed >> 24);
        }
        QTest::newRow("noise") << noise << "Could not read";
        QTest::newRow("empty") << QByteArray() << "Could not read";
        QTest::newRow("text") << QByteArray("not music at all\n").repeated(100) << "Could not read";
        // A PNG can be opened but has no audio stream, so it is turned down for a different reason
        // than the rows above.
        QTest::newRow("a picture") << MakePng(64, 64) << "holds no audio";
    }
    void undecodableSourceIsReportedAndLeavesNoFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        // Each row gets the extension .mp3, so it is the content that decides and not the name.
        const QString source = NewPath(QStringLiteral(".mp3"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Writes out what QFile still holds in its buffer; ConvertToWma is given only the path and
        // would otherwise find the file incomplete.
        file.close();
        const QString target = NewPath(QStringLiteral(".wma"));

        const ConvertStatus status = ConvertToWma(LocalFileSystem(), source, target, {}, noCancel_);

        QCOMPARE(status.code(), ConvertStatus::Code::Undecodable);
        QVERIFY2(status.message().contains(source), qPrintable(status.message()));
        QVERIFY2(status.message().contains(reason), qPrintable(status.message()));
        QVERIFY(!QFile::exists(target));
    }

    void damagedMp3IsReportedAndLeavesNoFile() {
        if (!HasEncoder("libmp3lame")) {
            QSKIP("FFmpeg here has no libmp3lame encoder");
        }
        AudioFileSpec spec = Spec("libmp3lame", "mp3", 2, 44100, {});
        spec.seconds = 5;
        const QString source = Write(spec, ".mp3");
        QVERIFY(!source.isEmpty());
        // The frames' headers stay, their audio turns to noise.
        QByteArray bytes = Bytes(source);
        quint32 seed = 99;
        for (qsizetype i = 2000; i < bytes.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            bytes[i] = static_cast<char>(seed >> 24);
        }
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        const QString target = NewPath(QStringLiteral(".wma"));

        const ConvertStatus status = ConvertToWma(LocalFileSystem(), source, target, {}, noCancel_);

        QCOMPARE(status.code(), ConvertStatus::Code::Undecodable);
        // The start of this source is intact, so it opens and fails only while decoding. The code
        // is the same as for a source that cannot be opened; the message tells the two apart.
        QVERIFY2(status.message().startsWith(QStringLiteral("Could not decode \"") + source),
                 qPrintable(status.message()));
        QVERIFY(!QFile::exists(target));
    }

    void cancelledConversionLeavesNoFile_data() {
        QTest::addColumn<bool>("whileRunning");
        QTest::newRow("before it starts") << false;
        QTest::newRow("while it runs") << true;
    }
    void cancelledConversionLeavesNoFile() {
        QFETCH(bool, whileRunning);
        AudioFileSpec spec = Spec("pcm_s16le", "wav", 1, 8000, {});
        // Long enough to be cancelled halfway, while 8 kHz mono keeps the source small: 600 * 8000
        // samples of 2 bytes are 9.6 million bytes.
        spec.seconds = 600;
        const QString source = Write(spec, ".wav");
        QVERIFY(!source.isEmpty());
        const QString target = NewPath(QStringLiteral(".wma"));
        // Set from the beginning for the row that cancels before the start; the other row sets it
        // once the conversion is under way.
        std::atomic<bool> cancel{!whileRunning};

        ConvertStatus status;
        // The thread writes status, and the test reads it only after join(), which puts the two in
        // order. The cancel flag is changed while the thread runs, so it has to be atomic.
        std::thread conversion(
            [&] { status = ConvertToWma(LocalFileSystem(), source, target, {}, cancel); });
        if (whileRunning) {
            // Once its file is there the conversion is under way; ten minutes of audio take
            // far longer than this wait.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ConversionTemporaryPath(target)), 30000);
            cancel = true;
        }
        conversion.join();

        QCOMPARE(status.code(), ConvertStatus::Code::Cancelled);
        QVERIFY(status.message().contains(source));
        QVERIFY(!QFile::exists(target));
        // A running conversion writes under the temporary name, so a leftover could be under
        // either one and both are checked.
        QVERIFY(!QFile::exists(ConversionTemporaryPath(target)));
    }

    void bitrateOptionIsHonoured_data() {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("expected");
        QTest::newRow("64") << 2 << 64 << 64;
        QTest::newRow("128") << 2 << 128 << 128;
        QTest::newRow("192") << 2 << 192 << 192;
        // A value outside 64 to 192 is moved to the nearest end of the range and is not an error.
        QTest::newRow("below the range: 64") << 2 << 32 << 64;
        QTest::newRow("above the range: 192") << 2 << 320 << 192;
        QTest::newRow("mono: half of 128") << 1 << 128 << 64;
        // The rate asked for is that of a stereo file, and so is the range. Mono takes half of it,
        // so 32 is right here although it lies below 64.
        QTest::newRow("mono: half of 64") << 1 << 64 << 32;
        QTest::newRow("mono: half of 192") << 1 << 192 << 96;
    }
    void bitrateOptionIsHonoured() {
        QFETCH(int, channels);
        QFETCH(int, asked);
        QFETCH(int, expected);
        AudioFileSpec spec = Spec("pcm_s16le", "wav", channels, 44100, {});
        // The size check below counts the whole file, so a longer one keeps the share of the ASF
        // header small enough for its 10 % tolerance.
        spec.seconds = 8;
        const QString source = Write(spec, ".wav");
        QVERIFY(!source.isEmpty());
        const QString target = NewPath(QStringLiteral(".wma"));

        ConversionOptions options;
        options.bitrateKbps = asked;
        const ConvertStatus status =
            ConvertToWma(LocalFileSystem(), source, target, options, noCancel_);
        QVERIFY2(status.ok(), qPrintable(status.message()));

        ASFMeta meta;
        meta.ASF(target);
        // The property is in bytes per second, while expected is in kbit/s. The tolerance of
        // expected * 10 is thus 1 %: 128000 give or take 1280 for 128.
        const double declared =
            Property(meta, QStringLiteral("AverageNumberOfBytesPerSecond")).toDouble() * 8;
        QVERIFY2(qAbs(declared - expected * 1000) < expected * 10,
                 qPrintable(QString::number(declared)));
        // Less the 26 bytes of headers before the block each packet holds, which weigh more in
        // a mono file's small packets.
        const double packet = Property(meta, QStringLiteral("MaximumDataPacketSize")).toDouble();
        // Size in bits over the play time, scaled by the share of each packet left for audio: with
        // packets of 1000 bytes that would be 974 / 1000. A missing packet size reads as 0 and
        // makes the result infinite, which fails the check.
        const double written =
            QFileInfo(target).size() * 8.0 / spec.seconds * (packet - 26) / packet;
        QVERIFY2(qAbs(written - expected * 1000) < expected * 1000 * 0.1,
                 qPrintable(QString::number(written)));
        // The reader's play length comes from the packets: padding in them would lengthen it.
        const double seconds = Property(meta, QStringLiteral("CalcDuration")).toDouble() / 1e7;
        QVERIFY2(qAbs(seconds - spec.seconds) < spec.seconds * 0.05,
                 qPrintable(QString::number(seconds)));
    }

    void unwritableTargetIsReported_data() {
        QTest::addColumn<bool>("exists");
        QTest::newRow("a file is there already") << true;
        QTest::newRow("its folder is missing") << false;
    }
    void unwritableTargetIsReported() {
        QFETCH(bool, exists);
        const QString source = Write(Spec("pcm_s16le", "wav", 1, 44100, {}), ".wav");
        QVERIFY(!source.isEmpty());
        // No test creates the folder "no", so nothing can be written below it.
        const QString target =
            exists ? NewPath(QStringLiteral(".wma")) : dir_.filePath(QStringLiteral("no/x.wma"));
        if (exists) {
            // Known content lets the last check tell an untouched file from one overwritten or
            // removed.
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me");
        }

        const ConvertStatus status = ConvertToWma(LocalFileSystem(), source, target, {}, noCancel_);

        // The source is sound here, so the code is Failed and not Undecodable, and the message has
        // to name the target.
        QCOMPARE(status.code(), ConvertStatus::Code::Failed);
        QVERIFY2(status.message().contains(target), qPrintable(status.message()));
        // For the missing folder Bytes() gives an empty array, as no file may have come into being
        // there.
        QCOMPARE(Bytes(target), exists ? QByteArray("keep me") : QByteArray());
    }
};

// QImage and QImageWriter work without a GUI application, so the core application this macro sets
// up is enough.
QTEST_GUILESS_MAIN(WmaConversionTest)
#include "wma_conversion_test.moc"
