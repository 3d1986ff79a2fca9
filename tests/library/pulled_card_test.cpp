#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "audio_files.h"
#include "card_state.h"
#include "check/card_repair.h"
#include "commands/clear_command.h"
#include "commands/remove_command.h"
#include "import/import_run.h"
#include "import/import_sources.h"
#include "library/card_layout.h"
#include "library/library_db.h"
#include "samples.h"
#include "session_fixture.h"
#include "settings/default_names.h"
#include "sync/folder_sync.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// The files on the card and the files its library names that differ, as SongFilesOnCard and
// SongFilesNamed give them.
QSet<QString> Mismatched(const FixtureCard& card) {
    const QStringList onCard = SongFilesOnCard(card);
    const QStringList named = SongFilesNamed(card);
    QSet<QString> only(onCard.cbegin(), onCard.cend());
    const QSet<QString> namedSet(named.cbegin(), named.cend());
    return (only - namedSet) + (namedSet - only);
}

}  // namespace

// A kill at every change to the files of an operation, and the card pulled at once: it keeps
// only what was flushed (FaultyFileSystem::ModelCardLosses). Right after, the phone reads the
// old library or the new one, whole; after the next connect, from a program that knows
// nothing of the killed one, every song's file is on the card and every song file is named.
class PulledCardTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir sources_;
    QStringList wavs_;
    QString syncFolder_;
    std::unique_ptr<SessionFixture> f_;
    FakeRandom random_;
    DefaultNames defaults_;
    QSet<QString> planted_;  // files the card held wrong before the operation

    // A fresh card for `operation`, with three songs.
    void SetUp(const QString& operation) {
        f_ = std::make_unique<SessionFixture>(false);
        f_->files.freeBytes = quint64(1) << 32;
        random_ = FakeRandom({0.123f, 0.456f, 0.789f, 0.321f});
        FillCard(f_->card, 3);
        planted_.clear();
        if (operation == QStringLiteral("repair")) {
            // A song whose file is gone, and two files no song names.
            QVERIFY(
                QFile::remove(f_->card.SongFolder() + QStringLiteral("Nova/Album 0/Nova_000.wma")));
            for (const QString& name : {QStringLiteral("Lost A"), QStringLiteral("Lost B")}) {
                TypicalWma wma;
                wma.title = name;
                WriteFile(
                    f_->card.SongFolder() + QStringLiteral("Lost/") + name + QStringLiteral(".wma"),
                    TypicalWmaFile(wma));
            }
            planted_ = {QStringLiteral("nova/album 0/nova_000.wma"),
                        QStringLiteral("lost/lost a.wma"), QStringLiteral("lost/lost b.wma")};
        }
        f_->files.ModelCardLosses(f_->card.Root());
    }

    // Connects, does `operation` and disconnects, as a user would.
    // Its reports are dropped: the card may be pulled at any moment, and what counts is the
    // card afterwards, which the test examines.
    void Run(const QString& operation) {
        LibrarySession& session = *f_->session;
        if (operation == QStringLiteral("repair")) {
            static_cast<void>(RepairCard(session, f_->card.CardFolder(), defaults_, random_, {}));
            return;
        }
        session.ConnectDatabase(f_->card.CardFolder());
        if (operation == QStringLiteral("converting import")) {
            static_cast<void>(Form_DropFiles(
                session, f_->prompt, ImportListFromDrop(f_->files, wavs_), defaults_, random_));
        } else if (operation == QStringLiteral("removal")) {
            static_cast<void>(RemoveLibraryItem(
                session, LibraryItemKind::Album,
                session.Db()
                    .QueryRow(QStringLiteral(
                        "SELECT FK_Album_ID FROM album WHERE Album_Name = 'Album 1'"))
                    .value()
                    .toInt32()));
        } else if (operation == QStringLiteral("clear")) {
            f_->prompt.SetNextAnswer(true);
            RunClearCommand(session, f_->prompt);
        } else {
            const FolderSyncPlan plan =
                PlanFolderSync(session.Db(), f_->files, f_->host, syncFolder_,
                               session.Card().Sources(), defaults_, random_, {});
            static_cast<void>(
                RunFolderSync(session, f_->prompt, plan, true, defaults_, random_, {}));
        }
        static_cast<void>(session.DisconnectDatabase());
    }

