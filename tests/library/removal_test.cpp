/*
 * Removes songs, playlists, albums, artists and genres from a fixture library and checks which
 * records go, which stay because another song uses them, and what the caption shows meanwhile.
 * Each test gets its own Scene, which ties the open library, a recording host and a callback for
 * song files into one RemovalContext. A test fills the library through the builder, runs a removal
 * on that context, then counts rows and looks at the collected files and captions. The removals
 * only hand file paths over, so a file counts as dealt with once its path is in handedOver.
 */
#include "library/removal.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

#include "fake_host.h"
#include "faulty_file_system.h"
#include "fixture_card.h"
#include "library/library_db.h"
#include "library_builder.h"
#include "platform/platform_texts.h"

using namespace orvane;
using test::TestSong;

// Needed for the TestSong column of sharedRecordsStay. It has to stand at global scope because the
// macro specialises a Qt template.
Q_DECLARE_METATYPE(TestSong)

namespace {

// A fixture card with its library open, a recording window, and the song files the removals
// hand over for deleting after the commit.
struct Scene {
    // The order of the members matters: they are constructed from top to bottom, and library and
    // context are built from card, db and host.
    test::FixtureCard card;
    LibraryDb db;
    test::FakeHost host;
    test::LibraryBuilder library{db, card.CardFolder()};
    QStringList handedOver;
    // The callback captures this, so a Scene must stay where it was built. The test class
    // therefore holds it by pointer and does not copy or move it.
    RemovalContext context{db, host, card.CardFolder(),
                           [this](const QString& file) { handedOver.append(file); }};

    // The body runs after all members are constructed, so library and context receive a database
    // that is not open yet.
    Scene() { db.OpenFile(card.LibraryPath()); }
};

// This order gives the numbers from AllCounts() their meaning, and tests compare them by position.
// Adding or moving a table changes the expected lists as well.
const QStringList kTables{QStringLiteral("songinfo"),    QStringLiteral("playlist_item"),
                          QStringLiteral("artist"),      QStringLiteral("album"),
                          QStringLiteral("albumartist"), QStringLiteral("genre"),
                          QStringLiteral("playlist")};

// Spells the caption out instead of calling the library's own function, so a change to its wording
// fails here.
QString Removing(int percent) {
    return QStringLiteral("Docomo Orvane [Removing... - %1%]").arg(percent);
}

// One value for each way of removing something, with two for a playlist: with its songs or just
// the playlist itself. Run() maps each to its call.
enum class Operation { Song, PlaylistWithTracks, PlaylistOnly, Album, Artist, Genre };

}  // namespace

class RemovalTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Scene> s_;

    qint32 Count(const QString& table) { return s_->library.Count(table); }
    qint32 CountWhere(const QString& table, const QString& condition) {
        return s_->library.CountWhere(table, condition);
    }
    // A snapshot in the order of kTables. Two equal snapshots mean that no table gained or lost
    // rows on balance, not that the rows are the same ones.
    QList<qint32> AllCounts() {
        QList<qint32> counts;
        for (const QString& table : kTables) {
            counts.append(Count(table));
        }
        return counts;
    }
    // Whether the song's file was handed over for deleting (removals never delete it
    // themselves).
    bool FileHandedOver(qint32 songKey) {
        // Compares whole strings, so the builder's path is cleaned to match the form the removal
        // hands over. Tests also ask about songs whose records are already gone.
        return s_->handedOver.contains(QDir::cleanPath(s_->library.SongFile(songKey)));
    }
    qint32 AddSong(const QString& title, const QString& artist, const QString& album,
                   const QString& genre) {
        return s_->library.AddSong(TestSong::Of(title, artist, album, genre));
    }
    // Lets a data row choose the removal. The meaning of key follows the operation: a song,
    // playlist, album, artist or genre key.
    RemovalReport Run(Operation operation, qint32 key) {
        RemovalContext& context = s_->context;
        switch (operation) {
            case Operation::Song:
                return RemoveSong(context, key);
            case Operation::PlaylistWithTracks:
                return RemovePlaylist(context, key, true);
            case Operation::PlaylistOnly:
                return RemovePlaylist(context, key, false);
            case Operation::Album:
                return RemoveAlbum(context, key);
            case Operation::Artist:
                return RemoveArtist(context, key);
            case Operation::Genre:
                return RemoveGenre(context, key);
        }
        // Reached only for a value outside the enumerators, as each of them returns above.
        return {};
    }
    // Makes later statements on this table fail, which is how the tests bring about an error in
    // the middle of a removal.
    void DropTable(const QString& table) {
        test::RunSql(s_->card.LibraryPath(), QStringLiteral("DROP TABLE ") + table);
    }

