#include "library/card_transaction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "audio_files.h"
#include "card_state.h"
#include "commands/clear_command.h"
#include "commands/remove_command.h"
#include "import/import_run.h"
#include "import/import_sources.h"
#include "library/card_layout.h"
#include "library/read_only_library.h"
#include "samples.h"
#include "session_fixture.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// What every kill, pulled card or failure must leave after the next run: a library SQLite
// opens whole, every record's file on the card, and no song file that no record names.
void VerifyCardIsConsistent(const FixtureCard& card) {
    QCOMPARE(IntegrityOf(card.LibraryPath()), QStringLiteral("ok"));
    QCOMPARE(SongFilesOnCard(card), SongFilesNamed(card));
}

const QString kChange = QStringLiteral(
    "DELETE FROM songinfo; INSERT INTO phone_preferences SELECT 'x' || n, hex(randomblob(300)) "
    "FROM (WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 400) "
    "SELECT n FROM c);");

}  // namespace

class CardTransactionTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> f_;
    FakeRandom random_;
    DefaultNames defaults_;

    QStringList Sources(int count) {
        return WriteGeneratedWmaFiles(f_->home.filePath(QStringLiteral("music")), count);
    }
    ImportReport Import(const QStringList& files) {
        return Form_DropFiles(*f_->session, f_->prompt, ImportListFromDrop(f_->files, files),
                              defaults_, random_);
    }
    qint32 SongKey(const QString& title) {
        return f_
            ->Value(QStringLiteral("SELECT DB_Song_ID FROM songinfo WHERE DB_Song_Title = '%1'")
                        .arg(title))
            .toInt32();
    }
    QStringList SessionsLeft() const {
        return QDir(f_->Paths().SessionsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
    QStringList Backups() const {
        return QDir(f_->Paths().BackupsFolder()).entryList(QDir::Files, QDir::Name);
    }
    // An import of `count` new files killed before its `copy`th copy: that program is gone.
    void KillImportBeforeCopy(int count, int copy) {
        const QStringList sources = Sources(count);
        f_->files.CrashBefore(QStringLiteral("copy"), QStringLiteral("/WM/"), copy);
        QVERIFY_THROWS_EXCEPTION(SimulatedCrash, Import(sources));
        f_->files.beforeChange = nullptr;
        f_->session.reset();
    }
    // The next program on the same folders: connects (finishing what was left) and disconnects.
    void RunAgain() {
        f_->session = f_->NewSession();
        f_->session->ConnectDatabase(f_->card.CardFolder());
        DisconnectCleanly(*f_->session);
    }

private Q_SLOTS:
    void init() {
        f_ = std::make_unique<SessionFixture>(false);
        f_->files.freeBytes = quint64(1) << 32;
        random_ = FakeRandom({0.123f, 0.456f, 0.789f, 0.321f});
    }
    void cleanup() { f_.reset(); }

    // The phone lost power mid-write: its journal belongs to the library.
    void hotJournalOnTheCardIsReadAndNeverOutlivesTheLibrary() {
        FillCard(f_->card, 64);
        MakeHotJournal(f_->card.LibraryPath(), kChange);
        QVERIFY(QFile::exists(f_->card.LibraryPath() + QStringLiteral("-journal")));

        {
            // What looks reads the library as the phone would, and writes nothing.
            const QByteArray before = FileBytes(f_->card.LibraryPath());
            ReadOnlyLibrary library(f_->files, f_->card.LibraryPath());
            QCOMPARE(library.Db()
                         .QueryRow(QStringLiteral("SELECT count(*) FROM songinfo"))
                         .value()
                         .toInt32(),
                     64);
            QCOMPARE(FileBytes(f_->card.LibraryPath()), before);
        }

        f_->session->ConnectDatabase(f_->card.CardFolder());
        QCOMPARE(f_->Value(QStringLiteral("SELECT count(*) FROM songinfo")).toInt32(), 64);
        QCOMPARE(Import(Sources(2)).accepted, 2);
        DisconnectCleanly(*f_->session);

        QCOMPARE(IntegrityOf(f_->card.LibraryPath()), QStringLiteral("ok"));
        QCOMPARE(SongsOnCard(f_->card), 66);
        VerifyCardIsConsistent(f_->card);
    }

    // A run killed while SQLite committed leaves a journal beside its working copy: it goes
    // to the backups with it, and never reaches another card.
    void journalOfAKilledRunStaysWithItsLibrary() {
        FixtureCard cardA;
        FillCard(cardA, 40, QStringLiteral("Alpha"));
        const QString leftover = f_->Paths().SessionsFolder() + QStringLiteral("/session-old");
        QDir().mkpath(leftover);
        QVERIFY(QFile::copy(cardA.LibraryPath(), leftover + QStringLiteral("/ldb.db")));
        MakeHotJournal(leftover + QStringLiteral("/ldb.db"), kChange);
        FillCard(f_->card, 64);

        f_->session->ConnectDatabase(f_->card.CardFolder());
        QCOMPARE(f_->Value(QStringLiteral("SELECT count(*) FROM songinfo")).toInt32(), 64);
        DisconnectCleanly(*f_->session);

        QCOMPARE(SongsOnCard(f_->card), 64);
        VerifyCardIsConsistent(f_->card);
        const QString kept =
            f_->Paths().BackupsFolder() + QStringLiteral("/ldb-2012-02-26_09-05-03-unsaved.db");
        QVERIFY(QFile::exists(kept + QStringLiteral("-journal")));
        QCOMPARE(SqlText(kept, QStringLiteral("SELECT count(*) FROM songinfo")),
                 QStringLiteral("40"));
        QVERIFY(!QDir(leftover).exists());
    }

    void cardLibraryChangedSinceConnectIsNotOverwritten() {
        FillCard(f_->card, 3);
        f_->session->ConnectDatabase(f_->card.CardFolder());
        QCOMPARE(Import(Sources(1)).accepted, 1);
        // The phone (or another program) writes play counts meanwhile.
        RunSql(f_->card.LibraryPath(), QStringLiteral("UPDATE songinfo SET DB_Song_UseCount = 7"));
        const QByteArray changed = FileBytes(f_->card.LibraryPath());

        QVERIFY_THROWS_EXCEPTION(CardChangedError, f_->session->DisconnectDatabase());
        QCOMPARE(FileBytes(f_->card.LibraryPath()), changed);
        QVERIFY(f_->session->IsConnected());
        QCOMPARE(f_->Value(QStringLiteral("SELECT count(*) FROM songinfo")).toInt32(), 4);

        DisconnectCleanly(*f_->session, CardTransaction::Overwrite::Always);
        QCOMPARE(SongsOnCard(f_->card), 4);
        VerifyCardIsConsistent(f_->card);
    }

    // Files go only once the library that no longer names them is on the card.
    void failedWriteBackDeletesNoFile_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("rename fails") << "rename";
        QTest::newRow("card full") << "copy";
        QTest::newRow("card pulled") << "pulled";
    }
    void failedWriteBackDeletesNoFile() {
        QFETCH(QString, fault);
        FillCard(f_->card, 3);
        const QStringList files = SongFilesOnCard(f_->card);
        f_->session->ConnectDatabase(f_->card.CardFolder());
        auto removed = RemoveLibraryItem(*f_->session, LibraryItemKind::Song,
                                         SongKey(QStringLiteral("Nova Song 1")));
        QCOMPARE(removed->songsRemoved, 1);
        QCOMPARE(SongFilesOnCard(f_->card), files);

        QString moved;
        if (fault == QStringLiteral("rename")) {
            f_->files.failRename = {QStringLiteral("WM_SYSTEM/ldb.db")};
        } else if (fault == QStringLiteral("copy")) {
            f_->files.failCopyTo = {QStringLiteral("WM_SYSTEM")};
        } else {
            moved = f_->card.Root() + QStringLiteral("-pulled");
            QVERIFY(QDir().rename(f_->card.Root(), moved));
            QVERIFY(QDir().mkpath(f_->card.Root()));  // the empty mount point
        }
        QVERIFY_THROWS_EXCEPTION(WriteBackError, f_->session->DisconnectDatabase());
        QVERIFY(f_->session->IsConnected());
        if (!moved.isEmpty()) {
            QVERIFY(QDir(f_->card.Root()).isEmpty());  // nothing written on the computer's disk
            QVERIFY(QDir(f_->card.Root()).removeRecursively());
            QVERIFY(QDir().rename(moved, f_->card.Root()));
        }
        QCOMPARE(SongFilesOnCard(f_->card), files);
        VerifyCardIsConsistent(f_->card);

        f_->files.failRename.clear();
        f_->files.failCopyTo.clear();
        DisconnectCleanly(*f_->session);
        QCOMPARE(SongsOnCard(f_->card), 2);
        VerifyCardIsConsistent(f_->card);
    }

    // The copied songs must be on the card before the library that names them.
    void unflushedCopiesStopTheWriteBack() {
        f_->session->ConnectDatabase(f_->card.CardFolder());
        QCOMPARE(Import(Sources(2)).accepted, 2);
        const QByteArray before = FileBytes(f_->card.LibraryPath());
        f_->files.failSyncFileSystem = {f_->card.CardFolder()};
        try {
            DisconnectCleanly(*f_->session);
            QFAIL("the library was written before its songs were flushed");
        } catch (const WriteBackError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("keeps its previous library")),
                     qPrintable(error.message()));
        }
        QVERIFY(f_->session->IsConnected());
        QCOMPARE(FileBytes(f_->card.LibraryPath()), before);

        f_->files.failSyncFileSystem.clear();
        DisconnectCleanly(*f_->session);
        QCOMPARE(SongsOnCard(f_->card), 2);
        VerifyCardIsConsistent(f_->card);
    }

    // The write-back reads the card's library back: a card that gives back other bytes than
    // were written fails the disconnect like any other failure, and nothing is deleted on the
    // word of a library the card may have damaged.
    void cardGivingBackOtherBytesFailsTheDisconnect() {
        FillCard(f_->card, 3);
        const QStringList files = SongFilesOnCard(f_->card);
        f_->session->ConnectDatabase(f_->card.CardFolder());
        QCOMPARE(RemoveLibraryItem(*f_->session, LibraryItemKind::Song,
                                   SongKey(QStringLiteral("Nova Song 1")))
                     ->songsRemoved,
                 1);
        f_->files.beforeChange = [this](const QString& kind, const QString& path) {
            if (kind == QStringLiteral("rename") && path == f_->card.LibraryPath()) {
                f_->files.corruptReads = {QStringLiteral("WM_SYSTEM/ldb.db")};
            }
        };

        QString message;
        try {
            DisconnectCleanly(*f_->session);
        } catch (const WriteBackError& error) {
            message = error.message();
        }

        QVERIFY2(message.contains(QStringLiteral("does not read back as it was written")),
                 qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("other bytes than were written")));
        QVERIFY(f_->session->IsConnected());
        QCOMPARE(f_->Value(QStringLiteral("SELECT count(*) FROM songinfo")).toInt32(), 2);
        QCOMPARE(SongFilesOnCard(f_->card), files);

        // Once the card reads right, disconnecting again writes the library once more, without
        // taking the card's library for one another program changed.
        f_->files.beforeChange = nullptr;
        f_->files.corruptReads.clear();
        DisconnectCleanly(*f_->session);
        QVERIFY(!f_->session->IsConnected());
        QCOMPARE(SongsOnCard(f_->card), 2);
        VerifyCardIsConsistent(f_->card);
    }

    // A kill mid-copy leaves copies no record names; the next run takes them off the card,
    // and keeps the killed run's library among the backups for good.
    void copiesOfAKilledRunAreUndoneByTheNextRun() {
        FillCard(f_->card, 2);
        f_->session->ConnectDatabase(f_->card.CardFolder());
        KillImportBeforeCopy(6, 4);
        QCOMPARE(SongFilesOnCard(f_->card).size(), 2 + 3);

        RunAgain();
        VerifyCardIsConsistent(f_->card);
        QCOMPARE(SongsOnCard(f_->card), 2);
        QCOMPARE(SessionsLeft(), QStringList{});
        const QString unsaved = QStringLiteral("ldb-2012-02-26_09-05-03-unsaved.db");
        QVERIFY(Backups().contains(unsaved));

        // Backups of one second get names of their own; unsaved ones never count among the ten.
        for (int i = 0; i < 11; ++i) {
            RunAgain();
        }
        QVERIFY(Backups().contains(unsaved));
        QCOMPARE(Backups().size(), 11);
        QVERIFY2(Backups().contains(QStringLiteral("ldb-2012-02-26_09-05-03-13.db")),
                 qPrintable(Backups().join(u' ')));
    }

    // Kills at every change to the files, from the import to the end of the commit: after the
    // next run the card is always whole and in step with its library.
    void killAtAnyMomentLeavesACardTheNextRunMakesWhole() {
        QTemporaryDir music;
        const QStringList sources = WriteGeneratedWmaFiles(music.path(), 3);
        int total = 0;
        for (int crashAt = 1;; ++crashAt) {
            init();
            FillCard(f_->card, 4);
            f_->session->ConnectDatabase(f_->card.CardFolder());
            const int songsBefore = SongsOnCard(f_->card);
            f_->files.changes = 0;
            f_->files.crashAtChange = crashAt;
            try {
                Import(sources);
                QVERIFY(RemoveLibraryItem(*f_->session, LibraryItemKind::Song,
                                          SongKey(QStringLiteral("Nova Song 2"))));
                DisconnectCleanly(*f_->session);
            } catch (const SimulatedCrash&) {
            }
            const bool crashed = f_->files.Crashed();
            f_->session.reset();
            f_->files.Restart();
            // Right after the kill the phone reads the old library or the new one, whole.
            const int songsNow = SongsOnCard(f_->card);
            QVERIFY2(songsNow == songsBefore || songsNow == songsBefore + 3 - 1,
                     qPrintable(
                         QStringLiteral("kill at change %1: %2 songs").arg(crashAt).arg(songsNow)));
            QCOMPARE(IntegrityOf(f_->card.LibraryPath()), QStringLiteral("ok"));

            RunAgain();
            VerifyCardIsConsistent(f_->card);
            QCOMPARE(SessionsLeft(), QStringList{});
            if (!crashed) {
                total = crashAt;
                break;
            }
        }
        QVERIFY2(total > 10, qPrintable(QString::number(total)));
    }

    // The card is pulled mid-import (a lazy unmount leaves an empty mount point): the rest of
    // the copies fail, nothing lands on the computer's own disk, and no record stays without
    // its file.
    void cardPulledMidImportWritesNothingOutsideTheCard() {
        f_->session->ConnectDatabase(f_->card.CardFolder());
        const QString moved = f_->card.Root() + QStringLiteral("-pulled");
        int copies = 0;
        f_->files.beforeChange = [&](const QString& kind, const QString& path) {
            if (kind == QStringLiteral("copy") && path.contains(QStringLiteral("/WM/")) &&
                ++copies == 3) {
                QVERIFY(QDir().rename(f_->card.Root(), moved));
                QVERIFY(QDir().mkpath(f_->card.Root()));
            }
        };
        const ImportReport report = Import(Sources(5));
        f_->files.beforeChange = nullptr;

        QCOMPARE(report.accepted, 5);
        QCOMPARE(report.failedToCopy, 3);
        QVERIFY(QDir(f_->card.Root()).isEmpty());
        QCOMPARE(f_->Value(QStringLiteral("SELECT count(*) FROM songinfo")).toInt32(), 2);
        try {
            DisconnectCleanly(*f_->session);
            QFAIL("wrote back to a card that is gone");
        } catch (const WriteBackError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("was it removed?")),
                     qPrintable(error.message()));
        }
        QVERIFY(QDir(f_->card.Root()).isEmpty());
        QVERIFY(QDir(f_->card.Root()).removeRecursively());
        QVERIFY(QDir().rename(moved, f_->card.Root()));
    }

    // Another file system at the card's place (a different card, or a folder on this
    // computer) is not the card: nothing is copied onto it, even into folders it has.
    void copiesNeverGoToAnotherFileSystem_data() {
        QTest::addColumn<QString>("foldersThere");
        QTest::newRow("the song folder only") << QStringLiteral("WM");
        QTest::newRow("the songs' own folders too") << QStringLiteral("WM/Artist 0/Album 0");
    }
    void copiesNeverGoToAnotherFileSystem() {
        QFETCH(QString, foldersThere);
        QTemporaryDir elsewhere(QStringLiteral("/dev/shm/orvane-XXXXXX"));
        if (!elsewhere.isValid() || QFileInfo(elsewhere.path()).canonicalFilePath().isEmpty() ||
            f_->files.Stat(elsewhere.path())->device == f_->files.Stat(f_->card.Root())->device) {
            QSKIP("no second file system at /dev/shm");
        }
        f_->session->ConnectDatabase(f_->card.CardFolder());
        const QString moved = f_->card.Root() + QStringLiteral("-pulled");
        QVERIFY(QDir().rename(f_->card.Root(), moved));
        const QString otherCard = elsewhere.filePath(QStringLiteral("PRIVATE/DOCOMO/MMFILE/"));
        QVERIFY(QDir().mkpath(otherCard + foldersThere));
        QVERIFY(QFile::link(elsewhere.path(), f_->card.Root()));
        const auto entries = [&] {
            QStringList found;
            QDirIterator it(otherCard, QDir::AllEntries | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                found.append(it.next());
            }
            found.sort();
            return found;
        };
        const QStringList before = entries();

        const ImportReport report = Import(Sources(2));
        QCOMPARE(report.failedToCopy, 2);
        QCOMPARE(entries(), before);
        QFile::remove(f_->card.Root());
        QVERIFY(QDir().rename(moved, f_->card.Root()));
    }

    // A link planted where the write-back puts its temporary file must not make it write
    // outside the card.
    void linkAtTheTemporaryLibraryIsNotFollowed() {
        const QString victim = f_->home.filePath(QStringLiteral("victim.txt"));
        WriteFile(victim, "precious");
        QVERIFY(QFile::link(victim, CardTemporaryLibraryPath(f_->card.CardFolder())));
        f_->session->ConnectDatabase(f_->card.CardFolder());
        QCOMPARE(Import(Sources(1)).accepted, 1);
        DisconnectCleanly(*f_->session);

        QCOMPARE(FileBytes(victim), QByteArray("precious"));
        QCOMPARE(SongsOnCard(f_->card), 1);
        QVERIFY(!QFileInfo::exists(CardTemporaryLibraryPath(f_->card.CardFolder())));
        QVERIFY(!QFileInfo(CardTemporaryLibraryPath(f_->card.CardFolder())).isSymLink());
    }

    void programFolderOnTheCardIsRefused() {
        const QByteArray before = FileBytes(f_->card.LibraryPath());
        LibrarySession onCard(
            SessionServices{f_->files, f_->volumes, f_->host, f_->clock,
                            AppPaths::InFolder(CardLibraryFolder(f_->card.CardFolder()))});
        try {
            onCard.ConnectDatabase(f_->card.CardFolder());
            QFAIL("worked in a folder on the card");
        } catch (const SessionError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("on the card")),
                     qPrintable(error.message()));
        }
        QCOMPARE(FileBytes(f_->card.LibraryPath()), before);
        QCOMPARE(QDir(CardLibraryFolder(f_->card.CardFolder()))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"ldb.db"});
    }

    // Quitting while the card is gone keeps the work on this computer; the next connect
    // names it and takes this session's copies back off the card.
    void abandonedSessionIsKeptAndNamedByTheNextConnect() {
        FillCard(f_->card, 2);
        f_->session->ConnectDatabase(f_->card.CardFolder());
        QCOMPARE(Import(Sources(2)).accepted, 2);
        const QString kept = f_->session->AbandonChanges();
        QVERIFY(!f_->session->IsConnected());
        QCOMPARE(SqlText(kept, QStringLiteral("SELECT count(*) FROM songinfo")),
                 QStringLiteral("4"));

        f_->host = FakeHost();
        RunAgain();
        QVERIFY2(f_->host.NotificationTexts().join(u'|').contains(kept),
                 qPrintable(f_->host.NotificationTexts().join(u'|')));
        QCOMPARE(SongsOnCard(f_->card), 2);
        VerifyCardIsConsistent(f_->card);
    }

    // A killed session's copies are a matter of the card: whatever program folder (another
    // user's, another computer's) or mount path connects next undoes them.
    void copiesOfAKilledRunAreUndoneFromAnyHomeOrMountPath_data() {
        QTest::addColumn<bool>("otherHome");
        QTest::addColumn<bool>("otherMountPath");
        QTest::newRow("another program folder") << true << false;
        QTest::newRow("another mount path") << false << true;
        QTest::newRow("both") << true << true;
    }
    void copiesOfAKilledRunAreUndoneFromAnyHomeOrMountPath() {
        QFETCH(bool, otherHome);
        QFETCH(bool, otherMountPath);
        FillCard(f_->card, 2);
        f_->session->ConnectDatabase(f_->card.CardFolder());
        KillImportBeforeCopy(6, 4);
        QCOMPARE(SongFilesOnCard(f_->card).size(), 2 + 3);
        // The note of what it copied is on the card, not in its program folder.
        QVERIFY(QFile::exists(CardNotePath(f_->card.CardFolder())));

        QTemporaryDir other;
        const QString mountedAgain = other.filePath(QStringLiteral("PHONE1"));
        QVERIFY(QFile::link(f_->card.Root(), mountedAgain));
        const QString cardFolder =
            otherMountPath ? CardFolderOf(mountedAgain) : f_->card.CardFolder();
        const AppPaths paths =
            otherHome ? AppPaths::InFolder(other.filePath(QStringLiteral("home"))) : f_->Paths();
        LibrarySession next(SessionServices{f_->files, f_->volumes, f_->host, f_->clock, paths});
        next.ConnectDatabase(cardFolder);
        QVERIFY(next.DisconnectDatabase().firstFailure.isEmpty());

        VerifyCardIsConsistent(f_->card);
        QCOMPARE(SongsOnCard(f_->card), 2);
        QVERIFY(!QFile::exists(CardNotePath(f_->card.CardFolder())));
    }

    // A note that a version before the card kept its own left in its session folder is still
    // finished when its card is connected at the path it names.
    void noteLeftInASessionFolderIsStillFinished() {
        FillCard(f_->card, 1);
        const QString copied = QStringLiteral("WM/Nova/Album 0/Copied_123.wma");
        WriteFile(f_->card.CardFolder() + copied, "a copy no record names");
        const QString leftover = f_->Paths().SessionsFolder() + QStringLiteral("/session-old");
        CardIntent note;
        note.cardFolder = f_->card.CardFolder();
        note.copies = {copied};
        WriteFile(leftover + QStringLiteral("/card-transaction.json"), note.ToJson());

        RunAgain();

        QVERIFY(!QFile::exists(f_->card.CardFolder() + copied));
        VerifyCardIsConsistent(f_->card);
        QCOMPARE(SessionsLeft(), QStringList{});
    }

    // The note lives on the card from the first copy until the commit is done.
    void noteIsOnTheCardOnlyWhileTheSessionHasWorkThere() {
        f_->session->ConnectDatabase(f_->card.CardFolder());
        QVERIFY(!QFile::exists(CardNotePath(f_->card.CardFolder())));
        bool notedBeforeCopy = false;
        f_->files.beforeChange = [&](const QString& kind, const QString& path) {
            if (kind == QStringLiteral("copy") && path.contains(QStringLiteral("/WM/"))) {
                notedBeforeCopy = FileBytes(CardNotePath(f_->card.CardFolder()))
                                      .contains(path.mid(f_->card.CardFolder().size()).toUtf8());
            }
        };
        QCOMPARE(Import(Sources(1)).accepted, 1);
        f_->files.beforeChange = nullptr;
        QVERIFY(notedBeforeCopy);
        QVERIFY(!QFile::exists(f_->session->Card().WorkingCopy().section(u'/', 0, -2) +
                               QStringLiteral("/card-transaction.json")));
        QVERIFY(f_->session->DisconnectDatabase().firstFailure.isEmpty());
        QVERIFY(!QFile::exists(CardNotePath(f_->card.CardFolder())));
        QCOMPARE(SessionsLeft(), QStringList{});
    }

    // A song or library folder, or a library file, that is a link would lead changes outside
    // the card.
    void linkedFolderOrLibraryIsRefused_data() {
        QTest::addColumn<QString>("place");
        QTest::newRow("song folder") << "WM";
        QTest::newRow("library folder") << "WM_SYSTEM";
        QTest::newRow("library file") << "WM_SYSTEM/ldb.db";
    }
    void linkedFolderOrLibraryIsRefused() {
        QFETCH(QString, place);
        FillCard(f_->card, 2);
        QTemporaryDir elsewhere;
        const QString link = f_->card.CardFolder() + place;
        const QString moved = elsewhere.filePath(place);
        QVERIFY(QDir().mkpath(QFileInfo(moved).path()));
        QVERIFY(QDir().rename(link, moved));
        QVERIFY(QFile::link(moved, link));
        WriteFile(elsewhere.filePath(QStringLiteral("document.txt")), "precious");
        const QStringList before = FolderContents(elsewhere.path());

        try {
            f_->session->ConnectDatabase(f_->card.CardFolder());
            QFAIL("connected to a card whose folder leads elsewhere");
        } catch (const SessionError& error) {
            QVERIFY2(error.message().contains(link + QStringLiteral(" is a link")),
                     qPrintable(error.message()));
        }
        QVERIFY(!f_->session->IsConnected());
        QCOMPARE(FolderContents(elsewhere.path()), before);
    }

    // A folder below the song folder that is a link out of the card (on a card formatted
    // ext4, or a folder given as the card): nothing is made, written or deleted through it.
    void noChangeGoesThroughALinkOutOfTheCard_data() {
        QTest::addColumn<QString>("operation");
        QTest::newRow("import") << "import";
        QTest::newRow("converting import") << "convert";
        QTest::newRow("removal") << "remove";
        QTest::newRow("clear") << "clear";
    }
    void noChangeGoesThroughALinkOutOfTheCard() {
        QFETCH(QString, operation);
        FillCard(f_->card, 3);  // WM/Nova/Album 0, 1 and 2
        QTemporaryDir elsewhere;
        const QString artistFolder = f_->card.SongFolder() + QStringLiteral("Nova");
        QVERIFY(QDir().rename(artistFolder, elsewhere.filePath(QStringLiteral("Nova"))));
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("Nova")), artistFolder));
        WriteFile(elsewhere.filePath(QStringLiteral("Nova/document.txt")), "precious");
        const QStringList before = FolderContents(elsewhere.path());
        f_->session->ConnectDatabase(f_->card.CardFolder());

        CommitReport committed;
        if (operation == QStringLiteral("import")) {
            TypicalWma wma;
            wma.author = QStringLiteral("Nova");
            wma.album = QStringLiteral("Album 0");
            const QString source = f_->home.filePath(QStringLiteral("music/new.wma"));
            WriteFile(source, TypicalWmaFile(wma));
            const ImportReport report = Import({source});
            QCOMPARE(report.failedToCopy, 1);
            QVERIFY2(report.firstCopyFailure.contains(QStringLiteral("is a link")),
                     qPrintable(report.firstCopyFailure));
        } else if (operation == QStringLiteral("convert")) {
            AudioFileSpec spec;
            spec.encoder = "pcm_s16le";
            spec.muxer = "wav";
            spec.seconds = 0.5;
            spec.tags = {{"title", "Tone"}, {"artist", "Nova"}, {"album", "Album 0"}};
            const QString source = f_->home.filePath(QStringLiteral("music/new.wav"));
            QDir().mkpath(f_->home.filePath(QStringLiteral("music")));
            WriteAudioFile(source, spec);
            const ImportReport report = Import({source});
            QCOMPARE(report.failedToCopy, 1);
            QVERIFY2(report.firstCopyFailure.contains(QStringLiteral("is a link")),
                     qPrintable(report.firstCopyFailure));
        } else if (operation == QStringLiteral("remove")) {
            QVERIFY(RemoveLibraryItem(*f_->session, LibraryItemKind::Song,
                                      SongKey(QStringLiteral("Nova Song 0"))));
        } else {
            f_->prompt.SetNextAnswer(true);
            QVERIFY(RunClearCommand(*f_->session, f_->prompt));
        }
        committed = f_->session->DisconnectDatabase();

        QCOMPARE(FolderContents(elsewhere.path()), before);
        QCOMPARE(IntegrityOf(f_->card.LibraryPath()), QStringLiteral("ok"));
        if (operation == QStringLiteral("remove")) {
            QCOMPARE(committed.filesNotDeleted, 1);
            QVERIFY2(committed.firstFailure.contains(artistFolder + QStringLiteral(" is a link")),
                     qPrintable(committed.firstFailure));
        } else if (operation == QStringLiteral("clear")) {
            // The link itself goes with the rest of the song folder; what it led to stays.
            QCOMPARE(committed.filesNotDeleted, 0);
            QVERIFY(!QFileInfo(artistFolder).isSymLink());
        }
    }

    // Cards of a session that is still open elsewhere are left alone: their folder is held.
    void sessionOfAnotherLiveProgramIsNotALeftover() {
        FixtureCard other;
        auto first = f_->NewSession();
        first->ConnectDatabase(other.CardFolder());
        f_->session->ConnectDatabase(f_->card.CardFolder());
        DisconnectCleanly(*f_->session);
        QVERIFY(QFile::exists(first->Card().WorkingCopy()));
        DisconnectCleanly(*first);
    }
};

QTEST_GUILESS_MAIN(CardTransactionTest)
#include "card_transaction_test.moc"
