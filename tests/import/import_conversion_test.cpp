/*
 * Runs whole imports through Form_DropFiles and compares the report with the rows in the library
 * and the song files on the card. Sources are made on the spot, with FFmpeg in several formats or
 * as typical WMA files, and go in as a list of paths with sizes. Faults, triggers and hooks on the
 * fixture's file system, host and database have to be set before Import is called, because the run
 * is over when it returns. Many tests end by comparing CardFiles with RecordedFiles, which shows
 * that no file lacks its record and no record its file, also after failures and cancels.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <atomic>
#include <cmath>
#include <thread>

#include "asf/accepted_audio.h"
#include "asf/asf_meta.h"
#include "audio_files.h"
#include "browser/browser_listing.h"
#include "browser/browser_table.h"
#include "browser/virtual_path.h"
#include "card_state.h"
#include "convert/wm_picture.h"
#include "import/import_report.h"
#include "import/import_run.h"
#include "library/card_layout.h"
#include "samples.h"
#include "session_fixture.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

// Lets the type be a column of test data and be read back with QFETCH. The macro specialises a
// template in the global namespace, so it stands outside the namespaces and takes the qualified
// name.
Q_DECLARE_METATYPE(orvane::test::AudioFileSpec)

namespace {

using Tags = QList<std::pair<QByteArray, QByteArray>>;

// The title ends in a non-ASCII letter, written as its two UTF-8 bytes. Date and track hold more
// than the library keeps: 2009-05-01 is stored as 2009 and 3/12 as 3.
const Tags kTags = {{"title", "Tone Title \xc3\xbc"}, {"artist", "Tone Artist"},
                    {"album", "Tone Album"},          {"genre", "Ambient"},
                    {"date", "2009-05-01"},           {"track", "3/12"}};

// Length and sample rate keep the defaults of AudioFileSpec; tests that need a certain length set
// seconds afterwards.
AudioFileSpec Spec(const char* encoder, const char* muxer, const QByteArray& cover = {},
                   const Tags& tags = kTags) {
    AudioFileSpec spec;
    spec.encoder = encoder;
    spec.muxer = muxer;
    spec.tags = tags;
    spec.cover = cover;
    return spec;
}

}  // namespace

// The fixture is rebuilt for each test, while the source counter runs on through all of them.
class ImportConversionTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> f_;
    FakeRandom random_;
    // Raised before each use and never reset, so no two generated sources share a name. Right
    // after a call to Source it is the number in that file's name, which the format test relies
    // on.
    int sources_ = 0;

    // A source file made with FFmpeg; its entry. With `samples`, the samples a channel it holds.
    ImportEntry Source(const AudioFileSpec& spec, const QString& extension,
                       qint64* samples = nullptr) {
        const QString path =
            f_->home.filePath(QStringLiteral("src/song%1").arg(++sources_) + extension);
        // Succeeds when the folder is already there, so it can be called for each source.
        QDir().mkpath(f_->home.filePath(QStringLiteral("src")));
        const qint64 written = WriteAudioFile(path, spec);
        if (samples != nullptr) {
            *samples = written;
        }
        // The size is read after the file was written, since it depends on what the encoder
        // produced.
        return {path, static_cast<quint64>(QFileInfo(path).size())};
    }
    // Carries a title and no artist or album, so its song lands under Unknown Artist. The title is
    // what tells these songs apart: two with the same title count as one song, even from different
    // files.
    ImportEntry Mp3(const QString& title, double seconds = 1.5) {
        AudioFileSpec spec = Spec("libmp3lame", "mp3", {}, {{"title", title.toUtf8()}});
        spec.seconds = seconds;
        return Source(spec, QStringLiteral(".mp3"));
    }
    // Without options the defaults apply, and these convert music the phone cannot play.
    ImportReport Import(const ImportList& list, const ImportOptions& options = {}) {
        return Form_DropFiles(*f_->session, f_->prompt, list, DefaultNames{}, random_, options);
    }
    qint32 Count(const QString& table) {
        return f_->Value(QStringLiteral("SELECT count(*) FROM ") + table).toInt32();
    }
    QStringList CardFiles() { return SongFilesOnCard(f_->card); }
    // The files the library's songs name, as CardFiles gives them.
    QStringList RecordedFiles() {
        QStringList files;
        for (const DbRow& row : f_->Db().QueryRows(
                 QStringLiteral("SELECT DB_Song_RootPath, DB_Song_FileName FROM songinfo"))) {
            files.append(
                (QString(row[0].toString()).replace(u'\\', u'/') + row[1].toString()).toLower());
        }
        // The query sets no order, so sorting is what makes the lists comparable. Duplicates are
        // kept: two records naming one file would make the list longer than the card's.
        files.sort();
        return files;
    }
    static void SkipWithout(const char* encoder) {
        if (!HasEncoder(encoder)) {
            QSKIP(qPrintable(QStringLiteral("FFmpeg here has no %1 encoder").arg(encoder)));
        }
    }

private Q_SLOTS:
    void init() {
        f_ = std::make_unique<SessionFixture>();
        // 4294967296 bytes, or 4 GiB. The cast comes before the shift because shifting a 32-bit
        // int by 32 is undefined.
        f_->files.freeBytes = quint64(1) << 32;
        // A new object starts the sequence again, so a test draws the same numbers whether it runs
        // alone or after others.
        random_ = FakeRandom({0.123f, 0.456f, 0.789f, 0.321f});
    }
    // Faults and hooks a test has set on the files or the host go away with the fixture and cannot
    // reach the next test.
    void cleanup() { f_.reset(); }

    void eachFormatBecomesAWmaSongWithItsTagsAndPicture_data() {
        QTest::addColumn<AudioFileSpec>("spec");
        QTest::addColumn<QString>("extension");
        const QByteArray jpeg = MakeJpeg(48, 32);
        QTest::newRow("mp3") << Spec("libmp3lame", "mp3", jpeg) << ".mp3";
        // The one row with a PNG cover, so the one that makes the import convert a picture.
        QTest::newRow("flac") << Spec("flac", "flac", MakePng(32, 32)) << ".flac";
        QTest::newRow("ogg") << Spec("libvorbis", "ogg", jpeg) << ".ogg";
        QTest::newRow("m4a") << Spec("aac", "ipod", jpeg) << ".m4a";
        // No cover here: this row checks that a song without a picture does not get one.
        QTest::newRow("wav") << Spec("pcm_s16le", "wav") << ".wav";
    }
    void eachFormatBecomesAWmaSongWithItsTagsAndPicture() {
        QFETCH(AudioFileSpec, spec);
        QFETCH(QString, extension);
        SkipWithout(spec.encoder);
        const ImportEntry source = Source(spec, extension);

        const ImportReport report = Import({source});

        QVERIFY(report.ran);
        QCOMPARE(report.accepted, 1);
        QCOMPARE(report.failedToCopy, 0);
        QVERIFY(report.notImported.isEmpty());
        // These are inner joins, so a song whose artist, album or genre was not stored would give
        // no row at all.
        const DbRow song = f_->Db()
                               .QueryRow(QStringLiteral(
                                   "SELECT s.DB_Song_Title, a.Artist_Name, b.Album_Name, "
                                   "g.Genre_Name, s.DB_Song_OriginalReleaseDate, "
                                   "s.DB_Song_Track_ID, s.DB_Song_SampleRate, "
                                   "s.DB_Song_RootPath, s.DB_Song_FileName, s.DB_Song_ObjectSize "
                                   "FROM songinfo s JOIN artist a USING (FK_Artist_ID) "
                                   "JOIN album b USING (FK_Album_ID) JOIN genre g "
                                   "ON g.FK_Genre_ID = s.FK_Genre_ID"))
                               .list();
        QCOMPARE(song[0].toString(), QStringLiteral("Tone Title ü"));
        QCOMPARE(song[1].toString(), QStringLiteral("Tone Artist"));
        QCOMPARE(song[2].toString(), QStringLiteral("Tone Album"));
        QCOMPARE(song[3].toString(), QStringLiteral("Ambient"));
        QCOMPARE(song[4].toString(), QStringLiteral("2009"));
        QCOMPARE(song[5].toInt32(), 3);
        QCOMPARE(song[6].toInt32(), 44100);
        QCOMPARE(song[7].toString(), QStringLiteral("Tone Artist\\Tone Album\\"));
        // The name on the card starts with the source's base name and an underscore. What lies
        // between that and the extension is left open, so the checks below use the name as
        // recorded.
        const QString fileName = song[8].toString();
        QVERIFY2(fileName.startsWith(QStringLiteral("song%1_").arg(sources_)) &&
                     fileName.endsWith(QStringLiteral(".wma")),
                 qPrintable(fileName));

        // The record names the converted file, which the phone plays.
        QCOMPARE(CardFiles(), RecordedFiles());
        const QString onCard =
            f_->card.SongFolder() + QStringLiteral("Tone Artist/Tone Album/") + fileName;
        // The recorded size has to be that of the converted file; the source's size, which went in
        // with the entry, would be wrong.
        QCOMPARE(song[9].toInt64(), QFileInfo(onCard).size());
        ASFMeta meta;
        meta.ASF(onCard);
        QVERIFY(IsAcceptedAudio(meta));
        const std::optional<CoverPicture> picture = ReadWmPicture(onCard);
        // Has to hold both ways: a cover in the source gives one on the card, and none gives none.
        QCOMPARE(picture.has_value(), !spec.cover.isEmpty());
        if (picture) {
            // The phone shows JPEG covers only: a PNG one is converted.
            QCOMPARE(picture->mimeType, QStringLiteral("image/jpeg"));
            // Compares two truths. For a JPEG source both sides are true, so its bytes must arrive
            // unchanged; for a PNG both are false, so the bytes must differ.
            QCOMPARE(picture->data == spec.cover, !spec.cover.startsWith("\x89PNG"));
        }
        // Written down on the card before the conversion began, like a copy, with the name it
        // was written under until it was whole.
        const QByteArray note = FileBytes(CardNotePath(f_->card.CardFolder()));
        QVERIFY(note.contains(fileName.toUtf8()));
        QVERIFY(note.contains(ConversionTemporaryPath(fileName).toUtf8()));
    }

    void wmaThePhoneCannotPlayIsConverted() {
        SkipWithout("wmav1");
        const ImportEntry source = Source(Spec("wmav1", "asf"), QStringLiteral(".wma"));
        ASFMeta meta;
        meta.ASF(source.path);
        // Checks the premise. If the phone could play this source, it would not need converting
        // and the test would prove nothing.
        QVERIFY(!IsAcceptedAudio(meta));

        const ImportReport report = Import({source});

        QCOMPARE(report.accepted, 1);
        QCOMPARE(Count(QStringLiteral("songinfo")), 1);
        QCOMPARE(CardFiles(), RecordedFiles());
    }

    void bitRateOfTheOptionsIsUsed() {
        SkipWithout("libmp3lame");
        ImportOptions options;
        // Given in kilobits, while the library stores bits per second: 64 here is about 64000
        // there.
        options.conversion.bitrateKbps = 64;

        Import({Mp3(QStringLiteral("Low"))}, options);

        const qint32 bitRate =
            f_->Value(QStringLiteral("SELECT DB_Song_BitRate FROM songinfo")).toInt32();
        // Leaves room for an encoder whose real rate is not quite the one asked for: 64900 would
        // pass, 65000 would not.
        QVERIFY2(qAbs(bitRate - 64000) < 1000, qPrintable(QString::number(bitRate)));
    }

    void withoutConvertingOtherMusicIsSkipped() {
        SkipWithout("libmp3lame");
        ImportOptions options;
        options.convert = false;

        const ImportReport report = Import({Mp3(QStringLiteral("Kept out"))}, options);

        // With converting off the file is set aside as skipped, and the empty prompt list below
        // shows that this is not treated as an error.
        QCOMPARE(report.skipped, 1);
        QCOMPARE(Count(QStringLiteral("songinfo")), 0);
        QVERIFY(CardFiles().isEmpty());
        QVERIFY(f_->prompt.shown.isEmpty());
    }

    void corruptMp3IsReportedAndLeavesNothingOnTheCard() {
        SkipWithout("libmp3lame");
        const ImportEntry good = Mp3(QStringLiteral("Good"));
        // The frames' headers stay, their audio turns to noise.
        QByteArray bytes = FileBytes(good.path);
        // A fixed seed gives the same noise in each run. The unsigned arithmetic wraps at 32 bits,
        // and the top byte is used because the low bits of such a generator repeat quickly.
        quint32 seed = 99;
        for (qsizetype i = 1000; i < bytes.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            // Spares the first five bytes of each stretch of 417: offsets 1251 to 1255 stay, 1256
            // to 1667 are overwritten. The first 1000 bytes are not touched at all.
            if (i % 417 > 4) {
                bytes[i] = static_cast<char>(seed >> 24);
            }
        }
        const QString corruptPath = f_->home.filePath(QStringLiteral("src/corrupt.mp3"));
        WriteFile(corruptPath, bytes);

        // The good file comes second, so its import shows that the run goes on after one that
        // cannot be decoded.
        const ImportReport report =
            Import({{corruptPath, static_cast<quint64>(bytes.size())}, Mp3(QStringLiteral("B"))});

        QVERIFY(report.ran);
        // A source that cannot be decoded counts as skipped, not as accepted. One that fails while
        // being written to the card counts as accepted and failedToCopy instead.
        QCOMPARE(report.skipped, 1);
        QCOMPARE(report.accepted, 1);
        QCOMPARE(report.notImported.size(), 1);
        QCOMPARE(report.notImported[0].path, corruptPath);
        QVERIFY2(report.notImported[0].reason.contains(QStringLiteral("decode")),
                 qPrintable(report.notImported[0].reason));
        QVERIFY(f_->prompt.shown.isEmpty());  // the report tells of it
        QCOMPARE(Count(QStringLiteral("songinfo")), 1);
        QCOMPARE(CardFiles(), RecordedFiles());
    }

    void convertedSongStoresItsTrueLength_data() {
        QTest::addColumn<AudioFileSpec>("spec");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<double>("seconds");
        // Not a whole number of seconds, so a length rounded to seconds would be caught.
        QTest::newRow("mp3, 3.21 s") << Spec("libmp3lame", "mp3") << ".mp3" << 3.21;
        QTest::newRow("flac, 30 s") << Spec("flac", "flac") << ".flac" << 30.0;
    }
    void convertedSongStoresItsTrueLength() {
        QFETCH(AudioFileSpec, spec);
        QFETCH(QString, extension);
        QFETCH(double, seconds);
        SkipWithout(spec.encoder);
        spec.seconds = seconds;
        // Filled by Source with the number of samples per channel really written, which is the
        // measure the stored length is held against.
        qint64 samples = 0;
        const ImportEntry source = Source(spec, extension, &samples);

        QCOMPARE(Import({source}).accepted, 1);

        const qint32 stored =
            f_->Value(QStringLiteral("SELECT DB_Song_Duration FROM songinfo")).toInt32();
        // For example, 141561 samples at 44100 Hz are 3210 ms. The factor 1000.0 makes this
        // floating-point arithmetic, so no fraction is lost before the comparison.
        const double trueMs = samples * 1000.0 / spec.sampleRate;
        // One millisecond either way allows for rounding to the whole number that is stored.
        QVERIFY2(std::abs(stored - trueMs) <= 1,
                 qPrintable(QStringLiteral("%1 ms stored, %2 ms true").arg(stored).arg(trueMs)));
    }

    void damagedSourceIsImportedAndReported() {
        SkipWithout("libmp3lame");
        const ImportEntry whole = Mp3(QStringLiteral("Whole"));
        // Garbage over a tenth of it in the middle, and its last tenth cut off.
        QByteArray bytes = FileBytes(Mp3(QStringLiteral("Damaged"), 8).path);
        quint32 seed = 5;
        // Overwrites the bytes from 40 to 50 percent of the file. This has to come before the cut
        // below, which changes the size these bounds are taken from.
        for (qsizetype i = bytes.size() * 4 / 10; i < bytes.size() / 2; ++i) {
            seed = seed * 1664525u + 1013904223u;
            bytes[i] = static_cast<char>(seed >> 24);
        }
        bytes.truncate(bytes.size() * 9 / 10);
        const QString damagedPath = f_->home.filePath(QStringLiteral("src/damaged.mp3"));
        WriteFile(damagedPath, bytes);

        // The two titles differ, so neither file is taken for a duplicate of the other.
        const ImportReport report =
            Import({{damagedPath, static_cast<quint64>(bytes.size())}, whole});

        QCOMPARE(report.accepted, 2);
        QCOMPARE(report.SongsAdded(), 2);
        QVERIFY(report.notImported.isEmpty());
        // A damaged file still counts as accepted and added. Its note goes to the damaged list,
        // while notImported stays empty.
        QCOMPARE(report.damaged.size(), 1);
        QCOMPARE(report.damaged[0].path, damagedPath);
        // The number of skipped packets and the seconds read depend on the decoder, so they are
        // matched as patterns, and the seconds are captured for the comparison below. The declared
        // 8.0 s is the length the source was made with.
        const QRegularExpression said(QStringLiteral(
            "^imported from a damaged file: the decoder skipped \\d+ damaged packets?; only "
            "(\\d+\\.\\d) s of the 8\\.0 s it declares could be read$"));
        const QRegularExpressionMatch match = said.match(report.damaged[0].reason);
        QVERIFY2(match.hasMatch(), qPrintable(report.damaged[0].reason));
        QCOMPARE(ImportReportLines(report),
                 QStringList{damagedPath + QStringLiteral(": ") + report.damaged[0].reason});
        QCOMPARE(ImportReportSummary(report),
                 QStringLiteral("1 song was imported from a damaged file."));
        // What could be read is stored as its length, as the report says it.
        const qint32 stored = f_->Value(QStringLiteral("SELECT DB_Song_Duration FROM songinfo "
                                                       "WHERE DB_Song_FileName LIKE 'damaged%'"))
                                  .toInt32();
        // Both are rounded to one decimal: a stored 6432 would have to be reported as 6.4 s.
        QCOMPARE(QString::number(stored / 1000.0, 'f', 1), match.captured(1));
        // The cut alone would leave roughly 7.2 of the 8 seconds, so staying below 7 means that
        // the overwritten part is not counted either.
        QVERIFY2(stored < 7000, qPrintable(QString::number(stored)));
        QCOMPARE(CardFiles(), RecordedFiles());
    }

    void replayGainCanBeTurnedOff_data() {
        QTest::addColumn<bool>("replayGain");
        QTest::addColumn<double>("peak");  // of the song on the card, from a source at 0.4
        // A gain of -6 dB is a factor of 10^(-6/20), about 0.5, which brings the peak from 0.4
        // down to 0.2.
        QTest::newRow("applied") << true << 0.2;
        QTest::newRow("turned off") << false << 0.4;
    }
    void replayGainCanBeTurnedOff() {
        QFETCH(bool, replayGain);
        QFETCH(double, peak);
        const ImportEntry source = Source(Spec("flac", "flac", {},
                                               {{"title", "Gained"},
                                                {"artist", "Gain"},
                                                {"album", "Gains"},
                                                {"REPLAYGAIN_TRACK_GAIN", "-6 dB"}}),
                                          QStringLiteral(".flac"));
        ImportOptions options;
        options.conversion.replayGain = replayGain;

        QCOMPARE(Import({source}, options).accepted, 1);

        const QString fileName =
            f_->Value(QStringLiteral("SELECT DB_Song_FileName FROM songinfo")).toString();
        // The peak is measured on the finished file on the card. Its folder follows from the
        // artist and album tags above.
        const float played =
            Play(f_->card.SongFolder() + QStringLiteral("Gain/Gains/") + fileName).peak;
        // The tolerance is relative, because lossy encoding shifts the peak a little: 0.016 around
        // 0.2 and 0.032 around 0.4. The two expected values stay well apart.
        QVERIFY2(std::abs(played - peak) < peak * 0.08, qPrintable(QString::number(played)));
    }

    void songTheLibraryHoldsIsNotConvertedAgain() {
        SkipWithout("libmp3lame");
        const ImportEntry source = Mp3(QStringLiteral("Once"));
        Import({source});
        const QStringList before = CardFiles();

        // Offers the same file again and also a newly made one with the same title. Both have to
        // be recognised, so the path alone cannot be what decides.
        const ImportReport again = Import({source, Mp3(QStringLiteral("Once"))});

        QCOMPARE(again.alreadyInLibrary, 2);
        QCOMPARE(again.accepted, 0);
        QCOMPARE(Count(QStringLiteral("songinfo")), 1);
        QCOMPARE(CardFiles(), before);
    }

    void sameSongTwiceInOneRunIsAddedOnce() {
        SkipWithout("libmp3lame");
        // Neither song is in the library when the run begins, so the second has to be recognised
        // against the first within the same run.
        const ImportReport report =
            Import({Mp3(QStringLiteral("Twin")), Mp3(QStringLiteral("Twin"))});

        QCOMPARE(report.accepted, 1);
        QCOMPARE(report.alreadyInLibrary, 1);
        QCOMPARE(Count(QStringLiteral("songinfo")), 1);
        QCOMPARE(CardFiles(), RecordedFiles());
    }

    // One converted song's record is refused: that file is named with the reason, the others
    // it took along are undone, and none is said to have failed its copy.
    void refusedRecordIsNamedAndTheOthersUndone() {
        SkipWithout("libmp3lame");
        // SQLite refuses the insert of the song titled B alone. ABORT fails that statement with
        // the text given here, which is looked for in the reason below.
        f_->Db().ExecuteBatch(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON songinfo WHEN NEW.DB_Song_Title = 'B' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const ImportList list{Mp3(QStringLiteral("A")), Mp3(QStringLiteral("B")),
                              Mp3(QStringLiteral("C")), Mp3(QStringLiteral("D"))};

        const ImportReport report = Import(list);

        QVERIFY(report.ran);
        QCOMPARE(report.accepted, 4);
        // How many songs are undone along with B is not fixed, so the test works from the report:
        // if A and C went with it, three are listed and one was added.
        QCOMPARE(report.SongsAdded(), 4 - report.notImported.size());
        bool named = false;
        for (const ImportNote& note : report.notImported) {
            if (note.path == list[1].path) {
                named = true;
                QVERIFY2(note.reason.startsWith(
                             QStringLiteral("its record could not be written to the library: ")) &&
                             note.reason.contains(QStringLiteral("refused")),
                         qPrintable(note.reason));
            } else {
                // The others are told apart from the culprit: they were fine themselves and left
                // out because of it.
                QCOMPARE(note.reason, QStringLiteral("not imported because the run was undone"));
            }
        }
        QVERIFY(named);
        QCOMPARE(f_->prompt.shown.size(), 1);
        // Compared by its beginning, since the database's own message follows.
        QVERIFY2(f_->prompt.shown[0].text.startsWith(
                     QStringLiteral("Internal error occured.\nThe record of %1 could not be "
                                    "written to the library: ")
                         .arg(list[1].path)),
                 qPrintable(f_->prompt.shown[0].text));
        QCOMPARE(Count(QStringLiteral("songinfo")), report.SongsAdded());
        // Undoing a record has to take the converted file with it, or the card would hold more
        // files than the library names.
        QCOMPARE(CardFiles(), RecordedFiles());
    }

    void folderThatCannotBeMadeFailsTheConversion() {
        SkipWithout("libmp3lame");
        // The folder this song needs, as its source has no artist tag.
        f_->files.failMakeFolder = {QStringLiteral("/WM/Unknown Artist")};

        const ImportReport report = Import({Mp3(QStringLiteral("Nowhere"))});

        // The file passed as importable and failed later, so it is counted in both numbers.
        QCOMPARE(report.accepted, 1);
        QCOMPARE(report.failedToCopy, 1);
        QCOMPARE(Count(QStringLiteral("songinfo")), 0);
        QVERIFY(CardFiles().isEmpty());
        QCOMPARE(f_->prompt.shown.size(), 1);
        QVERIFY(f_->prompt.shown[0].text.startsWith(
            QStringLiteral("1 file could not be copied to the card")));
    }

    // Takes an argument, so Qt Test does not run it as a test although it stands among the slots.
    ImportEntry Wav(const QString& title) {
        AudioFileSpec spec = Spec("pcm_s16le", "wav", {}, {{"title", title.toUtf8()}});
        spec.seconds = 0.5;
        return Source(spec, QStringLiteral(".wav"));
    }

    // A converted file is written under a temporary name and takes its own only when whole:
    // a stop at any moment leaves no song-shaped file on the card.
    void convertedFileTakesItsNameOnlyWhenComplete() {
        // Both flags are atomic because the hook may be called from a thread other than the one
        // that runs the test.
        std::atomic<bool> flushedUnderTemporaryName{false};
        std::atomic<bool> nameTakenEarly{false};
        f_->files.beforeChange = [&](const QString& kind, const QString& path) {
            if (kind == QStringLiteral("sync") && path.endsWith(QStringLiteral(".part"))) {
                flushedUnderTemporaryName = true;
                // Cuts off the five characters of .part, so x.wma.part is checked as x.wma. Once
                // seen, an early name stays noted through later flushes.
                nameTakenEarly = nameTakenEarly || QFile::exists(path.chopped(5));
            }
        };

        const ImportReport report = Import({Wav(QStringLiteral("Whole"))});

        QCOMPARE(report.SongsAdded(), 1);
        // Needed for the next check to mean anything: without a flush under a temporary name,
        // nameTakenEarly would be false simply because nobody looked.
        QVERIFY(flushedUnderTemporaryName);
        QVERIFY(!nameTakenEarly);
        QCOMPARE(CardFiles(), RecordedFiles());
    }

    // Conversions write through the file system as copies do: a card that fills up mid-write
    // fails the conversion, and neither its file nor a record of it stays.
    void cardFillingUpMidConversionLeavesNothing() {
        f_->files.failCopyTo = {QStringLiteral("/WM/")};
        // The write breaks after 4096 bytes, when part of the file is already on the card and has
        // to be removed again.
        f_->files.failAfterBytes = 4096;

        const ImportReport report = Import({Wav(QStringLiteral("Too Big"))});

        QCOMPARE(report.accepted, 1);
        QCOMPARE(report.failedToCopy, 1);
        QVERIFY2(report.firstCopyFailure.contains(QStringLiteral("No space left on device")),
                 qPrintable(report.firstCopyFailure));
        QCOMPARE(Count(QStringLiteral("songinfo")), 0);
        QVERIFY(CardFiles().isEmpty());
    }

    void cancelledConversionsLeaveNoPartialFileAndNoRecordWithoutItsFile() {
        SkipWithout("libmp3lame");
        ImportList list;
        for (int i = 0; i < 6; ++i) {
            // Twenty seconds each, to keep conversions going long enough for the cancel to arrive
            // in time. The titles differ so that none is dropped as a duplicate.
            list.append(Mp3(QStringLiteral("Long %1").arg(i), 20));
        }
        // The user cancels as soon as the conversions show their progress.
        f_->host.onEvents = [&] {
            // The list is tested first because last() may not be called on an empty one.
            if (!f_->host.progress.isEmpty() &&
                f_->host.progress.last().label == QStringLiteral("Files converting")) {
                QVERIFY(f_->host.progress.last().cancellable);
                f_->host.cancelRequested = true;
            }
        };

        const ImportReport report = Import(list);

        QVERIFY(report.ran);
        // Up to two songs may be finished before the cancel takes effect. The counts below follow
        // from the real number: with five cancelled, one song is stored.
        QVERIFY2(report.cancelled >= 4, qPrintable(QString::number(report.cancelled)));
        QCOMPARE(report.accepted, 6);
        QCOMPARE(Count(QStringLiteral("songinfo")), 6 - report.cancelled);
        QCOMPARE(report.SongsAdded(), 6 - report.cancelled);
        QCOMPARE(CardFiles(), RecordedFiles());
        QVERIFY(f_->host.NotificationTexts().last().startsWith(QStringLiteral("Import cancelled")));
    }

    void cancelledCopiesLeaveNoRecordWithoutItsFile() {
        // The user cancels once the records are written, while the first file copies (which
        // waits until the cancel is seen): that copy ends, the others never start.
        std::atomic<bool> copying{false};
        std::atomic<bool> cancelled{false};
        f_->files.beforeChange = [&](const QString& kind, const QString& path) {
            // Holds back the first file alone, recognised by the start of its name on the card.
            // The loop blocks the copying thread, so it can end only if the import asks about the
            // cancel from another one.
            if (kind == QStringLiteral("copy") && path.contains(QStringLiteral("/One_"))) {
                copying = true;
                while (!cancelled) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            }
        };
        // Waits for both conditions, so the cancel falls after the copy has begun and after at
        // least one refresh.
        f_->host.onEvents = [&] { f_->host.cancelRequested = copying && f_->host.refreshes > 0; };
        // Lets the copy go on only once the import itself has seen the cancel. Releasing it when
        // the request is made could let the second copy start first.
        f_->host.onCancelAsked = [&] { cancelled = f_->host.cancelRequested; };
        ImportList list;
        for (const char* title : {"One", "Two", "Three"}) {
            // Typical WMA files are copied without conversion, which is why the hook waits for the
            // kind copy.
            TypicalWma wma;
            wma.title = QString::fromLatin1(title);
            const QString path = f_->home.filePath(QStringLiteral("src/%1.wma").arg(title));
            WriteFile(path, TypicalWmaFile(wma));
            list.append({path, static_cast<quint64>(QFileInfo(path).size())});
        }

        const ImportReport report = Import(list);

        QCOMPARE(report.accepted, 3);
        // The first song was already being copied and is kept. Two and Three count as cancelled,
        // not as failed copies, and their records are taken out again.
        QCOMPARE(report.cancelled, 2);
        QCOMPARE(report.failedToCopy, 0);
        QCOMPARE(Count(QStringLiteral("songinfo")), 1);
        QCOMPARE(f_->Value(QStringLiteral("SELECT DB_Song_Title FROM songinfo")).toString(),
                 QStringLiteral("One"));
        QCOMPARE(CardFiles(), RecordedFiles());
        QCOMPARE(report.notImported.size(), 2);
        // The notes keep the order of the list, so Three comes after Two.
        QVERIFY(report.notImported[1].path.endsWith(QStringLiteral("Three.wma")));
        QCOMPARE(ImportReportSummary(report),
                 QStringLiteral("2 files were not imported: 2 cancelled."));
        QVERIFY(f_->prompt.shown.isEmpty());
        QCOMPARE(f_->host.NotificationTexts().last(),
                 QStringLiteral("Import cancelled: 2 songs not put on the card and left out of the "
                                "library"));
    }

    // Conversions finish in any order; the run's playlist still holds its songs in the order
    // of their files, for the phone and for the list.
    void playlistKeepsTheOrderOfTheFiles() {
        ImportList list;
        const auto wav = [&](const char* title, double seconds) {
            AudioFileSpec spec = Spec("pcm_s16le", "wav", {}, {{"title", title}});
            spec.seconds = seconds;
            list.append(Source(spec, QStringLiteral(".wav")));
        };
        // Much longer than the others, so its conversion is likely to end last. A playlist filled
        // in order of completion would then not begin with First.
        wav("First", 12);
        TypicalWma wma;
        wma.title = QStringLiteral("Second");
        const QString path = f_->home.filePath(QStringLiteral("src/second.wma"));
        WriteFile(path, TypicalWmaFile(wma));
        // This one is copied while its neighbours are converted, so the order has to hold across
        // both ways onto the card.
        list.append({path, static_cast<quint64>(QFileInfo(path).size())});
        wav("Third", 0.3);
        wav("Fourth", 0.3);

        const ImportReport report = Import(list);

        QCOMPARE(report.SongsAdded(), 4);
        const QString order = QStringLiteral("First,Second,Third,Fourth");
        // Reads the items by rowid, the order in which they were added, and joins their titles
        // into one string.
        QCOMPARE(f_->Value(QStringLiteral("SELECT group_concat(DB_Song_Title) FROM (SELECT "
                                          "DB_Song_Title FROM playlist_item JOIN songinfo USING "
                                          "(DB_Song_ID) ORDER BY playlist_item.rowid)"))
                     .toString(),
                 order);
        BrowserTable table;
        // Builds the same playlist as the browser lists it. The id is put into the path as text,
        // so playlist 1 is opened as /Playlist/1.
        BuildLevel(table, f_->Db(),
                   *ParseVirtualPath(
                       QStringLiteral("/Playlist/") +
                       f_->Value(QStringLiteral("SELECT Playlist_ID FROM playlist")).toString()));
        QStringList listed;
        // Rows count from 1 and the first one is not a song, so four songs fill rows 2 to 5.
        // Column 2 holds the title.
        for (int row = 2; row <= table.RowCount(); ++row) {
            listed.append(table.Text(row, 2));
        }
        QCOMPARE(listed.join(u','), order);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file included below is
// required because the class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(ImportConversionTest)
#include "import_conversion_test.moc"