private Q_SLOTS:
    void init() { s_ = std::make_unique<Scene>(); }
    // Destroys the Scene before init() builds the next one. Without this the old one would live
    // until the new one was complete.
    void cleanup() { s_.reset(); }

    void onlySongTakesItsRecordsAndFile() {
        const qint32 song = AddSong("Dawn Song", "Nova", "Dawn", "Pop");
        const qint32 other = AddSong("Night Song", "Vega", "Night", "Jazz");

        const RemovalReport report = RemoveSong(s_->context, song);

        QCOMPARE(report.songsRemoved, 1);
        QCOMPARE(report.filesNotDeleted, 0);
        QVERIFY(FileHandedOver(song));
        QCOMPARE(CountWhere("songinfo", QStringLiteral("DB_Song_ID = %1").arg(song)), 0);
        QCOMPARE(CountWhere("artist", "Artist_Name = 'Nova'"), 0);
        QCOMPARE(CountWhere("album", "Album_Name = 'Dawn'"), 0);
        QCOMPARE(CountWhere("albumartist", "Album_Artist_Name = 'Nova'"), 0);
        QCOMPARE(CountWhere("genre", "Genre_Name = 'Pop'"), 0);
        // The other song and everything it uses stay.
        QVERIFY(!FileHandedOver(other));
        // Read in the order of kTables: one song, no playlist entry, one artist, album, album
        // artist and genre, and no playlist.
        QCOMPARE(AllCounts(), (QList<qint32>{1, 0, 1, 1, 1, 1, 0}));
    }

    // What another song shares with the removed one decides which records stay.
    void sharedRecordsStay_data() {
        QTest::addColumn<TestSong>("other");
        QTest::addColumn<int>("artists");
        QTest::addColumn<int>("albums");
        QTest::addColumn<int>("albumArtists");
        QTest::addColumn<int>("genres");
        // The removed song is Nova / Dawn / Pop.
        QTest::newRow("artist with other songs stays")
            << TestSong::Of("B", "Nova", "Night", "Jazz") << 1 << 1 << 1 << 1;
        // The album keeps its artist Nova, Nova's album artist and its genre Pop; Vega has an
        // album artist of its own from the song.
        QTest::newRow("album shared with another artist stays")
            << TestSong::Of("B", "Vega", "Dawn", "Jazz") << 2 << 1 << 2 << 2;
        // Nova, Dawn and Nova's album artist lose their only song and go. Pop is still used by B,
        // so one row is left in each table.
        QTest::newRow("genre with other songs stays")
            << TestSong::Of("B", "Vega", "Night", "Pop") << 1 << 1 << 1 << 1;
    }
    void sharedRecordsStay() {
        QFETCH(TestSong, other);
        QFETCH(int, artists);
        QFETCH(int, albums);
        QFETCH(int, albumArtists);
        QFETCH(int, genres);
        const qint32 song = AddSong("A", "Nova", "Dawn", "Pop");
        const qint32 kept = s_->library.AddSong(other);

        QCOMPARE(RemoveSong(s_->context, song).songsRemoved, 1);

        QCOMPARE(Count("artist"), artists);
        QCOMPARE(Count("album"), albums);
        QCOMPARE(Count("albumartist"), albumArtists);
        QCOMPARE(Count("genre"), genres);
        QCOMPARE(CountWhere("songinfo", QStringLiteral("DB_Song_ID = %1").arg(kept)), 1);
        // The counts alone could be right with the wrong artist left, so the survivor is checked
        // by name.
        QCOMPARE(CountWhere("artist", QStringLiteral("Artist_Name = '%1'").arg(other.artist)), 1);
    }

    void songFileFoundWithEitherRootPathForm_data() {
        QTest::addColumn<QString>("rootPath");
        QTest::newRow("as the import writes it") << "Nova\\Dawn\\";
        QTest::newRow("without the trailing separator") << "Nova\\Dawn";
        // With an empty root path the file lies directly in the song folder, without artist or
        // album folders.
        QTest::newRow("song folder itself") << "";
    }
    void songFileFoundWithEitherRootPathForm() {
        QFETCH(QString, rootPath);
        TestSong described = TestSong::Of("A", "Nova", "Dawn", "Pop");
        described.rootPath = rootPath;
        described.fileName = QStringLiteral("A_001.wma");
        const qint32 song = s_->library.AddSong(described);
        // Shows that adding the song hands nothing over, so the hit below comes from the removal.
        QVERIFY(!FileHandedOver(song));

        const RemovalReport report = RemoveSong(s_->context, song);

        QCOMPARE(report.filesNotDeleted, 0);
        QVERIFY(FileHandedOver(song));
    }

    // The library comes from the card; a stored path must not reach files elsewhere.
    void pathLeavingTheSongFolderIsNotFollowed_data() {
        QTest::addColumn<QString>("rootPath");
        QTest::addColumn<QString>("fileName");
        // One step up from the song folder reaches the card folder, where the test puts
        // victim.wma. The three rows reach that same file by different routes.
        QTest::newRow("root path climbs") << "..\\"
                                          << "victim.wma";
        // Enters Nova, returns to the song folder and goes up once more, so looking only at the
        // start of the path would miss it.
        QTest::newRow("root path climbs midway") << "Nova\\..\\..\\"
                                                 << "victim.wma";
        // Here the root path is harmless and the file name climbs, with forward slashes after a
        // backslash. The check has to cover the joined path and both separators.
        QTest::newRow("file name climbs") << "Nova\\"
                                          << "../../victim.wma";
    }
    void pathLeavingTheSongFolderIsNotFollowed() {
        QFETCH(QString, rootPath);
        QFETCH(QString, fileName);
        const QString victim = s_->card.CardFolder() + QStringLiteral("victim.wma");
        TestSong described = TestSong::Of("A", "Nova", "Dawn", "Pop");
        described.rootPath = rootPath;
        described.fileName = fileName;
        // The builder writes no file for this song; the test creates the one at the climbing path
        // itself.
        described.writeFile = false;
        const qint32 song = s_->library.AddSong(described);
        // The folders the path climbs through exist, so an unchecked delete would succeed.
        QVERIFY(QDir().mkpath(s_->card.SongFolder() + QStringLiteral("Nova")));
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        const RemovalReport report = RemoveSong(s_->context, song);

        QVERIFY(s_->handedOver.isEmpty());
        // A refused path is reported as a file not deleted, with the reason in firstFailure, but
        // it does not stop the removal: the song's records still go.
        QCOMPARE(report.filesNotDeleted, 1);
        QVERIFY2(report.firstFailure.contains(QStringLiteral("outside")),
                 qPrintable(report.firstFailure));
        QCOMPARE(report.songsRemoved, 1);
        QCOMPARE(Count("songinfo"), 0);
    }

    void fileIsHandedOverBeforeTheRecordsGoWithEventsBetween() {
        const qint32 song = AddSong("A", "Nova", "Dawn", "Pop");
        // Both start values would fail the checks below, so the test cannot pass if the callback
        // is never run.
        bool fileGone = false;
        int songRecords = -1;
        // Runs inside RemoveSong, while it lets the host handle events. At that moment the file
        // has been handed over and the song's record is still there.
        s_->host.onEvents = [&] {
            fileGone = FileHandedOver(song);
            songRecords = Count("songinfo");
        };

        QCOMPARE(RemoveSong(s_->context, song).songsRemoved, 1);

        QCOMPARE(s_->host.eventPasses, 1);
        QVERIFY(fileGone);
        QCOMPARE(songRecords, 1);
        QCOMPARE(Count("songinfo"), 0);
        // Removing a single song shows no progress, so the caption is not touched at all.
        QVERIFY(s_->host.captions.isEmpty());
    }

    void songRemovedWhileEventsRanIsLeftAlone() {
        const qint32 song = AddSong("A", "Nova", "Dawn", "Pop");
        // Takes the record away in the event pass between handing over the file and changing the
        // records, so the removal has to notice that its song is gone.
        s_->host.onEvents = [&] {
            s_->db.QueryRow(QStringLiteral("DELETE FROM songinfo WHERE DB_Song_ID = ?"), {song});
        };

        const RemovalReport report = RemoveSong(s_->context, song);

        QCOMPARE(report.songsRemoved, 0);
        // The artist has no song left but stays: once the song's record is missing, the removal
        // does not touch the related records either.
        QCOMPARE(Count("artist"), 1);
    }

    void keyNamingNothingChangesNothing_data() {
        QTest::addColumn<int>("operation");
        // True for removals of a whole group. These put the plain caption back even when there was
        // nothing to remove, while a single song leaves the caption alone.
        QTest::addColumn<bool>("group");
        QTest::newRow("song") << int(Operation::Song) << false;
        QTest::newRow("playlist with tracks") << int(Operation::PlaylistWithTracks) << true;
        QTest::newRow("playlist only") << int(Operation::PlaylistOnly) << true;
        QTest::newRow("album") << int(Operation::Album) << true;
        QTest::newRow("artist") << int(Operation::Artist) << true;
        QTest::newRow("genre") << int(Operation::Genre) << true;
    }
    void keyNamingNothingChangesNothing() {
        QFETCH(int, operation);
        QFETCH(bool, group);
        const qint32 song = AddSong("A", "Nova", "Dawn", "Pop");
        // With the playlist and its entry, all seven tables hold a row, so a stray delete in any
        // of them would show in the counts.
        s_->library.AddToPlaylist(s_->library.AddPlaylist("Run"), song);
        const QList<qint32> before = AllCounts();

        const RemovalReport report = Run(static_cast<Operation>(operation), 999);

        QCOMPARE(report.songsRemoved, 0);
        QCOMPARE(AllCounts(), before);
        QVERIFY(!FileHandedOver(song));
        QCOMPARE(s_->host.captions, group ? QStringList{texts::kAppCaption} : QStringList{});
    }

    void playlistWithoutTracksKeepsSongsAndEntries() {
        const qint32 a = AddSong("A", "Nova", "Dawn", "Pop");
        const qint32 b = AddSong("B", "Nova", "Dawn", "Pop");
        const qint32 run = s_->library.AddPlaylist("Run");
        const qint32 favourites = s_->library.AddPlaylist("Favourites");
        s_->library.AddToPlaylist(run, a);
        s_->library.AddToPlaylist(run, b);
        s_->library.AddToPlaylist(favourites, a);

        const RemovalReport report = RemovePlaylist(s_->context, run, false);

        QCOMPARE(report.songsRemoved, 0);
        QCOMPARE(CountWhere("playlist", QStringLiteral("Playlist_ID = %1").arg(run)), 0);
        QCOMPARE(CountWhere("playlist", QStringLiteral("Playlist_ID = %1").arg(favourites)), 1);
        // Only the row in playlist goes. The entries of the removed playlist stay in the table, as
        // do the songs they name.
        QCOMPARE(CountWhere("playlist_item", QStringLiteral("Playlist_ID = %1").arg(run)), 2);
        QCOMPARE(CountWhere("playlist_item", QStringLiteral("Playlist_ID = %1").arg(favourites)),
                 1);
        QCOMPARE(Count("songinfo"), 2);
        QVERIFY(!FileHandedOver(a));
        QVERIFY(!FileHandedOver(b));
        QCOMPARE(s_->host.captions, QStringList{texts::kAppCaption});
    }

    void playlistWithTracksShowsProgressPerSong() {
        const qint32 run = s_->library.AddPlaylist("Run");
        const qint32 other = s_->library.AddPlaylist("Other");
        QList<qint32> songs;
        for (const char* title : {"A", "B", "C", "D"}) {
            songs.append(AddSong(title, "Nova", "Dawn", "Pop"));
            s_->library.AddToPlaylist(run, songs.last());
        }
        const qint32 outside = AddSong("E", "Vega", "Night", "Jazz");
        s_->library.AddToPlaylist(other, songs.first());
        s_->library.AddToPlaylist(other, outside);

        const RemovalReport report = RemovePlaylist(s_->context, run, true);

        QCOMPARE(report.songsRemoved, 4);
        // Progress is shown after each song: 1 of 4 gives 25, up to 100 for the last, then the
        // plain caption.
        QCOMPARE(s_->host.captions, (QStringList{Removing(25), Removing(50), Removing(75),
                                                 Removing(100), texts::kAppCaption}));
        for (const qint32 song : songs) {
            QVERIFY(FileHandedOver(song));
        }
        QCOMPARE(Count("songinfo"), 1);
        QCOMPARE(Count("playlist"), 1);
        // The song that was in both playlists left the other one as well.
        QCOMPARE(CountWhere("playlist_item", QStringLiteral("Playlist_ID = %1").arg(other)), 1);
        // Six entries were made, four in Run and two in Other. Removing song A took its entry from
        // both, so only E in Other is left.
        QCOMPARE(Count("playlist_item"), 1);
    }

    void albumOfThreeSongsShowsTruncatedPercentages() {
        QList<qint32> songs;
        for (const char* title : {"A", "B", "C"}) {
            songs.append(AddSong(title, "Nova", "Dawn", "Pop"));
        }
        const qint32 other = AddSong("D", "Nova", "Night", "Pop");

        const RemovalReport report = RemoveAlbum(s_->context, FindAlbumKey("Dawn"));

        QCOMPARE(report.songsRemoved, 3);
        // 1 of 3 and 2 of 3 are cut down to 33 and 66, not rounded to 67.
        QCOMPARE(s_->host.captions,
                 (QStringList{Removing(33), Removing(66), Removing(100), texts::kAppCaption}));
        QCOMPARE(CountWhere("album", "Album_Name = 'Dawn'"), 0);
        QCOMPARE(Count("songinfo"), 1);
        QVERIFY(!FileHandedOver(other));
        // Messages ran once between each song's file and records, and once after each song.
        QCOMPARE(s_->host.eventPasses, 6);
    }

    void albumWithoutSongsGoesAndKeepsItsAlbumArtist() {
        AddSong("A", "Nova", "Dawn", "Pop");
        const qint32 empty = FindAlbumKey("Dawn");
        // Deletes the song's row directly, so that the album and its album artist stay behind
        // without a song.
        s_->db.QueryRow(QStringLiteral("DELETE FROM songinfo"));

        const RemovalReport report = RemoveAlbum(s_->context, empty);

        QCOMPARE(report.songsRemoved, 0);
        QCOMPARE(Count("album"), 0);
        // Album artists are dealt with while songs are removed. This album has none, so only its
        // own row goes.
        QCOMPARE(Count("albumartist"), 1);
        QCOMPARE(s_->host.captions, QStringList{texts::kAppCaption});
    }

    void artistTakesItsAlbumsWithOtherArtistsSongs() {
        const qint32 a = AddSong("A", "Nova", "Dawn", "Pop");
        const qint32 b = AddSong("B", "Nova", "Dawn", "Pop");
        const qint32 guest = AddSong("Guest", "Vega", "Dawn", "Jazz");
        const qint32 kept = AddSong("Kept", "Vega", "Night", "Jazz");

        const RemovalReport report = RemoveArtist(s_->context, FindArtistKey("Nova"));

        QCOMPARE(report.songsRemoved, 3);
        // The artist's own two songs, then the album Dawn with the guest's song, which
        // shows its own progress and puts the plain caption back before the artist does.
        QCOMPARE(s_->host.captions, (QStringList{Removing(50), Removing(100), Removing(100),
                                                 texts::kAppCaption, texts::kAppCaption}));
        for (const qint32 song : {a, b, guest}) {
            QVERIFY(FileHandedOver(song));
        }
        QVERIFY(!FileHandedOver(kept));
        // Only Kept is left. It is by Vega and in the album Night, so neither Nova nor Dawn
        // reaches it.
        QCOMPARE(Count("songinfo"), 1);
        QCOMPARE(CountWhere("artist", "Artist_Name = 'Nova'"), 0);
        QCOMPARE(CountWhere("album", "Album_Name = 'Dawn'"), 0);
        QCOMPARE(Count("albumartist"), 1);
        // Jazz lost the guest's song but is still used by Kept.
        QCOMPARE(CountWhere("genre", "Genre_Name = 'Jazz'"), 1);
    }

    void genreTakesItsAlbumsWithSongsOfOtherGenres() {
        // Mix holds a Rock and a Jazz song. Removing Rock takes the whole album, so the Jazz song
        // in it goes as well.
        const qint32 rock = AddSong("Rock Song", "Nova", "Mix", "Rock");
        const qint32 jazzInMix = AddSong("Jazz In Mix", "Vega", "Mix", "Jazz");
        const qint32 jazzElsewhere = AddSong("Jazz Elsewhere", "Vega", "Night", "Jazz");

        const RemovalReport report = RemoveGenre(s_->context, FindGenreKey("Rock"));

        QCOMPARE(report.songsRemoved, 2);
        QVERIFY(FileHandedOver(rock));
        QVERIFY(FileHandedOver(jazzInMix));
        QVERIFY(!FileHandedOver(jazzElsewhere));
        QCOMPARE(Count("songinfo"), 1);
        QCOMPARE(CountWhere("genre", "Genre_Name = 'Rock'"), 0);
        // Night still has a Jazz song, so the genre outlives the one removed with Mix.
        QCOMPARE(CountWhere("genre", "Genre_Name = 'Jazz'"), 1);
        QCOMPARE(CountWhere("album", "Album_Name = 'Mix'"), 0);
        QCOMPARE(s_->host.captions.last(), texts::kAppCaption);
    }

    void failingStatementStillRestoresTheCaption_data() {
        QTest::addColumn<QString>("droppedTable");
        QTest::addColumn<QStringList>("progress");
        QTest::addColumn<int>("songsLeft");
        // Both songs go and reach 100 percent; only then does deleting the playlist's own row
        // fail, so no songs are left.
        QTest::newRow("final delete fails")
            << "playlist" << QStringList{Removing(50), Removing(100)} << 0;
        // The first song leaves its genre in use; the second one's genre delete fails.
        QTest::newRow("second song fails") << "genre" << QStringList{Removing(50)} << 1;
    }
    void failingStatementStillRestoresTheCaption() {
        QFETCH(QString, droppedTable);
        QFETCH(QStringList, progress);
        QFETCH(int, songsLeft);
        const qint32 run = s_->library.AddPlaylist("Run");
        s_->library.AddToPlaylist(run, AddSong("A", "Nova", "Dawn", "Pop"));
        s_->library.AddToPlaylist(run, AddSong("B", "Nova", "Dawn", "Pop"));
        // Dropped after the library is filled, because the builder needs the table.
        DropTable(droppedTable);

        QVERIFY_THROWS_EXCEPTION(DbError, RemovePlaylist(s_->context, run, true));

        // The failing song adds no progress step: a caption appears only once a song's records are
        // gone.
        QCOMPARE(s_->host.ProgressCaptions(), progress);
        QCOMPARE(s_->host.captions.last(), texts::kAppCaption);
        // Songs removed before the failure stay removed.
        QCOMPARE(Count("songinfo"), songsLeft);
    }

    // A failure part-way through a song's record changes undoes all of them.
    void songRecordsChangeTogetherOrNotAtAll_data() {
        QTest::addColumn<QString>("droppedTable");
        QTest::addColumn<QString>("columns");
        // Each row names a table whose delete comes after other changes to the song's records,
        // together with the columns needed to create it again.
        QTest::newRow("album artist delete fails")
            << "albumartist"
            << "FK_Album_Artist_ID INTEGER PRIMARY KEY, Album_Artist_Name TEXT";
        QTest::newRow("genre delete fails") << "genre"
                                            << "FK_Genre_ID INTEGER PRIMARY KEY, Genre_Name TEXT";
    }
    void songRecordsChangeTogetherOrNotAtAll() {
        QFETCH(QString, droppedTable);
        QFETCH(QString, columns);
        const qint32 song = AddSong("A", "Nova", "Dawn", "Pop");
        s_->library.AddToPlaylist(s_->library.AddPlaylist("Run"), song);
        const QList<qint32> before = AllCounts();
        // The dropped table can no longer be counted, so the loop below leaves out its position.
        const qsizetype dropped = kTables.indexOf(droppedTable);
        DropTable(droppedTable);

        QVERIFY_THROWS_EXCEPTION(DbError, RemoveSong(s_->context, song));

        for (qsizetype i = 0; i < kTables.size(); ++i) {
            if (i != dropped) {
                // The playlist entry and the song's own row are among these, so deletes made
                // before the failure must have been undone.
                QCOMPARE(Count(kTables[i]), before[i]);
            }
        }
        // The library is still usable: the song can be removed once the table is back.
        test::RunSql(s_->card.LibraryPath(),
                     QStringLiteral("CREATE TABLE %1 (%2)").arg(droppedTable, columns));
        // The table comes back empty, so the song's album artist or genre row is missing this
        // time. The removal must accept a delete that finds nothing.
        QCOMPARE(RemoveSong(s_->context, song).songsRemoved, 1);
        QCOMPARE(Count("songinfo"), 0);
    }

private:
    // The name is bound as a parameter and has to exist: the tests look up only rows they have
    // just added, before removing them.
    qint32 FindKey(const QString& sql, const QString& name) {
        return s_->db.QueryRow(sql, {name}).value().toInt32();
    }
    qint32 FindAlbumKey(const QString& name) {
        return FindKey(QStringLiteral("SELECT FK_Album_ID FROM album WHERE Album_Name = ?"), name);
    }
    qint32 FindArtistKey(const QString& name) {
        return FindKey(QStringLiteral("SELECT FK_Artist_ID FROM artist WHERE Artist_Name = ?"),
                       name);
    }
    qint32 FindGenreKey(const QString& name) {
        return FindKey(QStringLiteral("SELECT FK_Genre_ID FROM genre WHERE Genre_Name = ?"), name);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed; the host in the Scene stands in
// for the window.
QTEST_GUILESS_MAIN(RemovalTest)
#include "removal_test.moc"
