/*
 * Tests RunClearCommand against a real library on a temporary card, with prompt, host, clock and
 * file system replaced by fakes. Qt Test calls init before each test slot and cleanup after it, so
 * a slot starts with a connected session holding two songs. A slot scripts the prompt's answer or
 * a fault, runs the command, then checks the return value, the song count, the song folder and
 * what the fakes recorded.
 */
#include "library/clear_command.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "fake_clock.h"
#include "fake_host.h"
#include "fake_prompt.h"
#include "faulty_file_system.h"
#include "fixed_volumes.h"
#include "fixture_card.h"
#include "library/library_keys.h"
#include "library/library_session.h"
#include "library_builder.h"

using namespace orvane;
using namespace orvane::test;

class ClearCommandTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;
    std::unique_ptr<FixtureCard> card_;
    std::unique_ptr<FaultyFileSystem> files_;
    FixedVolumes volumes_;
    FakeHost host_;
    FakeClock clock_;
    FakePrompt prompt_;
    // Declared last so that it is destroyed first, while the services handed to it in init still
    // exist.
    std::unique_ptr<LibrarySession> session_;

    // Counts through the session's own connection, so it can be used only while the session is
    // connected.
    qint32 Songs() {
        return session_->Db()
            .QueryRow(QStringLiteral("SELECT count(*) FROM songinfo"))
            .value()
            .toInt32();
    }

private Q_SLOTS:
    void init() {
        card_ = std::make_unique<FixtureCard>();
        files_ = std::make_unique<FaultyFileSystem>();
        host_ = FakeHost();
        prompt_ = FakePrompt();
        session_ = std::make_unique<LibrarySession>(LibrarySession::Services{
            *files_, volumes_, host_, clock_, AppPaths::InFolder(home_.path())});
        session_->ConnectDatabase(card_->cardFolder());
        LibraryBuilder library(session_->Db(), card_->cardFolder());
        SongSpec song;
        song.title = QStringLiteral("A");
        song.artist = QStringLiteral("Nova");
        song.album = QStringLiteral("Blue");
        library.AddSong(song);
        // The same SongSpec is reused, so the second song keeps the album Blue and its file is
        // Other/Blue/B.wma.
        song.title = QStringLiteral("B");
        song.artist = QStringLiteral("Other");
        library.AddSong(song);
        // Starts the host's records afresh after the setup, because the tests compare whole
        // notification and browser lists with what the command alone produces.
        host_ = FakeHost();
    }
    void cleanup() { session_.reset(); }

    void notConnectedIsRefused() {
        session_->DisconnectDatabase();
        QVERIFY(!RunClearCommand(*session_, prompt_));
        QCOMPARE(prompt_.shown.size(), 1);
        QCOMPARE(prompt_.shown[0].title, QStringLiteral("Orvane"));
        QCOMPARE(prompt_.shown[0].text, QStringLiteral("You must connect to database first."));
    }

    void answeringNoChangesNothing() {
        prompt_.setNextAnswer(false);
        QVERIFY(!RunClearCommand(*session_, prompt_));
        QCOMPARE(prompt_.shown.size(), 1);
        QCOMPARE(prompt_.shown[0].text,
                 QStringLiteral("Are you want to clear entire music library?\n(This operation "
                                "will erase all records, and delete all associated files)"));
        QCOMPARE(Songs(), 2);
        QVERIFY(!QDir(card_->songFolder()).isEmpty());
        QVERIFY(host_.notifications.isEmpty());
    }

    void clearsRecordsAndFilesWithItsNotices() {
        prompt_.setNextAnswer(true);
        QVERIFY(RunClearCommand(*session_, prompt_));
        QCOMPARE(Songs(), 0);
        // Clearing also sets the key counter back, so the next key handed out is 1 again.
        QCOMPARE(NextLibraryKey(session_->Db()), 1);
        QVERIFY(QDir(card_->songFolder()).exists());
        // The song folder itself stays. NoDotAndDotDot is needed because the . and .. entries
        // would otherwise count as content.
        QVERIFY(QDir(card_->songFolder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
        QCOMPARE(host_.notificationTexts(),
                 (QStringList{"Clearing database...", "Database cleared, deleting files...",
                              "Complete. You library is empty now"}));
        // The browser is switched off for the work and on again at the end.
        QCOMPARE(host_.browserEnabled, (QList<bool>{false, true}));
        QCOMPARE(prompt_.shown.size(), 1);  // only the question
    }

    void fileThatCannotBeDeletedIsReported() {
        // Takes effect although the session already exists, since the session works through this
        // same object.
        files_->failRemoveFile = {QStringLiteral("/B.wma")};
        prompt_.setNextAnswer(true);
        // Still a success: the records are gone, and the file left behind is only reported in a
        // second prompt, a warning.
        QVERIFY(RunClearCommand(*session_, prompt_));
        QCOMPARE(Songs(), 0);
        QCOMPARE(prompt_.shown.size(), 2);
        QCOMPARE(prompt_.shown[1].icon, Prompt::Icon::Warning);
        QVERIFY2(prompt_.shown[1].text.contains(QStringLiteral("1 files")),
                 qPrintable(prompt_.shown[1].text));
        QVERIFY(QFile::exists(card_->songFolder() + QStringLiteral("Other/Blue/B.wma")));
    }

    void failingStatementClearsNothing() {
        // Makes the clearing fail on a missing table. Both songs and their files must survive, and
        // the browser must be enabled again on this path too.
        session_->Db().ExecuteBatch(QStringLiteral("DROP TABLE album_art"));
        prompt_.setNextAnswer(true);
        QVERIFY(!RunClearCommand(*session_, prompt_));
        QCOMPARE(Songs(), 2);
        QVERIFY(!QDir(card_->songFolder()).isEmpty());
        QCOMPARE(host_.browserEnabled, (QList<bool>{false, true}));
        QVERIFY(prompt_.shown.last().text.contains(QStringLiteral("nothing was deleted")));
    }
};

QTEST_GUILESS_MAIN(ClearCommandTest)
#include "clear_command_test.moc"
