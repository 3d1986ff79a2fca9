#include "convert/wma_conversion.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

#include "asf/asf_meta.h"
#include "audio_files.h"
#include "convert/wm_picture.h"
#include "fake_clock.h"
#include "asf/accepted_audio.h"
#include "import/song_values.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

Q_DECLARE_METATYPE(orvane::test::AudioFileSpec)

namespace {

using Tags = QList<std::pair<QByteArray, QByteArray>>;

const Tags kAllTags = {{"title", "Tone Title \xc3\xbc"},
                       {"artist", "Tone Artist"},
                       {"album", "Tone Album"},
                       {"album_artist", "Tone Band"},
                       {"genre", "Ambient"},
                       {"date", "2009-05-01"},
                       {"track", "3/12"}};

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

// What FFmpeg itself makes of a file: its streams and the audio it decodes from them.
struct Playback {
    int streams = 0;
    AVCodecID codec = AV_CODEC_ID_NONE;
    int sampleRate = 0;
    int channels = 0;
    qint64 samples = 0;
    int decodeErrors = 0;
};

Playback Play(const QString& path) {
    Playback playback;
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, QFile::encodeName(path).constData(), nullptr, nullptr) < 0) {
        return playback;
    }
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> closer(
        input, [](AVFormatContext* c) { avformat_close_input(&c); });
    if (avformat_find_stream_info(input, nullptr) < 0) {
        return playback;
    }
    // FFmpeg shows a WM/Picture attribute as a stream of its own: it is not one in the file.
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        if (!(input->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
            ++playback.streams;
        }
    }
    const int audio = av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (audio < 0) {
        return playback;
    }
    const AVCodecParameters* parameters = input->streams[audio]->codecpar;
    playback.codec = parameters->codec_id;
    playback.sampleRate = parameters->sample_rate;
    playback.channels = parameters->ch_layout.nb_channels;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, parameters);
    avcodec_open2(decoder, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto drain = [&] {
        while (avcodec_receive_frame(decoder, frame) >= 0) {
            playback.samples += frame->nb_samples;
        }
    };
    while (av_read_frame(input, packet) >= 0) {
        if (packet->stream_index == audio && avcodec_send_packet(decoder, packet) < 0) {
            ++playback.decodeErrors;
        }
        av_packet_unref(packet);
        drain();
    }
    avcodec_send_packet(decoder, nullptr);
    drain();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    return playback;
}

QString Property(const ASFMeta& meta, const QString& name) {
    QStringList prms;
    return meta.RetvParamsByName(name, prms) > 0 ? prms[1] : QString();
}

}  // namespace

class WmaConversionTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    const std::atomic<bool> noCancel_{false};
    int files_ = 0;

    QString NewPath(const QString& extension) {
        return dir_.filePath(QStringLiteral("file%1").arg(++files_) + extension);
    }
    // The new source's path; empty (with the reason logged) when it could not be made.
    QString Write(const AudioFileSpec& spec, const QString& extension) {
        const QString path = NewPath(extension);
        try {
            WriteAudioFile(path, spec);
        } catch (const std::exception& error) {
            qWarning("Could not make %s: %s", qPrintable(path), error.what());
            return {};
        }
        return path;
    }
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
        const Tags noAlbumArtist = {{"title", "Tone Title \xc3\xbc"}, {"artist", "Tone Artist"},
                                    {"album", "Tone Album"},          {"genre", "Ambient"},
                                    {"date", "2009-05-01"},           {"track", "3/12"}};
        QTest::newRow("mp3, stereo, JPEG cover")
            << Spec("libmp3lame", "mp3", 2, 44100, kAllTags, jpeg) << ".mp3" << 2 << true;
        QTest::newRow("mp3, mono 22 kHz stays mono")
            << Spec("libmp3lame", "mp3", 1, 22050) << ".mp3" << 1 << true;
        QTest::newRow("flac, 48 kHz, PNG cover")
            << Spec("flac", "flac", 2, 48000, kAllTags, png) << ".flac" << 2 << true;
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
        if (!HasEncoder(spec.encoder)) {
            QSKIP(qPrintable(
                QStringLiteral("FFmpeg here has no %1 encoder").arg(QLatin1String(spec.encoder))));
        }
        const QString source = Write(spec, extension);
        QVERIFY(!source.isEmpty());
        const QString target = NewPath(QStringLiteral(".wma"));

        const ConvertStatus status = ConvertToWma(source, target, {}, noCancel_);
        QVERIFY2(status.ok(), qPrintable(status.message()));

        ASFMeta meta;
        meta.ASF(target);
        QVERIFY(IsAcceptedAudio(meta));
        QCOMPARE(Property(meta, QStringLiteral("Channels_1")), QString::number(channels));
        FakeRandom random({0.5f});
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
        QCOMPARE(song.sampleRate, 44100);
        QVERIFY2(qAbs(song.bitRate - 128000) < 1280, qPrintable(QString::number(song.bitRate)));
        QVERIFY2(qAbs(song.durationMs - 1500) < 400, qPrintable(QString::number(song.durationMs)));
        QCOMPARE(Property(meta, QStringLiteral("WM/AlbumArtist")),
                 albumArtist ? QStringLiteral("Tone Band") : QString());

        const std::optional<CoverPicture> picture = ReadWmPicture(target);
        QCOMPARE(picture.has_value(), !spec.cover.isEmpty());
        if (picture) {
            QCOMPARE(picture->type, quint8{3});
            QCOMPARE(picture->mimeType, spec.cover.startsWith("\x89PNG")
                                            ? QStringLiteral("image/png")
                                            : QStringLiteral("image/jpeg"));
            QCOMPARE(picture->data, spec.cover);
        }

        const Playback playback = Play(target);
        QCOMPARE(playback.streams, 1);
        QCOMPARE(playback.codec, AV_CODEC_ID_WMAV2);
        QCOMPARE(playback.sampleRate, 44100);
        QCOMPARE(playback.channels, channels);
        QCOMPARE(playback.decodeErrors, 0);
        QVERIFY2(qAbs(playback.samples - 1.5 * 44100) < 0.1 * 44100,
                 qPrintable(QString::number(playback.samples)));
    }

    void yearAndTrackAreReadFromTheirUsualForms_data() {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QByteArray>("track");
        QTest::addColumn<QString>("releaseDate");
        QTest::addColumn<int>("trackNo");
        QTest::newRow("year and number") << QByteArray("1987") << QByteArray("12") << "1987" << 12;
        QTest::newRow("ISO date, track of total")
            << QByteArray("2001-02-03T04:05:06") << QByteArray("04/10") << "2001" << 4;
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
        const QString source =
            Write(Spec("flac", "flac", 1, 44100, {{"date", date}, {"track", track}}), ".flac");
        QVERIFY(!source.isEmpty());
        const QString target = NewPath(QStringLiteral(".wma"));

        const ConvertStatus status = ConvertToWma(source, target, {}, noCancel_);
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
        QVERIFY(noise.size() > 0xFFFF);
        const QString source = Write(Spec("libmp3lame", "mp3", 2, 44100, kAllTags, noise), ".mp3");
        QVERIFY(!source.isEmpty());
        const QString target = NewPath(QStringLiteral(".wma"));

        const ConvertStatus status = ConvertToWma(source, target, {}, noCancel_);
        QVERIFY2(status.ok(), qPrintable(status.message()));

        const std::optional<CoverPicture> picture = ReadWmPicture(target);
        QVERIFY(picture);
        QCOMPARE(picture->mimeType, QStringLiteral("image/jpeg"));
        QVERIFY(EncodeWmPicture(*picture).size() <= 0xFFFF);
        QVERIFY(picture->data.startsWith("\xff\xd8"));
    }

    void undecodableSourceIsReportedAndLeavesNoFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");  // a part of the message

        QByteArray noise(20000, '\0');
        quint32 seed = 7;
        for (char& byte : noise) {
            seed = seed * 1664525u + 1013904223u;
            byte = static_cast<char>(seed >> 24);
        }
        QTest::newRow("noise") << noise << "Could not read";
        QTest::newRow("empty") << QByteArray() << "Could not read";
        QTest::newRow("text") << QByteArray("not music at all\n").repeated(100) << "Could not read";
        QTest::newRow("a picture") << MakePng(64, 64) << "holds no audio";
    }
    void undecodableSourceIsReportedAndLeavesNoFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString source = NewPath(QStringLiteral(".mp3"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QString target = NewPath(QStringLiteral(".wma"));

        const ConvertStatus status = ConvertToWma(source, target, {}, noCancel_);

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

        const ConvertStatus status = ConvertToWma(source, target, {}, noCancel_);

        QCOMPARE(status.code(), ConvertStatus::Code::Undecodable);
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
        spec.seconds = 600;
        const QString source = Write(spec, ".wav");
        QVERIFY(!source.isEmpty());
        const QString target = NewPath(QStringLiteral(".wma"));
        std::atomic<bool> cancel{!whileRunning};

        ConvertStatus status;
        std::thread conversion([&] { status = ConvertToWma(source, target, {}, cancel); });
        if (whileRunning) {
            // Once the target is there the conversion is under way; ten minutes of audio take
            // far longer than this wait.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 30000);
            cancel = true;
        }
        conversion.join();

        QCOMPARE(status.code(), ConvertStatus::Code::Cancelled);
        QVERIFY(status.message().contains(source));
        QVERIFY(!QFile::exists(target));
    }

    void bitrateOptionIsHonoured_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("expected");
        QTest::newRow("64") << 64 << 64;
        QTest::newRow("128") << 128 << 128;
        QTest::newRow("192") << 192 << 192;
        QTest::newRow("below the range: 64") << 32 << 64;
        QTest::newRow("above the range: 192") << 320 << 192;
    }
    void bitrateOptionIsHonoured() {
        QFETCH(int, asked);
        QFETCH(int, expected);
        AudioFileSpec spec = Spec("pcm_s16le", "wav", 2, 44100, {});
        spec.seconds = 8;
        const QString source = Write(spec, ".wav");
        QVERIFY(!source.isEmpty());
        const QString target = NewPath(QStringLiteral(".wma"));

        ConversionOptions options;
        options.bitrateKbps = asked;
        const ConvertStatus status = ConvertToWma(source, target, options, noCancel_);
        QVERIFY2(status.ok(), qPrintable(status.message()));

        ASFMeta meta;
        meta.ASF(target);
        const double declared =
            Property(meta, QStringLiteral("AverageNumberOfBytesPerSecond")).toDouble() * 8;
        QVERIFY2(qAbs(declared - expected * 1000) < expected * 10,
                 qPrintable(QString::number(declared)));
        const double written = QFileInfo(target).size() * 8.0 / spec.seconds;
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
        const QString target =
            exists ? NewPath(QStringLiteral(".wma")) : dir_.filePath(QStringLiteral("no/x.wma"));
        if (exists) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me");
        }

        const ConvertStatus status = ConvertToWma(source, target, {}, noCancel_);

        QCOMPARE(status.code(), ConvertStatus::Code::Failed);
        QVERIFY2(status.message().contains(target), qPrintable(status.message()));
        QCOMPARE(Bytes(target), exists ? QByteArray("keep me") : QByteArray());
    }
};

QTEST_GUILESS_MAIN(WmaConversionTest)
#include "wma_conversion_test.moc"
