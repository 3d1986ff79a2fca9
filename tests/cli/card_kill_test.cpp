#include <signal.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>

#include "audio_files.h"
#include "card_state.h"
#include "fake_clock.h"
#include "fake_host.h"
#include "fixed_volumes.h"
#include "fixture_card.h"
#include "library/card_layout.h"
#include "library/library_session.h"
#include "samples.h"
#include "session_fixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// How an `orvane-cli import` ended.
struct Ended {
    bool signalled = false;  // the signal was sent while it ran
    QProcess::ExitStatus status = QProcess::NormalExit;
    int exitCode = 0;
};

// Starts `orvane-cli import` of the music folder onto the card and sends it `signal` once
// `when` holds (or lets it end by itself).
Ended ImportAndSignal(const QString& home, const FixtureCard& card, const QString& music,
                      const std::function<bool()>& when, int signal) {
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANE_HOME"), home);
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(ORVANE_CLI),
              {QStringLiteral("--card"), card.Root(), QStringLiteral("import"), music});
    if (!cli.waitForStarted()) {
        return {};
    }
    QElapsedTimer clock;
    clock.start();
    while (cli.state() == QProcess::Running && !when() && clock.elapsed() < 60000) {
        QThread::usleep(200);
        cli.waitForFinished(0);
    }
    Ended ended;
    ended.signalled = cli.state() == QProcess::Running;
    if (ended.signalled) {
        ::kill(static_cast<pid_t>(cli.processId()), signal);
    }
    cli.waitForFinished(120000);
    ended.status = cli.exitStatus();
    ended.exitCode = cli.exitCode();
    return ended;
}

// Long WAV files, which the import converts to WMA files on the card.
void WriteWavFiles(const QString& folder, int count, double seconds) {
    AudioFileSpec spec;
    spec.encoder = "pcm_s16le";
    spec.muxer = "wav";
    spec.seconds = seconds;
    for (int i = 0; i < count; ++i) {
        spec.tags = {{"title", QByteArray("Tone ") + QByteArray::number(i)}};
        WriteAudioFile(folder + QStringLiteral("/tone%1.wav").arg(i), spec);
    }
}

// The files below the card's song folder whose name ends as `suffix` says.
int FilesEndingIn(const FixtureCard& card, const QString& suffix) {
    int found = 0;
    QDirIterator it(card.SongFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found += it.next().endsWith(suffix) ? 1 : 0;
    }
    return found;
}

// A card with three songs, and three long WAV files for the import to convert.
struct ConvertingImport {
    ConvertingImport() {
        FillCard(card, 3);
        WriteWavFiles(music.path(), 3, 30);
    }
    // Sends `signal` while the first conversion writes its file.
    Ended SignalWhileConverting(int signal) {
        return ImportAndSignal(
            home.path(), card, music.path(),
            [this] { return FilesEndingIn(card, QStringLiteral(".part")) > 0; }, signal);
    }

    QTemporaryDir home;
    QTemporaryDir music;
    FixtureCard card;
};

// The next run on the same folders: connects, which finishes what the killed one left.
void RunAgain(const QString& home, const FixtureCard& card) {
    FakeHost host;
    FixedVolumes volumes;
    FakeClock clock;
    LibrarySession session(
        SessionServices{LocalFileSystem(), volumes, host, clock, AppPaths::InFolder(home)});
    session.ConnectDatabase(card.CardFolder());
    DisconnectCleanly(session);
}

}  // namespace

class CardKillTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A real process killed at different moments of an import: after some of its copies, or
    // while the library is being written back. Whatever the moment, the phone reads a whole
    // library right after the kill, and after the next run every record's file is on the card
    // and every file on it is named.
    void killedImportLeavesACardTheNextRunMakesWhole_data() {
        QTest::addColumn<int>("copied");  // files on the card before the kill; -1: write-back
        QTest::newRow("first song file copied") << 1;
        QTest::newRow("40 files copied") << 40;
        QTest::newRow("100 files copied") << 100;
        QTest::newRow("library being written back") << -1;
    }
    void killedImportLeavesACardTheNextRunMakesWhole() {
        QFETCH(int, copied);
        QTemporaryDir home;
        QTemporaryDir music;
        FixtureCard card;
        FillCard(card, 10);
        WriteGeneratedWmaFiles(music.path(), 120);
        const int filesBefore = SongFilesOnCard(card).size();
        const QString temporary = CardTemporaryLibraryPath(card.CardFolder());
        const std::function<bool()> when = [&] {
            return copied < 0 ? QFile::exists(temporary)
                              : SongFilesOnCard(card).size() >= filesBefore + copied;
        };

        const bool killed =
            ImportAndSignal(home.path(), card, music.path(), when, SIGKILL).signalled;
        const int songs = SongsOnCard(card);
        QVERIFY2(songs == 10 || songs == 130, qPrintable(QString::number(songs)));
        QCOMPARE(IntegrityOf(card.LibraryPath()), QStringLiteral("ok"));
        if (!killed) {
            // The write-back's file lives for an instant; the import may end unseen.
            QCOMPARE(copied, -1);
            QCOMPARE(songs, 130);
        }

        RunAgain(home.path(), card);
        QCOMPARE(IntegrityOf(card.LibraryPath()), QStringLiteral("ok"));
        QCOMPARE(SongFilesOnCard(card), SongFilesNamed(card));
    }

    // Killed while a conversion writes its file: what it wrote is under a temporary name, so
    // no file on the card looks like a song that is not one, even before the next run.
    void killMidConversionLeavesNoSongShapedFile() {
        ConvertingImport f;

        QVERIFY(f.SignalWhileConverting(SIGKILL).signalled);
        QCOMPARE(FilesEndingIn(f.card, QStringLiteral(".wma")), 3);
        QCOMPARE(SongFilesNamed(f.card).size(), 3);

        RunAgain(f.home.path(), f.card);
        QCOMPARE(SongFilesOnCard(f.card), SongFilesNamed(f.card));
        QCOMPARE(FilesEndingIn(f.card, QStringLiteral(".part")), 0);
    }

    // SIGINT, SIGTERM and SIGHUP stop a converting import as a Cancel stops it: the program
    // ends with the shell's status for the signal, and the card is whole at once, without
    // another run.
    void stoppedImportLeavesAWholeCard_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("Ctrl+C") << int(SIGINT) << 130;
        QTest::newRow("SIGTERM") << int(SIGTERM) << 143;
        QTest::newRow("SIGHUP") << int(SIGHUP) << 129;
    }
    void stoppedImportLeavesAWholeCard() {
        QFETCH(int, signal);
        QFETCH(int, exitCode);
        ConvertingImport f;

        const Ended ended = f.SignalWhileConverting(signal);

        QVERIFY(ended.signalled);
        QCOMPARE(ended.status, QProcess::NormalExit);
        QCOMPARE(ended.exitCode, exitCode);
        QCOMPARE(IntegrityOf(f.card.LibraryPath()), QStringLiteral("ok"));
        QCOMPARE(SongFilesOnCard(f.card), SongFilesNamed(f.card));
        QCOMPARE(FilesEndingIn(f.card, QStringLiteral(".part")), 0);
        QVERIFY(!QFile::exists(CardNotePath(f.card.CardFolder())));
    }
};

QTEST_GUILESS_MAIN(CardKillTest)
#include "card_kill_test.moc"
