
/*
 * Tests the life of a library session: connecting locks the card and copies its library into a
 * working copy, edits go to that copy, and disconnecting writes it back over the card's library.
 * Faults are set as path fragments in the fixture's file service, then cleared so that the same
 * session can try again. After a failure the tests compare the card's bytes, look for left-over
 * files in the sessions folder and ask whether the library is still open. Later tests go through
 * the connect and disconnect commands, which answer with a bool and show errors in a prompt. Each
 * test gets its own SessionFixture.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "commands/connection_commands.h"
#include "fifo.h"
#include "library/entities.h"
#include "session_fixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// With no artists group_concat yields NULL, which reads as an empty string, so an empty result
// means that no edit has reached this file. The query sets no order, so the result is only
// predictable for a single artist.
QString ArtistNames(const QString& libraryPath) {
    return SqlText(libraryPath,
                   QStringLiteral("SELECT group_concat(Artist_Name, ',') FROM artist"));
}

}  // namespace

class LibrarySessionTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> f_;

    // Sorted by name, which is also the order in time, because the names carry the date and time
    // from year down to second.
    QStringList Backups() const {
        return QDir(f_->Paths().BackupsFolder()).entryList(QDir::Files, QDir::Name);
    }
    // What the sessions left in the program's folder: nothing once each has ended.
    QStringList SessionFiles() const {
        QStringList found;
        // Folders are listed as well as files, so a session folder left behind fails the check
        // even when it is empty.
        QDirIterator it(f_->Paths().SessionsFolder(),
                        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found.append(it.next());
        }
        return found;
    }

private Q_SLOTS:
    // The fixture starts without an open library, so a test can set its faults or change the card
    // before it connects.
    void init() { f_ = std::make_unique<SessionFixture>(false); }
    void cleanup() { f_.reset(); }

    void connectWorksOnACopyAndDisconnectWritesItBack() {
        // Taken before connecting, because the write-back replaces the file and may change its
        // size. The first progress report belongs to the copy from the card and must show this
        // size as its total.
        const qint64 librarySize = QFileInfo(f_->card.LibraryPath()).size();
        f_->session->ConnectDatabase(f_->card.CardFolder());
        QVERIFY(f_->session->IsConnected());
        QCOMPARE(f_->session->ConnectedCardFolder(), f_->card.CardFolder());
        // All edits go through Db(), so this is what keeps them off the card until the session is
        // disconnected.
        QCOMPARE(f_->session->Db().OpenedFile(), f_->session->Card().WorkingCopy());
        QVERIFY(f_->session->Card().WorkingCopy().startsWith(f_->Paths().SessionsFolder()));

        CreateArtist(f_->session->Db(), QStringLiteral("Nova"));
        QCOMPARE(ArtistNames(f_->card.LibraryPath()), QString());  // the card is not edited

        DisconnectCleanly(*f_->session);
        QVERIFY(!f_->session->IsConnected());
        QCOMPARE(ArtistNames(f_->card.LibraryPath()), QStringLiteral("Nova"));
        QCOMPARE(SessionFiles(), QStringList{});
        QVERIFY(!QFile::exists(f_->card.LibraryPath() + QStringLiteral(".new")));
        QCOMPARE(f_->host.NotificationTexts(), QStringList{"Closing database connection..."});
        QCOMPARE(f_->host.notifications.front().second, 20);
        QVERIFY(f_->host.ProgressCaptions().isEmpty());  // the copies show no caption
        QVERIFY(f_->host.eventPasses > 0);
        // But the status bar shows them, the library's bytes of its size.
        QStringList labels;
        for (const Progress& progress : f_->host.progress) {
            QVERIFY(!progress.inCaption);
            QCOMPARE(progress.unit, Progress::Unit::Bytes);
            labels.append(progress.label);
        }
        // Each copy may report many times under one label. Dropping the repeats keeps the first of
        // each, so the list also proves that reading came before writing.
        labels.removeDuplicates();
        QCOMPARE(labels,
                 (QStringList{"Reading the card's library", "Writing the library to the card"}));
        QCOMPARE(f_->host.progress.first().total, static_cast<quint64>(librarySize));
        QCOMPARE(
            SqlText(f_->card.LibraryPath(), QStringLiteral("SELECT DB_Device_Model FROM dbinfo")),
            QStringLiteral("SH-01B"));
    }

    void failedWriteBackKeepsTheCardsLibraryAndTheOpenOne_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("copy to the card fails") << "copy";
        QTest::newRow("rename over the library fails") << "rename";
    }
    void failedWriteBackKeepsTheCardsLibraryAndTheOpenOne() {
        QFETCH(QString, fault);
        f_->session->ConnectDatabase(f_->card.CardFolder());
        CreateArtist(f_->session->Db(), QStringLiteral("Nova"));
        const QByteArray before = FileBytes(f_->card.LibraryPath());
        if (fault == QStringLiteral("copy")) {
            // The copy breaks off after 100 bytes, so a partial new library is on the card when
            // the error arises. It must be cleaned up, and the old library must not have been
            // touched.
            f_->files.failCopyTo = {QStringLiteral("WM_SYSTEM")};
            f_->files.failAfterBytes = 100;
        } else {
            // Here the copy succeeds and the last step fails, so a complete new library has to be
            // removed again.
            f_->files.failRename = {QStringLiteral("WM_SYSTEM/ldb.db")};
        }

        try {
            DisconnectCleanly(*f_->session);
            QFAIL("the failed write-back was not reported");
        } catch (const SessionError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("keeps its previous library")),
                     qPrintable(error.message()));
        }
        QCOMPARE(FileBytes(f_->card.LibraryPath()), before);
        QVERIFY(!QFile::exists(f_->card.LibraryPath() + QStringLiteral(".new")));
        // A failed write-back must not end the session: the working copy holds the only version of
        // the edits. With the faults cleared, the second disconnect below puts the same artist on
        // the card.
        QVERIFY(f_->session->IsConnected());
        QCOMPARE(FindOrCreateArtist(f_->session->Db(), QStringLiteral("Nova")), 1);

        f_->files.failCopyTo.clear();
        f_->files.failRename.clear();
        DisconnectCleanly(*f_->session);
        QCOMPARE(ArtistNames(f_->card.LibraryPath()), QStringLiteral("Nova"));
    }

    // The rename put the new library in place and only the flush of its folder failed: the
    // card holds the new library, so the write-back is no failure and the session ends.
    void unflushedLibraryFolderEndsTheSessionWithTheNewLibraryOnTheCard() {
        f_->session->ConnectDatabase(f_->card.CardFolder());
        CreateArtist(f_->session->Db(), QStringLiteral("Nova"));
        f_->files.failSyncFolder = {QStringLiteral("WM_SYSTEM")};

        // The flush failure comes back as text in the report and not as an exception, so a caller
        // has to look at unconfirmed to learn of it.
        const CommitReport report = f_->session->DisconnectDatabase();

        QVERIFY2(report.unconfirmed.contains(QStringLiteral("Could not flush the folder")),
                 qPrintable(report.unconfirmed));
        QVERIFY(!f_->session->IsConnected());
        QCOMPARE(ArtistNames(f_->card.LibraryPath()), QStringLiteral("Nova"));
        QVERIFY(!QFile::exists(f_->card.LibraryPath() + QStringLiteral(".new")));
        QCOMPARE(SessionFiles(), QStringList{});
    }

    void failedCopyFromTheCardLeavesNothingOpen() {
        f_->files.failCopyFrom = {QStringLiteral("WM_SYSTEM/ldb.db")};
        // The copy stops after 512 bytes, so there is a partial working copy to remove;
        // SessionFiles would list it.
        f_->files.failAfterBytes = 512;
        QVERIFY_THROWS_EXCEPTION(SessionError, f_->session->ConnectDatabase(f_->card.CardFolder()));
        QVERIFY(!f_->session->IsConnected());
        QCOMPARE(SessionFiles(), QStringList{});

        f_->files.failCopyFrom.clear();
        f_->session->ConnectDatabase(f_->card.CardFolder());  // the lock was given back
        QVERIFY(f_->session->IsConnected());
    }

    void cardWithoutLibraryOrWithAForeignFileIsRefused_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        // Empty content stands for no file at all: the test removes the library and writes a new
        // one only when there are bytes to write. The second row is a file that exists but holds
        // no SQLite header.
        QTest::newRow("missing") << QByteArray() << "No such file";
        QTest::newRow("not a database") << QByteArray(2048, 'x') << "cannot be used";
    }
    void cardWithoutLibraryOrWithAForeignFileIsRefused() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QFile::remove(f_->card.LibraryPath());
        if (!content.isEmpty()) {
            QFile file(f_->card.LibraryPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        try {
            f_->session->ConnectDatabase(f_->card.CardFolder());
            QFAIL("connected to no library");
        } catch (const SessionError& error) {
            QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
        }
        QVERIFY(!f_->session->IsConnected());
        QCOMPARE(SessionFiles(), QStringList{});
    }

    // A FIFO in the place of the library or of its journal or log would hold the connect (and
    // the window with it) for good: refused before anything waits on it.
    void libraryFileThatIsNoRegularFileIsRefused_data() {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("the library") << QString();
        QTest::newRow("its journal") << "-journal";
        QTest::newRow("its log") << "-wal";
    }
    void libraryFileThatIsNoRegularFileIsRefused() {
        QFETCH(QString, suffix);
        if (suffix.isEmpty()) {
            // A FIFO cannot be made where a file already exists, so the library has to go first.
            // In the journal and log rows the library stays, and only the file beside it is a
            // pipe.
            QFile::remove(f_->card.LibraryPath());
        }
        const Fifo pipe(f_->card.LibraryPath() + suffix);
        try {
            f_->session->ConnectDatabase(f_->card.CardFolder());
            QFAIL("connected");
        } catch (const SessionError& error) {
            // The message has to name the exact path, suffix included; otherwise the user could
            // not tell whether the library, its journal or its log is the odd file.
            QVERIFY2(error.message().contains(f_->card.LibraryPath() + suffix) &&
                         error.message().endsWith(
                             QStringLiteral(": it is a named pipe (FIFO), not a regular file")),
                     qPrintable(error.message()));
        }
        QCOMPARE(pipe.Unblocked(), 0);
        QVERIFY(!f_->session->IsConnected());
        QCOMPARE(SessionFiles(), QStringList{});
    }

    // New keys would collide with old ones, or SQLite finds damage: refused, nothing changed.
    void unusableLibraryIsRefusedChangingNothing_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no counter row") << "DELETE FROM dbinfo"
                                        << "key counter is missing";
        QTest::newRow("counter not set") << "UPDATE dbinfo SET DB_Last_Key = NULL"
                                         << "is not set";
        // With the counter at 4 the next keys would be 5, 6, 7 and 8, and then 9, which the artist
        // Nova already has.
        QTest::newRow("counter below the keys in use")
            << "INSERT INTO artist (FK_Artist_ID, Artist_Name) VALUES (9, 'Nova'); "
               "UPDATE dbinfo SET DB_Last_Key = 4"
            << "is 4, lower than the highest key in use, 9";
        QTest::newRow("damaged") << ""
                                 << "damaged";
    }
    void unusableLibraryIsRefusedChangingNothing() {
        QFETCH(QString, sql);
        QFETCH(QString, reason);
        // The row without SQL is the damaged file. It gets keys 1 to 2000 and a counter of 2000,
        // so the counter check has nothing to object to and the damage alone must cause the
        // refusal.
        if (sql.isEmpty()) {
            // Enough rows for an index of several pages, then one of its pages overwritten.
            RunSql(f_->card.LibraryPath(),
                   QStringLiteral("CREATE INDEX song_titles ON songinfo (DB_Song_Title); "
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                  "WHERE i < 2000) INSERT INTO songinfo (DB_Song_ID, "
                                  "DB_Song_Title) SELECT i, hex(randomblob(40)) FROM n; "
                                  "UPDATE dbinfo SET DB_Last_Key = 2000"));
            QFile file(f_->card.LibraryPath());
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Starts 4096 bytes before the end and stops short of six such steps, so the first 16
            // bytes of the last five 4096-byte blocks are overwritten. The file object closes at
            // the end of this scope, so the bytes read below include the damage.
            for (qint64 page = file.size() - 4096; page > file.size() - 6 * 4096; page -= 4096) {
                file.seek(page);
                file.write(QByteArray(16, '\x5a'));  // no b-tree page starts so
            }
        } else {
            RunSql(f_->card.LibraryPath(), sql);
        }
        const QByteArray before = FileBytes(f_->card.LibraryPath());
        try {
            f_->session->ConnectDatabase(f_->card.CardFolder());
            QFAIL("connected to an unusable library");
        } catch (const RepairableLibraryError& error) {  // a check of the card mends it
            QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
            QVERIFY(error.message().contains(QStringLiteral("Nothing on the card was changed")));
        }
        QVERIFY(!f_->session->IsConnected());
        QCOMPARE(FileBytes(f_->card.LibraryPath()), before);
        QCOMPARE(SessionFiles(), QStringList{});
    }

    void databaseWithoutThePhonesTablesIsRefused() {
        RunSql(f_->card.LibraryPath(), QStringLiteral("DROP TABLE playlist_item"));
        try {
            f_->session->ConnectDatabase(f_->card.CardFolder());
            QFAIL("connected to a foreign database");
        } catch (const SessionError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("playlist_item")),
                     qPrintable(error.message()));
            // A missing table means the file is not the phone's library, so the error must not be
            // the kind that offers a repair. The handler takes the error by reference, which keeps
            // its real type for this cast.
            QVERIFY(dynamic_cast<const RepairableLibraryError*>(&error) == nullptr);
        }
        QVERIFY(!f_->session->IsConnected());
    }

    void connectWhileConnectedWritesTheOpenLibraryBackFirst() {
        FixtureCard other;
        f_->session->ConnectDatabase(f_->card.CardFolder());
        CreateArtist(f_->session->Db(), QStringLiteral("First"));
        // Connecting to another card ends the open session first. The edit must therefore be on
        // the first card before the second library is in use, without a separate disconnect.
        f_->session->ConnectDatabase(other.CardFolder());
        QCOMPARE(ArtistNames(f_->card.LibraryPath()), QStringLiteral("First"));
        QCOMPARE(f_->session->ConnectedCardFolder(), other.CardFolder());
        CreateArtist(f_->session->Db(), QStringLiteral("Second"));
        DisconnectCleanly(*f_->session);
        QCOMPARE(ArtistNames(other.LibraryPath()), QStringLiteral("Second"));
        // The second edit must not have reached the first card, whose session was already over.
        QCOMPARE(ArtistNames(f_->card.LibraryPath()), QStringLiteral("First"));
    }

    void connectWhoseWriteBackFailsKeepsTheOpenLibrary() {
        FixtureCard other;
        f_->session->ConnectDatabase(f_->card.CardFolder());
        CreateArtist(f_->session->Db(), QStringLiteral("Unsaved"));  // a library unchanged stays
        // The new connect has to write the open library back first, and that rename fails. The
        // session must then stay on the first card and not move on, or the unsaved artist would be
        // lost.
        f_->files.failRename = {QStringLiteral("ldb.db")};
        QVERIFY_THROWS_EXCEPTION(SessionError, f_->session->ConnectDatabase(other.CardFolder()));
        QVERIFY(f_->session->IsConnected());
        QCOMPARE(f_->session->ConnectedCardFolder(), f_->card.CardFolder());
    }

    void secondProgramIsRefusedWhileTheLibraryIsLocked() {
        f_->session->ConnectDatabase(f_->card.CardFolder());
        CreateArtist(f_->session->Db(), QStringLiteral("Mine"));
        // A second session from the same fixture plays the other program; it works on the same
        // card and competes for the same lock.
        auto second = f_->NewSession();
        try {
            second->ConnectDatabase(f_->card.CardFolder());
            QFAIL("a second program took the working copy");
        } catch (const SessionError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("in use by another Orvane")),
                     qPrintable(error.message()));
        }
        QVERIFY(!second->IsConnected());
        QCOMPARE(FindOrCreateArtist(f_->session->Db(), QStringLiteral("Mine")), 1);

        // Ending the first session gives the lock back, so the session refused above can now
        // connect without being made anew.
        DisconnectCleanly(*f_->session);
        second->ConnectDatabase(f_->card.CardFolder());
        QVERIFY(second->IsConnected());
    }

    // What a connect must take before it copies anything: the card's lock and a folder for the
    // working copy. Without either it changes nothing and can be tried again.
    void connectWithoutItsLockOrFolderChangesNothing_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("the card locked by another program") << "lock"
                                                            << "in use by another Orvane";
        QTest::newRow("no folder for the working copy")
            << "folder"
            << "Could not make a folder for the working copy";
    }
    void connectWithoutItsLockOrFolderChangesNothing() {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        const QByteArray before = FileBytes(f_->card.LibraryPath());
        // Each row makes one of the two preparations fail. Neither may leave anything in the
        // sessions folder or alter the card, and the same session must connect once the fault is
        // gone.
        if (fault == QStringLiteral("lock")) {
            f_->files.failLockFolder = {QStringLiteral("WM_SYSTEM")};
        } else {
            f_->files.failMakeFolder = {QStringLiteral("sessions")};
        }
        try {
            f_->session->ConnectDatabase(f_->card.CardFolder());
            QFAIL("connected without the lock or a folder");
        } catch (const SessionError& error) {
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        }
        QVERIFY(!f_->session->IsConnected());
        QCOMPARE(FileBytes(f_->card.LibraryPath()), before);
        QCOMPARE(SessionFiles(), QStringList{});

        f_->files.failLockFolder.clear();
        f_->files.failMakeFolder.clear();
        f_->session->ConnectDatabase(f_->card.CardFolder());
        QVERIFY(f_->session->IsConnected());
    }

    // The lock is on the card: a program with another settings folder, or of another user, is
    // refused too.
    void programWithAnotherSettingsFolderIsRefused() {
        f_->session->ConnectDatabase(f_->card.CardFolder());
        // Declared before the session that uses it, so the folder is deleted only after that
        // session has been destroyed.
        QTemporaryDir otherHome;
        // Shares the file service, volumes, host and clock with the first session but has its own
        // folders, so only a lock kept on the card itself can refuse it.
        LibrarySession other(SessionServices{f_->files, f_->volumes, f_->host, f_->clock,
                                             AppPaths::InFolder(otherHome.path())});
        QVERIFY_THROWS_EXCEPTION(SessionError, other.ConnectDatabase(f_->card.CardFolder()));
        QVERIFY(!other.IsConnected());

        DisconnectCleanly(*f_->session);
        other.ConnectDatabase(f_->card.CardFolder());
        QVERIFY(other.IsConnected());
    }

    void backupsKeepTheLastTen() {
        // Each connect makes one backup, and moving the clock on by a minute gives each its own
        // name. The twelve run from 09:05:03 to 09:16:03; keeping ten drops 09:05 and 09:06, so
        // the oldest one left is 09:07:03.
        for (int i = 0; i < 12; ++i) {
            f_->session->ConnectDatabase(f_->card.CardFolder());
            f_->clock.Advance(60 * 1000);
        }
        const QStringList backups = Backups();
        QCOMPARE(backups.size(), 10);
        QCOMPARE(backups.front(), QStringLiteral("ldb-2012-02-26_09-07-03.db"));
        QCOMPARE(backups.back(), QStringLiteral("ldb-2012-02-26_09-16-03.db"));
        // No connect in the loop changed the library, so the newest backup must equal the card's
        // file byte for byte.
        QCOMPARE(FileBytes(f_->Paths().BackupsFolder() + QStringLiteral("/") + backups.back()),
                 FileBytes(f_->card.LibraryPath()));
    }

    void workingCopyLeftByAnEarlierRunIsKept() {
        f_->session->ConnectDatabase(f_->card.CardFolder());
        CreateArtist(f_->session->Db(), QStringLiteral("Unsaved"));
        const QString left = f_->session->Card().WorkingCopy();
        f_->session.reset();  // the program ended without writing back
        QVERIFY(QFile::exists(left));

        // The next connect finds the copy left behind and moves its content to the backups with
        // "-unsaved" in the name. The clock has not moved, so the name carries the starting time,
        // 09:05:03.
        f_->session = f_->NewSession();
        f_->session->ConnectDatabase(f_->card.CardFolder());
        const QString kept =
            f_->Paths().BackupsFolder() + QStringLiteral("/ldb-2012-02-26_09-05-03-unsaved.db");
        QCOMPARE(ArtistNames(kept), QStringLiteral("Unsaved"));
        QVERIFY(f_->host.NotificationTexts().join(u'|').contains(kept));
        // The new session starts from the card's library, not from the rescued copy: the unsaved
        // artist is absent here and is to be found only in the backup, whose path the user is
        // told.
        QCOMPARE(ArtistNames(f_->session->Card().WorkingCopy()), QString());
        QVERIFY(!QFile::exists(left));
    }

    void connectCommandSearchesOnlyWithoutAKnownCard() {
        // No card folder is known yet and the fixture has no volumes, so the command searches,
        // finds nothing, tells the user once and returns false.
        QVERIFY(!RunConnectCommand(*f_->session, f_->prompt));
        QCOMPARE(f_->host.NotificationTexts(),
                 QStringList{"Removable media rescanned for phone sd card"});
        QCOMPARE(f_->host.notifications.front().second, 20);
        QCOMPARE(f_->prompt.shown.size(), 1);
        QCOMPARE(f_->prompt.shown[0].title, QStringLiteral("Orvane"));
        QCOMPARE(f_->prompt.shown[0].text,
                 QStringLiteral("Database not found automatically, use offline connection."));

        // Now a volume holds the card. The search sets the session's card folder, and mid(1) below
        // skips the notification left from the first, fruitless search.
        f_->volumes.volumes = {Volume{f_->card.Root(), true}};
        QVERIFY(RunConnectCommand(*f_->session, f_->prompt));
        QCOMPARE(f_->session->CardFolder(), f_->card.CardFolder());
        QCOMPARE(f_->host.NotificationTexts().mid(1),
                 (QStringList{"Removable media rescanned for phone sd card",
                              "Phone microSD card autodetected",
                              "Press Connect button under File menu to start"}));

        // A known card is used without a new search, even when it is gone from the volumes.
        QVERIFY(RunDisconnectCommand(*f_->session, f_->prompt));
        // With the volumes gone a search could only fail, and the cleared list would show its
        // notification. Success without any notification proves that the known folder was used
        // directly.
        f_->volumes.volumes.clear();
        f_->host.notifications.clear();
        QVERIFY(RunConnectCommand(*f_->session, f_->prompt));
        QCOMPARE(f_->host.NotificationTexts(), QStringList{});
    }

    // Only the exact name WM_SYSTEM is accepted; the same name in lower case is refused.
    void manualConnectTakesTheFolderAboveWmSystem_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("WM_SYSTEM") << "WM_SYSTEM" << true;
        QTest::newRow("lower case") << "wm_system" << false;
        QTest::newRow("other") << "backup" << false;
    }
    void manualConnectTakesTheFolderAboveWmSystem() {
        QFETCH(QString, folder);
        QFETCH(bool, accepted);
        const QString backup = f_->home.filePath(QStringLiteral("backup/"));
        // A real library lies in the chosen folder in each row, so a refusal can come only from
        // the folder's name.
        CreateLibraryFile(backup + folder + QStringLiteral("/ldb.db"));
        // A known card folder is set beforehand, so the refused rows can show that a bad choice
        // leaves it as it was.
        f_->session->SetCardFolder(f_->card.CardFolder());

        QCOMPARE(RunManualConnectCommand(*f_->session, f_->prompt,
                                         backup + folder + QStringLiteral("/ldb.db")),
                 accepted);
        QCOMPARE(f_->session->IsConnected(), accepted);
        if (accepted) {
            QCOMPARE(f_->session->CardFolder(), backup);
            QVERIFY(f_->prompt.shown.isEmpty());
        } else {
            QCOMPARE(f_->session->CardFolder(), f_->card.CardFolder());
            QCOMPARE(f_->prompt.shown.size(), 1);
            QCOMPARE(f_->prompt.shown[0].title, QStringLiteral("Docomo Orvane"));
            QCOMPARE(
                f_->prompt.shown[0].text,
                QStringLiteral("Invalid folder structure, put db file into WM_SYSTEM directory."));
        }
    }

    void manualConnectWhileConnectedWritesBackToTheFirstCard() {
        const QString backup = f_->home.filePath(QStringLiteral("backup/"));
        CreateLibraryFile(backup + QStringLiteral("WM_SYSTEM/ldb.db"));
        f_->session->ConnectDatabase(f_->card.CardFolder());
        CreateArtist(f_->session->Db(), QStringLiteral("Card"));
        // No file some.db exists in that folder and the connect still succeeds: the choice only
        // tells which folder to use, and the library opened there is ldb.db.
        QVERIFY(RunManualConnectCommand(*f_->session, f_->prompt,
                                        backup + QStringLiteral("WM_SYSTEM/some.db")));
        QCOMPARE(ArtistNames(f_->card.LibraryPath()), QStringLiteral("Card"));
        QCOMPARE(ArtistNames(backup + QStringLiteral("WM_SYSTEM/ldb.db")), QString());
    }

    // A session that changed nothing leaves the card's library as it was: not even rewritten.
    void disconnectWithoutChangesWritesNothing() {
        f_->session->ConnectDatabase(f_->card.CardFolder());
        QStringList onCard;
        // Set after the connect, so its own work on the card is not counted. Changes outside the
        // card are let through, because ending the session still has to clear the working copy
        // away.
        f_->files.beforeChange = [&](const QString& kind, const QString& path) {
            if (path.startsWith(f_->card.Root())) {
                onCard.append(kind + u' ' + path);
            }
        };
        DisconnectCleanly(*f_->session);
        QVERIFY(!f_->session->IsConnected());
        QCOMPARE(onCard, QStringList{});
    }

    // Neither command has anything to act on, so both return false and leave no prompt and no
    // notification.
    void cancelledDialogAndDisconnectWithoutLibraryDoNothing() {
        QVERIFY(!RunManualConnectCommand(*f_->session, f_->prompt, QString()));
        QVERIFY(!RunDisconnectCommand(*f_->session, f_->prompt));
        QVERIFY(f_->prompt.shown.isEmpty());
        QVERIFY(f_->host.notifications.isEmpty());
    }

    void failedDisconnectIsShownAndKeepsTheLibraryOpen() {
        f_->session->ConnectDatabase(f_->card.CardFolder());
        CreateArtist(f_->session->Db(), QStringLiteral("Unsaved"));  // a library unchanged stays
        f_->files.failRename = {QStringLiteral("ldb.db")};
        // The session reports a failed write-back with an exception; the command turns it into a
        // warning for the user and a false result, with the library still open for another try.
        QVERIFY(!RunDisconnectCommand(*f_->session, f_->prompt));
        QVERIFY(f_->session->IsConnected());
        QCOMPARE(f_->prompt.shown.size(), 1);
        QCOMPARE(f_->prompt.shown[0].icon, Prompt::Icon::Warning);
        QVERIFY(
            f_->prompt.shown[0].text.contains(QStringLiteral("Could not write the library back")));
    }

    void disconnectAsksBeforeWritingOverAChangedCard_data() {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("write over it") << true;
        QTest::newRow("keep the card's") << false;
    }
    void disconnectAsksBeforeWritingOverAChangedCard() {
        QFETCH(bool, overwrite);
        f_->session->ConnectDatabase(f_->card.CardFolder());
        CreateArtist(f_->session->Db(), QStringLiteral("Mine"));
        // Changes the card's file behind the session's back, while the session holds an edit of
        // its own. The two versions cannot both survive, so the user has to choose.
        RunSql(f_->card.LibraryPath(), QStringLiteral("UPDATE dbinfo SET DB_Version = 4"));
        f_->prompt.SetNextAnswer(overwrite);

        QCOMPARE(RunDisconnectCommand(*f_->session, f_->prompt), overwrite);
        QCOMPARE(f_->prompt.shown.size(), 1);
        QVERIFY(f_->prompt.shown[0].question);
        QVERIFY2(f_->prompt.shown[0].text.contains(QStringLiteral("changed by another program")),
                 qPrintable(f_->prompt.shown[0].text));
        QVERIFY(!f_->prompt.shown[0].defaultYes);  // a Yes loses the card's changes
        // Yes writes the session's library over the card's and disconnects. No leaves the card as
        // the other program made it, returns false and keeps the session open, so the edit is not
        // lost.
        QCOMPARE(f_->session->IsConnected(), !overwrite);
        QCOMPARE(ArtistNames(f_->card.LibraryPath()),
                 overwrite ? QStringLiteral("Mine") : QString());
    }

    void commandsAreHeldOffWhileACopyLetsEventsRun() {
        f_->session->ConnectDatabase(f_->card.CardFolder());
        bool heldOff = false;
        f_->host.onEvents = [&] {
            // The flag limits this to the first round of events. Both commands are tried in the
            // middle of the disconnect and must return false, with a notification asking the user
            // to wait.
            if (!heldOff) {
                heldOff = true;
                QVERIFY(!RunDisconnectCommand(*f_->session, f_->prompt));
                QVERIFY(!RunConnectCommand(*f_->session, f_->prompt));
            }
        };
        DisconnectCleanly(*f_->session);
        QVERIFY(heldOff);
        QVERIFY(f_->host.NotificationTexts().contains(
            QStringLiteral("Please wait until the current operation has finished")));
        QVERIFY(!f_->session->IsConnected());
        // The gate has to be free again afterwards, or later commands would be turned away as
        // well.
        QVERIFY(!f_->session->Gate().IsBusy());
    }
};

QTEST_GUILESS_MAIN(LibrarySessionTest)
#include "library_session_test.moc"
