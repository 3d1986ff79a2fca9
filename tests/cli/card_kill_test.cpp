#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>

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

// Starts `orvane-cli import` of the music folder onto the card and kills it with SIGKILL
// once `when` holds (or when it ends by itself). True when it was killed.
bool ImportAndKill(const QString& home, const FixtureCard& card, const QString& music,
                   const std::function<bool()>& when) {
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANE_HOME"), home);
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(ORVANE_CLI),
              {QStringLiteral("--card"), card.Root(), QStringLiteral("import"), music});
    if (!cli.waitForStarted()) {
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (cli.state() == QProcess::Running && !when() && clock.elapsed() < 60000) {
        QThread::usleep(200);
        cli.waitForFinished(0);
    }
    const bool killed = cli.state() == QProcess::Running;
    if (killed) {
        ::kill(static_cast<pid_t>(cli.processId()), SIGKILL);
    }
    cli.waitForFinished();
    return killed;
}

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

        const bool killed = ImportAndKill(home.path(), card, music.path(), when);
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
};

QTEST_GUILESS_MAIN(CardKillTest)
#include "card_kill_test.moc"
