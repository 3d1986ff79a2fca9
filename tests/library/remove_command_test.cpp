/*
 * Tests naming the kinds of library items, checking that an item exists and removing one from a
 * card's library. Before each test, init builds a session on the fakes and adds one song, whose
 * key goes to song_; cleanup drops the session afterwards. The folders, host and clock are members
 * that last across the tests, so what one test leaves in the host is still there for the next.
 */
#include "library/remove_command.h"

#include <QTemporaryDir>
#include <QTest>

#include "fake_clock.h"
#include "fake_host.h"
#include "faulty_file_system.h"
#include "fixed_volumes.h"
#include "fixture_card.h"
#include "library/library_session.h"
#include "library_builder.h"

using namespace orvane;
using namespace orvane::test;

class RemoveCommandTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;
    FixtureCard card_;
    FixedVolumes volumes_;
    FakeHost host_;
    FakeClock clock_;
    std::unique_ptr<LibrarySession> session_;
    qint32 song_ = 0;

private Q_SLOTS:
    void init() {
        session_ = std::make_unique<LibrarySession>(LibrarySession::Services{
            LocalFileSystem(), volumes_, host_, clock_, AppPaths::InFolder(home_.path())});
        session_->ConnectDatabase(card_.cardFolder());
        LibraryBuilder library(session_->Db(), card_.cardFolder());
        SongSpec song;
        song.title = QStringLiteral("One");
        song.artist = QStringLiteral("Nova");
        song.album = QStringLiteral("Blue");
        song.genre = QStringLiteral("Pop");
        song_ = library.AddSong(song);
    }
    void cleanup() { session_.reset(); }

    void kindsByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("song") << "song" << int(LibraryItemKind::Song);
        QTest::newRow("album") << "album" << int(LibraryItemKind::Album);
        QTest::newRow("artist") << "artist" << int(LibraryItemKind::Artist);
        QTest::newRow("genre") << "genre" << int(LibraryItemKind::Genre);
        QTest::newRow("playlist") << "playlist" << int(LibraryItemKind::Playlist);
        // Names are matched by case, so "Song" gives no kind; -1 stands for the empty result.
        QTest::newRow("unknown") << "Song" << -1;
    }
    void kindsByName() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        const auto found = LibraryItemKindNamed(name);
        QCOMPARE(found ? int(*found) : -1, kind);
    }

    void existsLooksAtTheKindsOwnTable() {
        QVERIFY(LibraryItemExists(*session_, LibraryItemKind::Song, song_));
        // The key belongs to a song, so the same number asked of the albums must find nothing.
        QVERIFY(!LibraryItemExists(*session_, LibraryItemKind::Album, song_));
        QVERIFY(!LibraryItemExists(*session_, LibraryItemKind::Playlist, 999));
    }

    void removalIsHeldOffWhileAnotherOperationRuns() {
        {
            // The scope marks the session busy until the block ends. The second removal below has
            // to come after it, or it would be refused as well.
            LibrarySession::BusyScope busy(*session_);
            QVERIFY(!RemoveLibraryItem(*session_, LibraryItemKind::Song, song_));
        }
        QVERIFY(LibraryItemExists(*session_, LibraryItemKind::Song, song_));
        QVERIFY(host_.notificationTexts().contains(
            QStringLiteral("Please wait until the current operation has finished")));

        const auto report = RemoveLibraryItem(*session_, LibraryItemKind::Song, song_);
        QVERIFY(report);
        QCOMPARE(report->songsRemoved, 1);
        QVERIFY(!session_->IsBusy());
    }

    void otherCommandsAreHeldOffWhileARemovalLetsEventsRun() {
        bool heldOff = false;
        // Once HoldOff has returned true it is not called again, so one refusal during the removal
        // is enough.
        host_.onEvents = [&] { heldOff = heldOff || session_->HoldOff(); };
        RemoveLibraryItem(*session_, LibraryItemKind::Artist,
                          session_->Db()
                              .QueryRow(QStringLiteral("SELECT FK_Artist_ID FROM artist"))
                              .value()
                              .toInt32());
        QVERIFY(heldOff);
        // The callback refers to the local heldOff while host_ lives on, so it is dropped here.
        host_.onEvents = nullptr;
    }
};

QTEST_GUILESS_MAIN(RemoveCommandTest)
#include "remove_command_test.moc"
