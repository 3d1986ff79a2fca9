/*
 * Imports generated audio files into a fixture card and checks the counts, messages and exit
 * status, then reads the card's library to see what was recorded. Sources lie in a temporary
 * folder that also holds the program's home, and init() renews both folder and card for each test.
 * Import() covers the common command line; tests that need other options or the sync command build
 * their own. A FaultyFileSystem makes copies fail, or raises a signal in the middle of one.
 */
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <thread>

#include "audio_files.h"
#include "card_state.h"
#include "cli_runner.h"
#include "faulty_file_system.h"
#include "fixture_card.h"
#include "library/card_layout.h"
#include "samples.h"

using namespace orvane;
using namespace orvane::test;

// The helpers place sources, run the command and query the card, in that order; Sql() reads the
// library file itself, so it sees only what a run has written back.
class ImportCommandTest : public QObject {
    Q_OBJECT

private:
    // Sources go below music/ and the program's settings below home/, so the two do not mix.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FixtureCard> card_;

    // Writes a sample WMA file with the given title and returns its path. The name may hold
    // folders, and even "../disk/B/b.wma", which lands beside music/ instead of in it.
    QString Source(const QString& name, const QString& title) {
        TypicalWma wma;
        wma.title = title;
        const QString path = dir_->filePath(QStringLiteral("music/") + name);
        WriteFile(path, TypicalWmaFile(wma));
        return path;
    }
    // The list is placed right after the word import, so tests can also pass options such as
    // --no-convert at its head.
    CliRun Import(const QStringList& paths, FileSystem& files = LocalFileSystem()) {
        return RunCliCommand(
            QStringList{QStringLiteral("--card"), card_->Root(), QStringLiteral("import")} + paths,
            dir_->filePath(QStringLiteral("home")), files);
    }
    QString Sql(const QString& sql) { return SqlText(card_->LibraryPath(), sql); }

private Q_SLOTS:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        card_ = std::make_unique<FixtureCard>();
    }

    void importsFilesAndFoldersAndWritesBack() {
        const QString single = Source(QStringLiteral("single.wma"), QStringLiteral("Single"));
        Source(QStringLiteral("album/a.wma"), QStringLiteral("A"));
        Source(QStringLiteral("album/b.wma"), QStringLiteral("B"));
        // The name ends in .wma but the content is 600 letters, so this file is counted as
        // skipped. cover.jpg below is not counted at all, which leaves three accepted and one
        // skipped out of five files.
        WriteFile(dir_->filePath(QStringLiteral("music/album/c.wma")), QByteArray(600, 'x'));
        WriteFile(dir_->filePath(QStringLiteral("music/album/cover.jpg")), QByteArray(10, 'x'));

        const CliRun run = Import({single, dir_->filePath(QStringLiteral("music/album"))});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.endsWith(
            QStringLiteral("3 accepted, 1 skipped, 0 already in the library, 0 failed to copy\n")));
        // The songs are recorded in the order of the arguments, and within the folder in the order
        // of the file names.
        QCOMPARE(Sql(QStringLiteral("SELECT group_concat(DB_Song_Title) FROM songinfo")),
                 QStringLiteral("Single,A,B"));
        // The skipped c.wma comes last and shows no share of its own.
        QVERIFY(run.err.contains(QStringLiteral("Database updating 75%")));
        // Four files are counted and three are accepted, so the progress ends at 3 / 4 = 75%.
        QVERIFY(!run.err.contains(QStringLiteral("Database updating 100%")));
        // The window's notices of each step are for --verbose.
        QVERIFY(!run.err.contains(QStringLiteral("Synchonization completed")));
        // The files left out, one a line on stderr, as the window's report lists them.
        const QStringList errLines = run.err.split(u'\n');
        QVERIFY2(errLines.contains(dir_->filePath(QStringLiteral("music/album/c.wma")) +
                                   QStringLiteral(": not a WMA 9 file: it has no Windows Media "
                                                  "header")),
                 qPrintable(run.err));

        // The same file once more: it is reported as already in the library, and that alone does
        // not fail the command.
        const CliRun again = Import({single});
        QCOMPARE(again.status, 0);
        QVERIFY(again.out.endsWith(
            QStringLiteral("0 accepted, 0 skipped, 1 already in the library, 0 failed to copy\n")));
        QVERIFY2(
            again.err.split(u'\n').contains(single + QStringLiteral(": already in the library")),
            qPrintable(again.err));
    }

    void verboseAddsTheWindowsNoticesOfEachStep_data() {
        QTest::addColumn<bool>("verbose");
        QTest::newRow("quiet") << false;
        QTest::newRow("--verbose") << true;
    }
    void verboseAddsTheWindowsNoticesOfEachStep() {
        QFETCH(bool, verbose);
        // The second path does not exist, so that there is one file to report as left out in both
        // rows.
        QStringList args{QStringLiteral("--card"), card_->Root(), QStringLiteral("import"),
                         Source(QStringLiteral("one.wma"), QStringLiteral("One")),
                         QStringLiteral("/nonexistent/two.wma")};
        if (verbose) {
            args.prepend(QStringLiteral("--verbose"));
        }
        const CliRun run = RunCliCommand(args, dir_->filePath(QStringLiteral("home")));
        QCOMPARE(run.status, 0);
        for (const QString& notice :
             {QStringLiteral("Database update complete. You can browse and edit it while files "
                             "are copying to appropriate locations in background"),
              QStringLiteral("Synchonization completed, now you can add even more tracks, or "
                             "close session"),
              QStringLiteral("Closing database connection...")}) {
            // One comparison covers both rows: each notice must be a whole line of stderr with
            // --verbose, and must be missing without it.
            QVERIFY2(run.err.split(u'\n').contains(notice) == verbose, qPrintable(run.err));
        }
        // The report, the progress and the counts stay.
        QVERIFY2(run.err.contains(QStringLiteral("/nonexistent/two.wma: ")), qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("Database updating")));
        QVERIFY(run.out.startsWith(QStringLiteral("1 accepted, 1 skipped")));
    }

    // A linked sub-folder is imported; one that cannot be followed is named.
    void linkedFoldersAreImported_data() {
        QTest::addColumn<bool>("leadsSomewhere");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("titles");
        QTest::newRow("to another disk") << true << "2 accepted, 0 skipped"
                                         << "A,B";
        QTest::newRow("to nothing") << false << "1 accepted, 1 skipped"
                                    << "A";
    }
    void linkedFoldersAreImported() {
        QFETCH(bool, leadsSomewhere);
        QFETCH(QString, counts);
        QFETCH(QString, titles);
        const QString album = dir_->filePath(QStringLiteral("music/album"));
        Source(QStringLiteral("album/a.wma"), QStringLiteral("A"));
        // Without this source the folder disk/B is never made, and the link created below leads
        // nowhere.
        if (leadsSomewhere) {
            Source(QStringLiteral("../disk/B/b.wma"), QStringLiteral("B"));
        }
        QVERIFY(
            QFile::link(dir_->filePath(QStringLiteral("disk/B")), album + QStringLiteral("/B")));

        const CliRun run = Import({album});

        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith(counts), qPrintable(run.out));
        QCOMPARE(Sql(QStringLiteral("SELECT group_concat(DB_Song_Title) FROM songinfo")), titles);
        // The line must be there exactly when the link is broken. It names the link inside the
        // album, which is the path the user knows, and not the target.
        QCOMPARE(run.err.split(u'\n').contains(
                     album + QStringLiteral("/B: it is a link that cannot be followed; "
                                            "nothing it leads to was imported")),
                 !leadsSomewhere);
    }

    void failedCopyIsAFailure() {
        FaultyFileSystem files;
        // Makes the copy into the card's song folder fail, while the rest of the import goes on as
        // usual.
        files.failCopyTo = {QStringLiteral("/WM/")};
        const CliRun run =
            Import({Source(QStringLiteral("one.wma"), QStringLiteral("One"))}, files);
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.endsWith(QStringLiteral("1 failed to copy\n")));
        QVERIFY(run.err.contains(QStringLiteral("could not be copied")));
        // A song whose file did not reach the card must not stay in the library.
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM songinfo")), QStringLiteral("0"));
    }

    void otherMusicIsConvertedUnlessAskedNotTo_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("titles");
        QTest::newRow("converted") << QStringList{} << "2 accepted, 0 skipped"
                                   << "Wma,Mp3";
        // With conversion off the MP3 file is passed over without being counted, so the result is
        // 0 skipped and not 1.
        QTest::newRow("--no-convert")
            << QStringList{QStringLiteral("--no-convert")} << "1 accepted, 0 skipped"
            << "Wma";
    }
    void otherMusicIsConvertedUnlessAskedNotTo() {
        QFETCH(QStringList, options);
        QFETCH(QString, counts);
        QFETCH(QString, titles);
        // Writing the MP3 source needs this encoder, so the test is skipped where FFmpeg was built
        // without it.
        if (!HasEncoder("libmp3lame")) {
            QSKIP("FFmpeg here has no libmp3lame encoder");
        }
        Source(QStringLiteral("both/a.wma"), QStringLiteral("Wma"));
        AudioFileSpec mp3;
        mp3.tags = {{"title", "Mp3"}};
        WriteAudioFile(dir_->filePath(QStringLiteral("music/both/b.mp3")), mp3);

        const CliRun run =
            Import(options + QStringList{dir_->filePath(QStringLiteral("music/both"))});

        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith(counts), qPrintable(run.out));
        QCOMPARE(Sql(QStringLiteral("SELECT group_concat(DB_Song_Title) FROM songinfo")), titles);
        // A converted song must be stored under a .wma name as well, not under the name of its
        // source.
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM songinfo WHERE DB_Song_FileName "
                                    "NOT LIKE '%.wma'")),
                 QStringLiteral("0"));
    }

    void replayGainIsAppliedUnlessTurnedOff_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<double>("peak");  // of the song on the card, from a source at 0.4
        // A gain of -6.02 dB is a factor of 10^(-6.02 / 20), about 0.5, so a source peak of 0.4
        // becomes 0.2. Rows that turn the gain off keep 0.4.
        QTest::newRow("import") << "import" << QStringList{} << QByteArray() << 0.2;
        QTest::newRow("import --no-replaygain")
            << "import" << QStringList{QStringLiteral("--no-replaygain")} << QByteArray() << 0.4;
        QTest::newRow("turned off in the settings")
            << "import" << QStringList{} << QByteArray("ConvertReplayGain = 0\r\n") << 0.4;
        QTest::newRow("sync") << "sync" << QStringList{} << QByteArray() << 0.2;
        QTest::newRow("sync --no-replaygain")
            << "sync" << QStringList{QStringLiteral("--no-replaygain")} << QByteArray() << 0.4;
    }
    void replayGainIsAppliedUnlessTurnedOff() {
        QFETCH(QString, command);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, settings);
        QFETCH(double, peak);
        AudioFileSpec flac;
        flac.encoder = "flac";
        flac.muxer = "flac";
        // Artist and album also decide the folder on the card, Gain/Gains/, where the test looks
        // for the song further down.
        flac.tags = {{"title", "Gained"},
                     {"artist", "Gain"},
                     {"album", "Gains"},
                     {"REPLAYGAIN_TRACK_GAIN", "-6.02 dB"}};
        const QString folder = dir_->filePath(QStringLiteral("music/gained"));
        QDir().mkpath(folder);
        WriteAudioFile(folder + QStringLiteral("/a.flac"), flac);
        if (!settings.isEmpty()) {
            // The setting is put under an [All] section and has to be in place before the command
            // runs, since this home is the one the run is given.
            WriteFile(dir_->filePath(QStringLiteral("home/settings.ini")), "[All]\r\n" + settings);
        }

        const CliRun run =
            RunCliCommand(QStringList{QStringLiteral("--card"), card_->Root(), command} + options +
                              QStringList{folder},
                          dir_->filePath(QStringLiteral("home")));

        QVERIFY2(run.status == 0, qPrintable(run.err));
        // Only one song was imported, so the query gives its file name. Play() then yields the
        // peak of what is really on the card.
        const float played = Play(card_->SongFolder() + QStringLiteral("Gain/Gains/") +
                                  Sql(QStringLiteral("SELECT DB_Song_FileName FROM songinfo")))
                                 .peak;
        // The sound has been through a lossy format, so 8% either way is allowed: 0.184 to 0.216
        // around 0.2, and 0.368 to 0.432 around 0.4. The ranges do not meet, so a gain wrongly
        // applied or left out is still noticed.
        QVERIFY2(std::abs(played - peak) < peak * 0.08, qPrintable(QString::number(played)));
    }

    // Left out because they were all in the library already is no failure; for any other
    // reason it is, unless some file was imported.
    void statusWhenFilesAreLeftOut_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("status");
        QTest::newRow("every file skipped") << QStringList{"bad.wma"} << 1;
        // The file already in the library does not make up for the skipped one, because nothing
        // was imported.
        QTest::newRow("every file skipped or in the library")
            << QStringList{"bad.wma", "old.wma"} << 1;
        QTest::newRow("every file in the library") << QStringList{"old.wma"} << 0;
        QTest::newRow("one file imported, one skipped") << QStringList{"bad.wma", "new.wma"} << 0;
    }
    void statusWhenFilesAreLeftOut() {
        QFETCH(QStringList, files);
        QFETCH(int, status);
        // Imports old.wma first in each row, so that the second run finds it in the library. The
        // row decides which of the three files that run is given.
        QCOMPARE(Import({Source(QStringLiteral("old.wma"), QStringLiteral("Old"))}).status, 0);
        Source(QStringLiteral("new.wma"), QStringLiteral("New"));
        WriteFile(dir_->filePath(QStringLiteral("music/bad.wma")), QByteArray(600, 'x'));
        QStringList paths;
        for (const QString& file : files) {
            paths.append(dir_->filePath(QStringLiteral("music/") + file));
        }

        const CliRun run = Import(paths);

        QCOMPARE(run.status, status);
        QVERIFY2(run.out.contains(QStringLiteral(" accepted, ")), qPrintable(run.out));
    }

    void nothingToImport_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Without paths the command line itself is wrong and gives 2. The rows below are well
        // formed but lead to no file that can be imported, which gives 1.
        QTest::newRow("no paths") << QStringList{} << 2 << "usage";
        QTest::newRow("no music") << QStringList{QStringLiteral("/nonexistent/x.mp3")} << 1
                                  << "no music files";
        // With conversion off only Windows Media Audio would do, and the message says so.
        QTest::newRow("no wma without converting")
            << QStringList{QStringLiteral("--no-convert"), QStringLiteral("/nonexistent/x.wma")}
            << 1 << "no Windows Media Audio files";
    }
    void nothingToImport() {
        QFETCH(QStringList, paths);
        QFETCH(int, status);
        QFETCH(QString, message);
        const CliRun run = Import(paths);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A run that had nothing to import must not leave a playlist behind either.
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM playlist")), QStringLiteral("0"));
    }

    // SIGINT, SIGTERM and SIGHUP stop an import as the window's Cancel does: the copy under
    // way is finished, the rest left out, the library written back with the songs copied, and
    // the exit status is the shell's for the signal.
    void stopSignalCancelsTheImport_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        // A shell reports 128 plus the signal's number: SIGINT is 2 and gives 130, SIGTERM is 15
        // and gives 143, SIGHUP is 1 and gives 129.
        QTest::newRow("Ctrl+C") << int(SIGINT) << "SIGINT" << 130;
        QTest::newRow("SIGTERM") << int(SIGTERM) << "SIGTERM" << 143;
        QTest::newRow("SIGHUP") << int(SIGHUP) << "SIGHUP" << 129;
    }
    void stopSignalCancelsTheImport() {
        QFETCH(int, signal);
        QFETCH(QString, name);
        QFETCH(int, status);
        QStringList sources;
        // Five songs leave some still to be copied when the signal comes during the second.
        for (int i = 0; i < 5; ++i) {
            sources.append(
                Source(QStringLiteral("%1.wma").arg(i), QStringLiteral("Song %1").arg(i)));
        }
        struct sigaction before {};
        // With a null new action, sigaction only reads the current one, which is kept for the
        // comparison at the end.
        sigaction(signal, nullptr, &before);
        FaultyFileSystem files;
        int copies = 0;
        // Called before a change is made to the files. The counter goes up only for copies into
        // the song folder, because the conditions before it must hold first, and the test for 2
        // makes the signal go out just once.
        files.beforeChange = [&](const QString& kind, const QString& path) {
            if (kind == QStringLiteral("copy") && path.contains(QStringLiteral("/WM/")) &&
                ++copies == 2) {
                ::raise(signal);
                // Time for the import to see it while this copy is under way.
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        };

        const CliRun run = Import(sources, files);

        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(QStringLiteral("stopped by ") + name), qPrintable(run.err));
        const int songs = Sql(QStringLiteral("SELECT count(*) FROM songinfo")).toInt();
        // The first copy was done and the second had begun, so at least two songs must be
        // recorded. Fewer than five shows that the import really stopped early.
        QVERIFY2(songs >= 2 && songs < 5, qPrintable(QString::number(songs)));
        // The song files on the card must be exactly those the library names: no file left without
        // a record, and no record without its file.
        QCOMPARE(SongFilesOnCard(*card_), SongFilesNamed(*card_));
        QVERIFY(!QFile::exists(CardNotePath(card_->CardFolder())));
        // Once the command ended, the signal is handled as it was before.
        struct sigaction after {};
        sigaction(signal, nullptr, &after);
        // The import may replace the handler only while it runs; otherwise a later Ctrl+C would
        // still go to a finished import.
        QVERIFY(after.sa_handler == before.sa_handler);
    }
};

QTEST_GUILESS_MAIN(ImportCommandTest)
#include "import_test.moc"
