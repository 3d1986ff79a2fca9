/*
 * Checks the removal of library items and the gate that keeps operations apart, on a card with a
 * single song. init() builds a new session for each test and keeps the song's id in song_, which
 * the tests pass on as an item id. The gate is tested from both sides: a removal must not start
 * while another operation holds it, and must hold it itself while it lets events run.
 */
#include "commands/remove_command.h"

#include <QTest>

#include "library_builder.h"
#include "session_fixture.h"

using namespace orvane;
using namespace orvane::test;

class RemoveCommandTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> f_;
    qint32 song_ = 0;

private Q_SLOTS:
    void init() {
        f_ = std::make_unique<SessionFixture>();
        LibraryBuilder library(f_->Db(), f_->card.CardFolder());
        TestSong song;
        song.title = QStringLiteral("One");
        song.artist = QStringLiteral("Nova");
        song.album = QStringLiteral("Blue");
        song.genre = QStringLiteral("Pop");
        song_ = library.AddSong(song);
    }
    void cleanup() { f_.reset(); }

    void kindsByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("song") << "song" << int(LibraryItemKind::Song);
        QTest::newRow("album") << "album" << int(LibraryItemKind::Album);
        QTest::newRow("artist") << "artist" << int(LibraryItemKind::Artist);
        QTest::newRow("genre") << "genre" << int(LibraryItemKind::Genre);
        QTest::newRow("playlist") << "playlist" << int(LibraryItemKind::Playlist);
        // Names are matched with their case, so "Song" finds no kind; -1 stands for the empty
        // result.
        QTest::newRow("unknown") << "Song" << -1;
    }
    void kindsByName() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        const auto found = LibraryItemKindNamed(name);
        QCOMPARE(found ? int(*found) : -1, kind);
    }

    void existsLooksAtTheKindsOwnTable() {
        QVERIFY(LibraryItemExists(*f_->session, LibraryItemKind::Song, song_));
        // The song's id asked for as an album must not be found, which holds only while no album
        // has the same id.
        QVERIFY(!LibraryItemExists(*f_->session, LibraryItemKind::Album, song_));
        QVERIFY(!LibraryItemExists(*f_->session, LibraryItemKind::Playlist, 999));
    }

    void removalIsHeldOffWhileAnotherOperationRuns() {
        {
            // The inner block ends this scope and frees the gate, so that the second removal below
            // can run.
            OperationGate::BusyScope busy(f_->session->Gate());
            QVERIFY(!RemoveLibraryItem(*f_->session, LibraryItemKind::Song, song_));
        }
        QVERIFY(LibraryItemExists(*f_->session, LibraryItemKind::Song, song_));
        QVERIFY(f_->host.NotificationTexts().contains(
            QStringLiteral("Please wait until the current operation has finished")));

        const auto report = RemoveLibraryItem(*f_->session, LibraryItemKind::Song, song_);
        QVERIFY(report);
        QCOMPARE(report->songsRemoved, 1);
        QVERIFY(!f_->session->Gate().IsBusy());
    }

    void otherCommandsAreHeldOffWhileARemovalLetsEventsRun() {
        bool heldOff = false;
        // Events may run more than once during the removal; the "or" keeps a later call from
        // clearing a hold-off already seen.
        f_->host.onEvents = [&] { heldOff = heldOff || f_->session->Gate().HoldOff(); };
        QVERIFY(RemoveLibraryItem(
            *f_->session, LibraryItemKind::Artist,
            f_->Value(QStringLiteral("SELECT FK_Artist_ID FROM artist")).toInt32()));
        QVERIFY(heldOff);
        // The callback refers to the local heldOff, while the host lives on until cleanup().
        f_->host.onEvents = nullptr;
    }
};

QTEST_GUILESS_MAIN(RemoveCommandTest)
#include "remove_command_test.moc"
