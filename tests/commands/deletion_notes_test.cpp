/*
 * Checks that the numbers told before a deletion agree with what the deletion then does. Each test
 * starts from a new library of five songs and one playlist, whose keys are kept under short names
 * that the data rows refer to. Removals of one item or of several are then measured on the
 * session's database, and for several also on the files waiting to be deleted and on the undo
 * history. The last test compares only the wording of the notes.
 */
#include "commands/deletion_notes.h"

#include <QTest>

#include "library/library_db.h"
#include "library_builder.h"
#include "library_tables.h"
#include "session_fixture.h"

using namespace orvane;
using namespace orvane::test;

// The library mixes its names across albums, as real ones do: Vega sings in Nova's album Blue,
// an album of genre Pop, and Orb's Jazz album Green holds a Pop song.
class DeletionNotesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> f_;
    // The data rows carry these short names instead of keys, because Qt Test runs a _data function
    // before init has built the library for its rows.
    QHash<QString, qint32> keys_;

    qint32 Songs() { return f_->Value(QStringLiteral("SELECT count(*) FROM songinfo")).toInt32(); }

private Q_SLOTS:
    void init() {
        f_ = std::make_unique<SessionFixture>();
        LibraryBuilder library(f_->Db(), f_->card.CardFolder());
        keys_.clear();
        // "One" is the song that the rows call "song". It is also on the playlist and on the album
        // Blue, so it can be reached through several items at once.
        keys_[QStringLiteral("song")] = library.AddSong(TestSong::Of("One", "Nova", "Blue", "Pop"));
        library.AddSong(TestSong::Of("Two", "Vega", "Blue", "Rock"));
        const qint32 three = library.AddSong(TestSong::Of("Three", "Vega", "Red", "Rock"));
        library.AddSong(TestSong::Of("Four", "Orb", "Green", "Jazz"));
        library.AddSong(TestSong::Of("Five", "Orb", "Green", "Pop"));
        const qint32 mix = library.AddPlaylist(QStringLiteral("Mix"));
        library.AddToPlaylist(mix, keys_[QStringLiteral("song")]);
        library.AddToPlaylist(mix, three);
        keys_[QStringLiteral("playlist")] = mix;
        // Albums, artists and genres come into being when their songs are added, so their keys are
        // read back by name.
        const auto key = [&](const char* sql) {
            return f_->Value(QString::fromLatin1(sql)).toInt32();
        };
        keys_[QStringLiteral("album")] =
            key("SELECT FK_Album_ID FROM album WHERE Album_Name = 'Blue'");
        keys_[QStringLiteral("Nova")] =
            key("SELECT FK_Artist_ID FROM artist WHERE Artist_Name = 'Nova'");
        keys_[QStringLiteral("Vega")] =
            key("SELECT FK_Artist_ID FROM artist WHERE Artist_Name = 'Vega'");
        keys_[QStringLiteral("genre")] =
            key("SELECT FK_Genre_ID FROM genre WHERE Genre_Name = 'Pop'");
    }
    void cleanup() { f_.reset(); }

    // The count said under the question is what the removal then takes.
    void countIsWhatTheRemovalTakes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("songs");
        QTest::newRow("song") << int(LibraryItemKind::Song) << "song" << 1;
        QTest::newRow("album") << int(LibraryItemKind::Album) << "album" << 2;
        // Nova sings only "One", but the album Blue is hers and goes whole, so Vega's "Two" goes
        // with it: 2 songs.
        QTest::newRow("artist of an album with a guest")
            << int(LibraryItemKind::Artist) << "Nova" << 2;
        // Vega's own songs are "Two" and "Three". "One" stays, although it is on the same album as
        // "Two", because that album is not Vega's.
        QTest::newRow("artist singing in another's album")
            << int(LibraryItemKind::Artist) << "Vega" << 2;
        // "One" and "Five" are Pop songs, and "Two", a Rock song, goes because its album Blue is
        // Pop. "Four" stays on its Jazz album: 3 songs.
        QTest::newRow("genre with its albums' songs")
            << int(LibraryItemKind::Genre) << "genre" << 3;
        QTest::newRow("playlist with its tracks")
            << int(LibraryItemKind::Playlist) << "playlist" << 2;
    }
    void countIsWhatTheRemovalTakes() {
        QFETCH(int, kind);
        QFETCH(QString, item);
        QFETCH(int, songs);
        const auto itemKind = static_cast<LibraryItemKind>(kind);
        const qint32 key = keys_.value(item);
        // Asked before the removal, since the item has to be there to be counted.
        QCOMPARE(SongsRemovedWith(f_->Db(), itemKind, key), songs);
        const qint32 before = Songs();
        // The last argument makes a playlist's tracks go with it, which is what the count above
        // assumes for a playlist.
        QVERIFY(RemoveLibraryItem(*f_->session, itemKind, key, true));
        QCOMPARE(before - Songs(), songs);
    }

    // Several items go as one change, each song once, under one progress.
    void severalItemsGoAsOneChange_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("withTracks");
        QTest::addColumn<int>("songs");
        QTest::addColumn<int>("playlists");
        // Blue holds "One" and "Two", Vega sings "Two" and "Three": 3 songs, as "Two" counts once.
        // The playlist stays, although both of its songs go.
        QTest::newRow("album and an artist singing in it")
            << QStringList{"album", "Vega"} << false << 3 << 1;
        // The genre takes "One", "Two" and "Five", and the song named beside it is "One" again, so
        // the sum stays 3.
        QTest::newRow("genre and a song of it") << QStringList{"genre", "song"} << false << 3 << 1;
        // Without its tracks a playlist takes no song along, so the songs stay at 5 and only the
        // playlist goes.
        QTest::newRow("playlist alone") << QStringList{"playlist"} << false << 0 << 0;
        // The tracks are "One" and "Three", and "One" is also named by itself: 2 songs, not 3.
        QTest::newRow("playlist with its tracks and one of them")
            << QStringList{"playlist", "song"} << true << 2 << 0;
    }
    void severalItemsGoAsOneChange() {
        QFETCH(QStringList, items);
        QFETCH(bool, withTracks);
        QFETCH(int, songs);
        QFETCH(int, playlists);
        // The history has to be kept before the removal runs, or there would be no step to look at
        // afterwards.
        f_->session->History().SetKept(true);
        const QHash<QString, LibraryItemKind> kinds = {{"song", LibraryItemKind::Song},
                                                       {"album", LibraryItemKind::Album},
                                                       {"Vega", LibraryItemKind::Artist},
                                                       {"genre", LibraryItemKind::Genre},
                                                       {"playlist", LibraryItemKind::Playlist}};
        QList<LibraryItem> removed;
        for (const QString& item : items) {
            removed.append({kinds.value(item), keys_.value(item)});
        }
        const qint32 before = Songs();
        const auto report = RemoveLibraryItems(*f_->session, removed, withTracks);
        QVERIFY(report);
        QCOMPARE(report->songsRemoved, songs);
        QCOMPARE(before - Songs(), songs);
        QCOMPARE(f_->Value(QStringLiteral("SELECT count(*) FROM playlist")).toInt32(), playlists);
        // Each removed song leaves one file to delete at the next write-back; a song reached
        // through two items must not be listed twice.
        QCOMPARE(f_->session->Card().PendingDeletes(), songs);
        // Each progress has the songs of the whole removal as its total, not those of a single
        // item.
        for (const Progress& progress : f_->host.progress) {
            QCOMPARE(progress.total, quint64(songs));
        }
        // The next step to undo holds all the songs together, which shows that the items went as
        // one change.
        const auto step = f_->session->History().NextUndo(f_->Db());
        QVERIFY(step);
        QCOMPARE(step->songs, songs);
    }

    // A cancel, or a statement that fails part way, leaves the library and the files to
    // delete as they were.
    void aStoppedRemovalTakesEverythingBack_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("failed") << false;
    }
    void aStoppedRemovalTakesEverythingBack() {
        QFETCH(bool, cancel);
        f_->session->History().SetKept(true);
        const QStringList before = EveryTable(f_->Db());
        int passes = 0;
        // The removal lets the host handle events while it works. The third pass is the one that
        // acts, so the stop comes when part of the work is done.
        f_->host.onEvents = [&] {
            if (++passes != 3) {
                return;
            }
            if (cancel) {
                f_->host.cancelRequested = true;
            } else {
                // The table is dropped in the middle of the removal, so a later statement fails.
                // The comparison below then holds only if taking the removal back restores this
                // table as well.
                f_->Db().ExecuteBatch(QStringLiteral("DROP TABLE playlist_item"));
            }
        };
        // Together these take four songs: the genre "One", "Two" and "Five", the artist "Two" and
        // "Three".
        const QList<LibraryItem> removed = {{LibraryItemKind::Genre, keys_.value("genre")},
                                            {LibraryItemKind::Artist, keys_.value("Vega")}};
        // The two ways to stop are told apart: a cancel comes back as a report with no songs
        // removed, while a failed statement throws.
        if (cancel) {
            const auto report = RemoveLibraryItems(*f_->session, removed);
            QVERIFY(report && report->cancelled);
            QCOMPARE(report->songsRemoved, 0);
        } else {
            QVERIFY_THROWS_EXCEPTION(DbError, RemoveLibraryItems(*f_->session, removed));
        }
        QCOMPARE(EveryTable(f_->Db()), before);
        QCOMPARE(f_->session->Card().PendingDeletes(), 0);
        QVERIFY(!f_->session->History().NextUndo(f_->Db()));
    }

    void notesSayHowMuchGoes_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("expected");
        // The shared ending of the notes on several files; the row for one song has its own, with
        // "goes" instead of "go".
        const QString later = QStringLiteral(" go when the library is written back to the card.");
        QTest::newRow("no song") << SongsDeletedNote(0) << "No song will be deleted.";
        QTest::newRow("one song") << SongsDeletedNote(1)
                                  << "1 song and its file on the card will be deleted. The file "
                                     "goes when the library is written back to the card.";
        QTest::newRow("twelve songs")
            << SongsDeletedNote(12)
            << "12 songs and their files on the card will be deleted. The files" + later;
        QTest::newRow("playlist") << PlaylistDeletedNote(1)
                                  << "The playlist of 1 song will be deleted; the next question "
                                     "asks whether its songs go too.";
        QTest::newRow("playlists") << PlaylistsDeletedNote(3)
                                   << "The playlists hold 3 songs in all; the next question asks "
                                      "whether their songs go too.";
        QTest::newRow("clear") << LibraryClearedNote(12)
                               << "All 12 songs and every file in the card's song folder will be "
                                  "deleted. The files" +
                                      later;
        // With no songs the note still warns, because a clear empties the song folder of every
        // file, whether or not the library has a record of it.
        QTest::newRow("clear an empty library")
            << LibraryClearedNote(0)
            << "The library holds no songs. Every file in the card's song folder will be "
               "deleted when the library is written back to the card.";
        // With nothing to delete the part about song files is left out, instead of saying 0.
        QTest::newRow("quit") << WriteBackNote(0)
                              << "The library will be written back to the card.";
        QTest::newRow("quit with deletes")
            << WriteBackNote(2)
            << "The library will be written back to the card, and 2 song files deleted from it.";
    }
    void notesSayHowMuchGoes() {
        QFETCH(QString, note);
        QFETCH(QString, expected);
        QCOMPARE(note, expected);
    }
};

QTEST_GUILESS_MAIN(DeletionNotesTest)
#include "deletion_notes_test.moc"
