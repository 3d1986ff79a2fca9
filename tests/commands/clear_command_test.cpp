/*
 * Checks that a clear works in two stages: the command empties the records at once, while the song
 * files stay on the card until the disconnect has written the empty library back. Each test starts
 * from a new session with two songs and sets the answer to the question in the fixture's prompt.
 * The fixture's files can be told to fail a rename or a removal, which shows what is kept when a
 * stage breaks off, and its host records notices, progress and the browser's state.
 */
#include "commands/clear_command.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include "commands/connection_commands.h"
#include "library/library_keys.h"
#include "library_builder.h"
#include "session_fixture.h"

using namespace orvane;
using namespace orvane::test;

class ClearCommandTest : public QObject {
    Q_OBJECT

private:
    // Held by pointer because Qt Test runs all tests on one object of this class: init builds a
    // new fixture for each test, and cleanup destroys it.
    std::unique_ptr<SessionFixture> f_;

    // Counts in the session's open database and not in the card's file, so it shows the effect of
    // a clear before any write-back.
    qint32 Songs() { return f_->Value(QStringLiteral("SELECT count(*) FROM songinfo")).toInt32(); }

private Q_SLOTS:
    // One TestSong is changed and added twice. The album stays "Blue", so the files are
    // Nova/Blue/A.wma and Other/Blue/B.wma, the paths the tests look for.
    void init() {
        f_ = std::make_unique<SessionFixture>();
        LibraryBuilder library(f_->Db(), f_->card.CardFolder());
        TestSong song;
        song.title = QStringLiteral("A");
        song.artist = QStringLiteral("Nova");
        song.album = QStringLiteral("Blue");
        library.AddSong(song);
        song.title = QStringLiteral("B");
        song.artist = QStringLiteral("Other");
        library.AddSong(song);
    }
    void cleanup() { f_.reset(); }

    void notConnectedIsRefused() {
        DisconnectCleanly(*f_->session);
        QVERIFY(!RunClearCommand(*f_->session, f_->prompt));
        QCOMPARE(f_->prompt.shown.size(), 1);
        QCOMPARE(f_->prompt.shown[0].title, QStringLiteral("Orvane"));
        QCOMPARE(f_->prompt.shown[0].text, QStringLiteral("You must connect to database first."));
    }

    void answeringNoChangesNothing() {
        f_->prompt.SetNextAnswer(false);
        QVERIFY(!RunClearCommand(*f_->session, f_->prompt));
        QCOMPARE(f_->prompt.shown.size(), 1);
        QCOMPARE(f_->prompt.shown[0].text,
                 QStringLiteral("Are you want to clear entire music library?\n(This operation "
                                "will erase all records, and delete all associated files)"));
        QCOMPARE(Songs(), 2);
        QVERIFY(!QDir(f_->card.SongFolder()).isEmpty());
        QVERIFY(f_->host.notifications.isEmpty());
    }

