/*
 * Tests the functions that create, find and remove artists, genres, albums and album artists in a
 * library database. New rows in these four tables draw their keys from one shared counter, which
 * the tests set or read to see whether a call created something. The removal functions delete a
 * row only when nothing refers to it any more, and removing an album can take its album artist
 * along. Each run of a test works on a newly created database file.
 */
#include "library/entities.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "fixture_card.h"
#include "library/library_db.h"
#include "library/library_keys.h"

using namespace orvane;

class EntitiesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // One object serves the whole class: init opens it on a new file and cleanup closes it again.
    LibraryDb db_;

    qint32 Count(const QString& table) {
        // The table name is joined into the text because SQL parameters can stand for values but
        // not for table names.
        return db_.QueryRow(QStringLiteral("SELECT count(*) FROM ") + table).value().toInt32();
    }
    qint32 LastKey() { return LastLibraryKey(db_); }
    // Writes the row with the key it is given and leaves the counter alone. The tests pass 0 for
    // references they do not need.
    void AddSong(qint32 key, qint32 artist, qint32 album, qint32 genre) {
        db_.QueryRow(
            QStringLiteral("INSERT INTO songinfo (DB_Song_ID, DB_Song_Title, "
                           "FK_Artist_ID, FK_Album_ID, FK_Genre_ID) VALUES (?, ?, ?, ?, ?)"),
            {key, QStringLiteral("song"), artist, album, genre});
    }