private Q_SLOTS:
    void initTestCase() {
        // The hundred-odd runs below write SQLite's files, which flush every transaction: in
        // memory, where the system has it, that takes seconds instead of minutes on a busy disk.
        if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
            qputenv("TMPDIR", "/dev/shm");
        }
        AudioFileSpec spec;
        spec.encoder = "pcm_s16le";
        spec.muxer = "wav";
        spec.channels = 1;
        spec.seconds = 0.3;
        for (const char* title : {"Tone A", "Tone B"}) {
            spec.tags = {{"title", title}, {"artist", "Tones"}};
            wavs_.append(sources_.filePath(QString::fromLatin1(title) + QStringLiteral(".wav")));
            WriteAudioFile(wavs_.last(), spec);
        }
        syncFolder_ = sources_.filePath(QStringLiteral("sync"));
        WriteGeneratedWmaFiles(syncFolder_, 2);
    }

    void killAndPullAtEveryChangeLeavesACardTheNextConnectMakesWhole_data() {
        QTest::addColumn<QString>("operation");
        for (const char* operation :
             {"converting import", "removal", "clear", "synchronization", "repair"}) {
            QTest::newRow(operation) << QString::fromLatin1(operation);
        }
    }
    void killAndPullAtEveryChangeLeavesACardTheNextConnectMakesWhole() {
        QFETCH(QString, operation);
        // The run that is not killed: the changes it makes, and the songs it leaves.
        SetUp(operation);
        Run(operation);
        const int total = f_->files.changes;
        const int songsAfter = SongsOnCard(f_->card);
        QCOMPARE(Mismatched(f_->card) - planted_, QSet<QString>{});
        QVERIFY2(total > 10, qPrintable(QString::number(total)));

        for (int crashAt = 1; crashAt <= total; ++crashAt) {
            SetUp(operation);
            const int songsBefore = SongsOnCard(f_->card);
            f_->files.changes = 0;
            f_->files.crashAtChange = crashAt;
            try {
                Run(operation);
            } catch (const SimulatedCrash&) {
            } catch (const Error&) {
                // A change the dead program could not make, seen before it "died".
            }
            QVERIFY2(f_->files.Crashed(), qPrintable(QString::number(crashAt)));
            f_->session.reset();
            f_->files.Restart();
            const QString at = QStringLiteral("%1, killed at change %2 of %3")
                                   .arg(operation)
                                   .arg(crashAt)
                                   .arg(total);
            const int songsNow = SongsOnCard(f_->card);
            QVERIFY2(songsNow == songsBefore || songsNow == songsAfter,
                     qPrintable(at + QStringLiteral(": %1 songs").arg(songsNow)));
            QCOMPARE(IntegrityOf(f_->card.LibraryPath()), QStringLiteral("ok"));

            f_->session = f_->NewSession();
            f_->session->ConnectDatabase(f_->card.CardFolder());
            static_cast<void>(f_->session->DisconnectDatabase());  // judged by the card below
            QVERIFY2(
                (Mismatched(f_->card) - planted_).isEmpty(),
                qPrintable(at + QStringLiteral(": ") +
                           QStringList((Mismatched(f_->card) - planted_).values()).join(u' ')));
            QCOMPARE(IntegrityOf(f_->card.LibraryPath()), QStringLiteral("ok"));
            QVERIFY2(!QFile::exists(CardNotePath(f_->card.CardFolder())), qPrintable(at));
        }
    }
};

QTEST_GUILESS_MAIN(PulledCardTest)
#include "pulled_card_test.moc"
