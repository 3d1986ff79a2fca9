/*
 * Fills a library, clears it with ClearLibraryTables and checks what is left: content tables
 * empty, phone preferences kept, the key counter back at its start, and everything as before when
 * a statement fails. The init slot builds a FilledLibrary for each test and cleanup drops it, so
 * no test sees another's rows. Clearing goes through the fixture's open LibraryDb, while most
 * checks read the card's file by its path and so see only what was committed.
 */
#include "library/library_clear.h"

#include <QTest>
#include <memory>

#include "fixture_card.h"
#include "library/entities.h"
#include "library/library_db.h"
#include "library/library_keys.h"
#include "library_builder.h"

using namespace orvane;

namespace {

// phone_preferences and dbinfo are not listed: the first keeps its rows, the second keeps its one
// row with the counter set to 0.
const QStringList kClearedTables{
    QStringLiteral("songinfo"),  QStringLiteral("playlist_item"), QStringLiteral("associations"),
    QStringLiteral("videoinfo"), QStringLiteral("storage"),       QStringLiteral("genre"),
    QStringLiteral("artist"),    QStringLiteral("albumartist"),   QStringLiteral("album"),
    QStringLiteral("album_art"), QStringLiteral("playlist")};

// A fixture library with a row in every table that clearing empties.
struct FilledLibrary {
    // Declaration order matters: library is initialised from db and card, and destruction runs in
    // reverse, so the card outlives the database opened on its file.
    test::FixtureCard card;
    LibraryDb db;
    test::LibraryBuilder library{db, card.CardFolder()};

    FilledLibrary() {
        db.OpenFile(card.LibraryPath());
        test::TestSong song;
        song.title = QStringLiteral("A");
        song.artist = QStringLiteral("Nova");
        song.album = QStringLiteral("Dawn");
        song.genre = QStringLiteral("Pop");
        const qint32 songKey = library.AddSong(song);
        library.AddToPlaylist(library.AddPlaylist(QStringLiteral("Run")), songKey);
        // One row each, so that the undo test can expect a count of exactly 1 in these tables too.
        db.ExecuteBatch(
            QStringLiteral("INSERT INTO associations VALUES (1, 2, 3); "
                           "INSERT INTO videoinfo VALUES (1, 'Clip', 'clip.3gp'); "
                           "INSERT INTO storage VALUES (1, 'WM', 100); "
                           "INSERT INTO album_art VALUES (1, x'00')"));
    }
};

}  // namespace

class LibraryClearTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FilledLibrary> l_;

    QString Text(const QString& sql) { return test::SqlText(l_->card.LibraryPath(), sql); }

private Q_SLOTS:
    void init() { l_ = std::make_unique<FilledLibrary>(); }
    void cleanup() { l_.reset(); }

    void emptiesLibraryTablesAndKeepsTheRest() {
        ClearLibraryTables(l_->db);

        // Read through another connection: the change is committed, not merely pending.
        for (const QString& table : kClearedTables) {
            QCOMPARE(Text(QStringLiteral("SELECT count(*) FROM ") + table), QStringLiteral("0"));
        }
        QCOMPARE(Text("SELECT count(*) FROM phone_preferences"), QStringLiteral("2"));
        QCOMPARE(Text("SELECT Pref_Value FROM phone_preferences WHERE Pref_Name = 'Equalizer'"),
                 QStringLiteral("Rock"));
        QCOMPARE(Text("SELECT count(*) FROM dbinfo"), QStringLiteral("1"));
        QCOMPARE(Text("SELECT DB_Version || '/' || DB_Last_Key || '/' || DB_Device_Model "
                      "FROM dbinfo"),
                 QStringLiteral("3/0/SH-01B"));
    }

    // Filling the library has already used keys, so a first key of 1 can only come from the reset.
    // Artists and NextLibraryKey draw on the same counter, hence 2 afterwards.
    void keysStartAgainFromOne() {
        QVERIFY(LastLibraryKey(l_->db) > 0);

        ClearLibraryTables(l_->db);

        QCOMPARE(CreateArtist(l_->db, QStringLiteral("Vega")), 1);
        QCOMPARE(NextLibraryKey(l_->db), 2);
    }

    void clearingAnEmptyLibraryIsHarmless() {
        ClearLibraryTables(l_->db);
        ClearLibraryTables(l_->db);
        QCOMPARE(Text("SELECT count(*) FROM songinfo"), QStringLiteral("0"));
    }

    // A statement that fails part-way leaves every table as it was.
    void clearsEverythingOrNothing_data() {
        QTest::addColumn<QString>("droppedTable");
        QTest::newRow("late table missing") << "album_art";
        QTest::newRow("counter missing") << "dbinfo";
    }
    void clearsEverythingOrNothing() {
        QFETCH(QString, droppedTable);
        QStringList counts;
        for (const QString& table : kClearedTables) {
            // The empty entry for the dropped table keeps counts in step with kClearedTables, so
            // both can be read with the same index below.
            counts.append(table == droppedTable
                              ? QString()
                              : Text(QStringLiteral("SELECT count(*) FROM ") + table));
        }
        // Read before the drop, because dbinfo may itself be the table that goes.
        const QString lastKey = Text("SELECT DB_Last_Key FROM dbinfo");
        test::RunSql(l_->card.LibraryPath(), QStringLiteral("DROP TABLE ") + droppedTable);

        QVERIFY_THROWS_EXCEPTION(DbError, ClearLibraryTables(l_->db));

        for (qsizetype i = 0; i < kClearedTables.size(); ++i) {
            if (kClearedTables[i] != droppedTable) {
                QCOMPARE(Text(QStringLiteral("SELECT count(*) FROM ") + kClearedTables[i]),
                         counts[i]);
                // A count of 1 shows the table had something to lose; comparing 0 with 0 would
                // prove nothing.
                QCOMPARE(counts[i], QStringLiteral("1"));
            }
        }
        if (droppedTable != QLatin1String("dbinfo")) {
            QCOMPARE(Text("SELECT DB_Last_Key FROM dbinfo"), lastKey);
        }
    }
};

QTEST_GUILESS_MAIN(LibraryClearTest)
#include "library_clear_test.moc"