    void clearsRecordsAndFilesWithItsNotices() {
        f_->prompt.SetNextAnswer(true);
        QVERIFY(RunClearCommand(*f_->session, f_->prompt));
        QCOMPARE(Songs(), 0);
        // The keys start again at 1, as in a library that never held a song.
        QCOMPARE(NextLibraryKey(f_->session->Db()), 1);
        QCOMPARE(f_->host.NotificationTexts(),
                 (QStringList{"Clearing database...", "Database cleared, deleting files...",
                              "Complete. You library is empty now"}));
        // The browser is disabled once while the clear runs and enabled once after it.
        QCOMPARE(f_->host.browserEnabled, (QList<bool>{false, true}));
        QCOMPARE(f_->prompt.shown.size(), 1);  // only the question
        // The status bar shows it runs, the caption does not, and it ends.
        QCOMPARE(f_->host.progress.size(), 1);
        QCOMPARE(f_->host.progress[0].label, QStringLiteral("Clearing database"));
        QVERIFY(!f_->host.progress[0].inCaption);
        QCOMPARE(f_->host.captions, QStringList{QStringLiteral("Docomo Orvane")});
        // The card's library still names the files until the empty one replaces it.
        QVERIFY(QFile::exists(f_->card.SongFolder() + QStringLiteral("Other/Blue/B.wma")));

        DisconnectCleanly(*f_->session);
        QVERIFY(QDir(f_->card.SongFolder()).exists());
        // AllEntries counts folders as well as files, so the artist and album folders must be gone
        // too, while the song folder itself stays.
        QVERIFY(QDir(f_->card.SongFolder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    }

    // Songs imported after the clear, in the same session, are not among the files it deletes.
    void songsAddedAfterTheClearStay() {
        f_->prompt.SetNextAnswer(true);
        QVERIFY(RunClearCommand(*f_->session, f_->prompt));
        LibraryBuilder library(f_->Db(), f_->card.CardFolder());
        TestSong song = TestSong::Of(QStringLiteral("New"), QStringLiteral("Nova"),
                                     QStringLiteral("Blue"), QStringLiteral("Pop"));
        // The new song shares the folder Nova/Blue with the deleted A.wma but has its own file
        // name. The folder must therefore survive with only the old file removed, while "Other",
        // which gets no new song, goes as a whole.
        song.fileName = QStringLiteral("New_001.wma");
        library.AddSong(song);

        DisconnectCleanly(*f_->session);
        QVERIFY(QFile::exists(f_->card.SongFolder() + QStringLiteral("Nova/Blue/New_001.wma")));
        QVERIFY(!QFile::exists(f_->card.SongFolder() + QStringLiteral("Nova/Blue/A.wma")));
        QVERIFY(!QFile::exists(f_->card.SongFolder() + QStringLiteral("Other")));
    }

    void failedWriteBackDeletesNoFile() {
        f_->prompt.SetNextAnswer(true);
        QVERIFY(RunClearCommand(*f_->session, f_->prompt));
        // Set after the clear, so it is the disconnect that meets the failure, when it replaces
        // the library file on the card.
        f_->files.failRename = {QStringLiteral("WM_SYSTEM/ldb.db")};
        const QByteArray before = FileBytes(f_->card.LibraryPath());
        QVERIFY_THROWS_EXCEPTION(WriteBackError, f_->session->DisconnectDatabase());
        QVERIFY(QFile::exists(f_->card.SongFolder() + QStringLiteral("Nova/Blue/A.wma")));
        QVERIFY(QFile::exists(f_->card.SongFolder() + QStringLiteral("Other/Blue/B.wma")));
        QCOMPARE(FileBytes(f_->card.LibraryPath()), before);
        // The session stays connected after the failure, and the files stay because the library on
        // the card still names them.
        QVERIFY(f_->session->IsConnected());
    }

    void fileThatCannotBeDeletedIsReportedAtDisconnectAndRetried() {
        // Only B's file resists; the disconnect still succeeds and shows one warning, the second
        // prompt after the clear's question.
        f_->files.failRemoveFile = {QStringLiteral("/B.wma")};
        f_->prompt.SetNextAnswer(true);
        QVERIFY(RunClearCommand(*f_->session, f_->prompt));
        QVERIFY(RunDisconnectCommand(*f_->session, f_->prompt));
        QCOMPARE(f_->prompt.shown.size(), 2);
        QCOMPARE(f_->prompt.shown[1].icon, Prompt::Icon::Warning);
        QVERIFY2(f_->prompt.shown[1].text.contains(QStringLiteral("could not be deleted")),
                 qPrintable(f_->prompt.shown[1].text));
        QVERIFY(QFile::exists(f_->card.SongFolder() + QStringLiteral("Other/Blue/B.wma")));

        f_->files.failRemoveFile.clear();
        // Connecting to the same card tries the deletion again, so the file left over must have
        // been remembered beyond the disconnect.
        f_->session->ConnectDatabase(f_->card.CardFolder());
        QVERIFY(!QFile::exists(f_->card.SongFolder() + QStringLiteral("Other/Blue/B.wma")));
    }

    void failingStatementClearsNothing() {
        // Without this table one of the clear's statements fails. Both songs must still be there
        // afterwards, and the browser must be enabled again on this path too.
        f_->session->Db().ExecuteBatch(QStringLiteral("DROP TABLE album_art"));
        f_->prompt.SetNextAnswer(true);
        QVERIFY(!RunClearCommand(*f_->session, f_->prompt));
        QCOMPARE(Songs(), 2);
        QVERIFY(!QDir(f_->card.SongFolder()).isEmpty());
        QCOMPARE(f_->host.browserEnabled, (QList<bool>{false, true}));
        QVERIFY(f_->prompt.shown.last().text.contains(QStringLiteral("nothing was deleted")));
    }
};

QTEST_GUILESS_MAIN(ClearCommandTest)
#include "clear_command_test.moc"