private Q_SLOTS:
    void init() {
        const QString path =
            dir_.filePath(QStringLiteral("%1.db").arg(QTest::currentTestFunction()));
        QFile::remove(path);  // data rows share their function's file name
        test::CreateLibraryFile(path);
        db_.OpenFile(path);
    }
    void cleanup() { db_.CloseFile(); }

    void keysComeFromOneCounterAcrossTables() {
        // From 41 the next keys are 42, 43, 44 and 45, whichever table each row goes to.
        SetLastLibraryKey(db_, 41);
        QCOMPARE(CreateArtist(db_, QStringLiteral("A")), 42);
        QCOMPARE(CreateGenre(db_, QStringLiteral("G")), 43);
        QCOMPARE(LastKey(), 43);
        QCOMPARE(CreateAlbumArtist(db_, QStringLiteral("A")), 44);
        // The references are passed as album artist, artist, genre. Their keys 44, 42 and 43
        // differ, so a mix-up of columns would show in the row read back.
        QCOMPARE(CreateAlbum(db_, QStringLiteral("B"), 44, 42, 43, QStringLiteral("2005"),
                             QStringLiteral("(c)")),
                 45);
        const DbRow album =
            db_.QueryRow(QStringLiteral("SELECT Album_Name, Album_ReleaseDate, Album_Copyright, "
                                        "FK_Album_Artist_ID, FK_Artist_ID, FK_Genre_ID, "
                                        "Album_ArtPath FROM album"))
                .list();
        QCOMPARE(album, (DbRow{QStringLiteral("B"), QStringLiteral("2005"), QStringLiteral("(c)"),
                               44, 42, 43, QStringLiteral("")}));
    }

    void counterAtTheLargestKeyRefusesToWrap() {
        // This is the largest qint32, so one more would overflow. The error comes before the
        // insert, and the table stays empty.
        SetLastLibraryKey(db_, 2147483647);
        QVERIFY_THROWS_EXCEPTION(RangeError, CreateArtist(db_, QStringLiteral("A")));
        QCOMPARE(Count(QStringLiteral("artist")), 0);
    }

    void findOrCreateFindsExactNamesOnly() {
        const qint32 upper = CreateArtist(db_, QStringLiteral("NOVA"));
        const qint32 nova = FindOrCreateArtist(db_, QStringLiteral("Nova"));
        QVERIFY(nova != upper);
        // The search ignores neither case nor trailing spaces: NOVA does not satisfy Nova, so a
        // row is created with the very next key.
        QCOMPARE(nova, upper + 1);
        QCOMPARE(FindOrCreateArtist(db_, QStringLiteral("Nova")), nova);
        QVERIFY(FindOrCreateArtist(db_, QStringLiteral("Nova ")) != nova);

        const qint32 genre = FindOrCreateGenre(db_, QStringLiteral("Rock"));
        QCOMPARE(FindOrCreateGenre(db_, QStringLiteral("Rock")), genre);
        const qint32 albumArtist = FindOrCreateAlbumArtist(db_, QStringLiteral("Nova"));
        QCOMPARE(FindOrCreateAlbumArtist(db_, QStringLiteral("Nova")), albumArtist);
        // Lookups that find their row use up no key, so the last key is still the one given to the
        // album artist. That row is separate from the artist of the same name.
        QCOMPARE(LastKey(), albumArtist);
    }

    void findAlbumTakesTheFirstOfAName() {
        // The two albums differ only in their artist, 1 and 2. FindAlbum gets just the name and
        // returns the one created first.
        const qint32 first = CreateAlbum(db_, QStringLiteral("Greatest Hits"), 0, 1, 0, {}, {});
        CreateAlbum(db_, QStringLiteral("Greatest Hits"), 0, 2, 0, {}, {});
        QCOMPARE(FindAlbum(db_, QStringLiteral("Greatest Hits")), first);
        const qint32 last = LastKey();
        // Unlike the FindOrCreate functions, a miss returns -1, adds no row and leaves the counter
        // where it was.
        QCOMPARE(FindAlbum(db_, QStringLiteral("Nothing")), -1);
        QCOMPARE(LastKey(), last);
        QCOMPARE(Count(QStringLiteral("album")), 2);
    }

    // An album keeps its artist, as it keeps its genre: the album still lists under it.
    void artistInUseBySongOrAlbumStays_data() {
        QTest::addColumn<bool>("song");
        QTest::addColumn<bool>("album");
        // The number of artist rows expected after the removal: 0 when it was deleted, 1 when a
        // reference kept it.
        QTest::addColumn<int>("left");
        QTest::newRow("unused") << false << false << 0;
        QTest::newRow("song") << true << false << 1;
        QTest::newRow("album only") << false << true << 1;
    }
    void artistInUseBySongOrAlbumStays() {
        QFETCH(bool, song);
        QFETCH(bool, album);
        QFETCH(int, left);
        const qint32 artist = CreateArtist(db_, QStringLiteral("A"));
        if (song) {
            // Refers to the artist from a song alone; the album reference stays 0, so each data
            // row tests one kind of use.
            AddSong(100, artist, 0, 0);
        }
        if (album) {
            CreateAlbum(db_, QStringLiteral("B"), 0, artist, 0, {}, {});
        }
        RemoveArtistIfUnused(db_, artist);
        QCOMPARE(Count(QStringLiteral("artist")), left);
    }

    // The same three cases as for artists, with the reference held in the genre column of the song
    // or album.
    void genreInUseBySongOrAlbumStays_data() {
        QTest::addColumn<bool>("song");
        QTest::addColumn<bool>("album");
        QTest::addColumn<int>("left");
        QTest::newRow("unused") << false << false << 0;
        QTest::newRow("song") << true << false << 1;
        QTest::newRow("album only") << false << true << 1;
    }
    void genreInUseBySongOrAlbumStays() {
        QFETCH(bool, song);
        QFETCH(bool, album);
        QFETCH(int, left);
        const qint32 genre = CreateGenre(db_, QStringLiteral("G"));
        if (song) {
            AddSong(100, 0, 0, genre);
        }
        if (album) {
            CreateAlbum(db_, QStringLiteral("B"), 0, 0, genre, {}, {});
        }
        RemoveGenreIfUnused(db_, genre);
        QCOMPARE(Count(QStringLiteral("genre")), left);
    }

    void lastAlbumTakesItsAlbumArtist() {
        const qint32 albumArtist = CreateAlbumArtist(db_, QStringLiteral("A"));
        const qint32 kept = CreateAlbum(db_, QStringLiteral("Kept"), albumArtist, 0, 0, {}, {});
        const qint32 gone = CreateAlbum(db_, QStringLiteral("Gone"), albumArtist, 0, 0, {}, {});
        // Only Kept has a song, so Gone is free to be removed at once.
        AddSong(100, 0, kept, 0);

        // Gone is deleted, but Kept still refers to the shared album artist, which therefore
        // stays.
        RemoveAlbumIfUnused(db_, gone);
        QCOMPARE(Count(QStringLiteral("album")), 1);
        QCOMPARE(Count(QStringLiteral("albumartist")), 1);

        RemoveAlbumIfUnused(db_, kept);  // still has its song
        QCOMPARE(Count(QStringLiteral("album")), 1);

        // Without its song, Kept can be removed. It was the last album of its album artist, so
        // that row goes with it.
        db_.QueryRow(QStringLiteral("DELETE FROM songinfo"));
        RemoveAlbumIfUnused(db_, kept);
        QCOMPARE(Count(QStringLiteral("album")), 0);
        QCOMPARE(Count(QStringLiteral("albumartist")), 0);
    }

    void missingAlbumLooksForAlbumArtistZero() {
        CreateAlbumArtist(db_, QStringLiteral("A"));
        // Inserted directly, because the counter would not hand out key 0.
        db_.QueryRow(QStringLiteral("INSERT INTO albumartist VALUES (0, 'zero')"));
        // No album has key 999, so the album artist to check is taken as 0. Row 0 has no album and
        // is deleted.
        RemoveAlbumIfUnused(db_, 999);
        QCOMPARE(Count(QStringLiteral("albumartist")), 1);
        // A has no album either but stays, because the removal looks only at the one key and does
        // not sweep the table.
        QCOMPARE(db_.QueryRow(QStringLiteral("SELECT Album_Artist_Name FROM albumartist"))
                     .value()
                     .toString(),
                 QStringLiteral("A"));
    }
};

QTEST_GUILESS_MAIN(EntitiesTest)
#include "entities_test.moc"
