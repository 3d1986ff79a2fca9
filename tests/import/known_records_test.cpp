/*
 * Checks that KnownRecords finds the same keys as a query on the library would. The main test
 * fills a new library with awkward names and songs, builds KnownRecords on it, and compares each
 * lookup with the engine's own answer, so no expected keys are written down. The other tests cover
 * records noted after it was built and keys too large for 32 bits. Each test creates its library
 * in a temporary folder of its own.
 */
#include "import/known_records.h"

#include <QTemporaryDir>
#include <QTest>

#include "fixture_card.h"
#include "library/library_db.h"
#include "platform/error.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Records the engine's "=" treats in every way it can: letter case, spaces, several of one
// name, NULL, a blob of a name's bytes, bytes that are no UTF-8, U+FFFD, other scripts.
const QString kArtists = QStringLiteral(
    "INSERT INTO artist (FK_Artist_ID, Artist_Name) VALUES "
    "(7, 'Nova'), (3, 'nova'), (9, 'Nova'), (4, 'Nova '), (5, NULL), (6, X'4E6F7661'), "
    "(8, CAST(X'4EFF7661' AS TEXT)), (10, 'N' || char(65533) || 'va'), (11, 'Café'), "
    "(12, '日本'), (13, CAST(X'4E00' AS TEXT))");

// Songs by title, artist and album, with keys that are texts or missing too.
const QString kSongs = QStringLiteral(
    "INSERT INTO songinfo (DB_Song_ID, DB_Song_Title, FK_Artist_ID, FK_Album_ID) VALUES "
    "(40, 'Dawn', 7, 20), (30, 'Dawn', 7, 20), (41, 'Dawn', 7, 21), (42, 'dawn', 7, 20), "
    "(43, 'Dusk', '7x', 20), (44, 'Dusk', NULL, 20), (45, 'Noon', 7.0, 20), "
    "(46, X'4E6F6F6E', 8, 20), (47, 'Noon', '8', 20)");

// Both hits and misses: NOVA and Missing are in no record, and "N" is near a stored N followed by
// a zero character. The name with U+FFFD is stored as such in record 10, while record 8 holds
// bytes that could merely decode to it. The null string is compared with the engine's answer like
// the rest.
const QStringList kNames = {QStringLiteral("Nova"),
                            QStringLiteral("nova"),
                            QStringLiteral("Nova "),
                            QStringLiteral("NOVA"),
                            QStringLiteral("N") + QChar(QChar::ReplacementCharacter) + u"va"_qs,
                            QStringLiteral("Café"),
                            QStringLiteral("日本"),
                            QStringLiteral("N"),
                            QStringLiteral("Missing"),
                            QString()};

// Takes the first row only, and no row becomes nullopt. The queries have no ORDER BY, so which of
// the two Nova records, 7 or 9, is the answer is left to the engine, and Find must choose the same
// one.
std::optional<qint32> EngineAnswer(LibraryDb& db, const QString& sql, const DbRow& params) {
    const QueryResult found = db.QueryRow(sql, params);
    return found.isEmpty() ? std::nullopt : std::optional<qint32>(found.value().toInt32());
}

}  // namespace

class KnownRecordsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The encoding matters because CAST of a blob to TEXT reads its bytes in the database's own
    // encoding. The same INSERT therefore stores different texts in UTF-8 and UTF-16 libraries.
    void answersAsTheEngineWould_data() {
        QTest::addColumn<QString>("encoding");
        QTest::newRow("UTF-8") << QStringLiteral("UTF-8");
        QTest::newRow("UTF-16le") << QStringLiteral("UTF-16le");
        QTest::newRow("UTF-16be") << QStringLiteral("UTF-16be");
    }
    void answersAsTheEngineWould() {
        QFETCH(QString, encoding);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ldb.db"));
        CreateLibraryFile(path, LibraryFormat{4096, encoding});
        LibraryDb db;
        db.OpenFile(path);
        db.ExecuteBatch(kArtists);
        db.ExecuteBatch(kSongs);
        // Built after both batches, so the rows are already in the library; records created later
        // are announced through Note and NoteSong.
        const KnownRecords known(db);

        for (const QString& name : kNames) {
            QCOMPARE(
                known.Find(KnownRecords::Names::Artist, name),
                EngineAnswer(
                    db, QStringLiteral("SELECT FK_Artist_ID FROM artist WHERE Artist_Name = ?"),
                    {name}));
        }
        // Sixteen combinations of title, artist and album. Dawn, 7, 20 fits songs 40 and 30, so
        // the choice among duplicates is tested; Dawn with artist 8 fits none. Dusk and Noon try
        // the keys stored as text, NULL or 7.0.
        for (const QString& title : {u"Dawn"_qs, u"dawn"_qs, u"Dusk"_qs, u"Noon"_qs}) {
            for (const qint32 artist : {7, 8}) {
                for (const qint32 album : {20, 21}) {
                    QCOMPARE(known.FindSong(title, artist, album),
                             EngineAnswer(db,
                                          QStringLiteral("SELECT DB_Song_ID FROM songinfo WHERE "
                                                         "DB_Song_Title = ? AND FK_Artist_ID = ? "
                                                         "AND FK_Album_ID= ?"),
                                          {title, artist, album}));
                }
            }
        }
    }

    // What the run creates is found from then on; an earlier record of the name stays first.
    void notedRecordsAreFoundAfterTheFirst() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ldb.db"));
        CreateLibraryFile(path);
        LibraryDb db;
        db.OpenFile(path);
        db.ExecuteBatch(QStringLiteral("INSERT INTO genre VALUES (5, 'Pop')"));
        KnownRecords known(db);
        QCOMPARE(known.Find(KnownRecords::Names::Genre, u"Jazz"_qs), std::nullopt);
        known.Note(KnownRecords::Names::Genre, u"Jazz"_qs, 60);
        // Pop is already in the library as 5, so noting 61 must not replace it; Jazz was unknown,
        // so 60 becomes its answer.
        known.Note(KnownRecords::Names::Genre, u"Pop"_qs, 61);
        QCOMPARE(known.Find(KnownRecords::Names::Genre, u"Jazz"_qs), std::optional<qint32>(60));
        QCOMPARE(known.Find(KnownRecords::Names::Genre, u"Pop"_qs), std::optional<qint32>(5));
        // Each kind of name is kept apart: a genre called Jazz is no album.
        QCOMPARE(known.Find(KnownRecords::Names::Album, u"Jazz"_qs), std::nullopt);
        known.NoteSong(u"Dawn"_qs, 1, 2, 62);
        QCOMPARE(known.FindSong(u"Dawn"_qs, 1, 2), std::optional<qint32>(62));
        // Artist and album swapped must miss, so their order is part of the key.
        QCOMPARE(known.FindSong(u"Dawn"_qs, 2, 1), std::nullopt);
    }

    // 4294967296 is 2 to the power 32, which would become 0 if cut to 32 bits. Building
    // KnownRecords on such a library must not throw, and other albums stay usable; only looking up
    // Huge raises RangeError.
    void keyBeyond32BitsIsRefusedWhenFound() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ldb.db"));
        CreateLibraryFile(path);
        LibraryDb db;
        db.OpenFile(path);
        db.ExecuteBatch(
            QStringLiteral("INSERT INTO album (FK_Album_ID, Album_Name) VALUES "
                           "(4294967296, 'Huge'), (5, 'Small')"));
        const KnownRecords known(db);
        QCOMPARE(known.Find(KnownRecords::Names::Album, u"Small"_qs), std::optional<qint32>(5));
        QVERIFY_THROWS_EXCEPTION(RangeError, known.Find(KnownRecords::Names::Album, u"Huge"_qs));
    }
};

QTEST_GUILESS_MAIN(KnownRecordsTest)
#include "known_records_test.moc"
