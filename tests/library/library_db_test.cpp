/*
 * Runs LibraryDb against a real SQLite file and checks the shapes of query results, value
 * conversions, error reports, access modes, nested transactions and the file format after many
 * changes. The init slot makes a new library file and opens it in db_ before each test, and
 * cleanup closes it. Tests that need another format or access mode close db_ first and open the
 * file again themselves. Entity and playlist functions serve as realistic writers on top of the
 * database.
 */
#include "library/library_db.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "fixture_card.h"
#include "library/entities.h"
#include "library/library_checks.h"
#include "library/playlists.h"

using namespace orvane;
using orvane::samples::CreateLibraryFile;
using orvane::samples::LibraryFormat;

// Lets QTest carry a LibraryFormat in a data column through QVariant. The macro has to stand at
// global scope, outside any namespace.
Q_DECLARE_METATYPE(orvane::samples::LibraryFormat)

namespace {

// The header fields the phone depends on: page size, file format versions, reserved bytes,
// payload fractions, schema format, text encoding, user version, application id.
QByteArray FormatFields(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The SQLite header is the first 100 bytes of the file. The four slices cover bytes 16-23,
    // 44-47, 56-63 and 68-71, 20 bytes in all. Fields between them, such as the change counter at
    // 24 and the schema cookie at 40, move with ordinary writes and would make the comparison fail
    // for no reason.
    const QByteArray header = file.read(100);
    return header.mid(16, 8) + header.mid(44, 4) + header.mid(56, 8) + header.mid(68, 4);
}

}  // namespace

class LibraryDbTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path_;
    LibraryDb db_;

private Q_SLOTS:
    void init() {
        // The directory is shared by the whole run, so the name comes from the test function. Data
        // rows of one function get the same name, which is why the old file is removed first.
        path_ = dir_.filePath(QStringLiteral("ldb_%1.db").arg(QTest::currentTestFunction()));
        QFile::remove(path_);
        CreateLibraryFile(path_);
        db_.OpenFile(path_);
        db_.OpenOption(QString());
    }
    // Also runs after a test that has closed the file itself, so closing twice has to be harmless.
    void cleanup() { db_.CloseFile(); }

    // A result has one of three shapes: empty when no row matches, a single value for one column,
    // a list for several columns. Reading the value of an empty result gives an empty string or 0
    // and does not throw.
    void queryRowShapes() {
        db_.QueryRow(QStringLiteral("INSERT INTO genre VALUES (?, ?)"),
                     {7, QStringLiteral("Jazz")});

        const QueryResult none =
            db_.QueryRow(QStringLiteral("SELECT Genre_Name FROM genre WHERE FK_Genre_ID = ?"), {8});
        QVERIFY(none.isEmpty());
        QVERIFY(!none.isList());
        QCOMPARE(none.value().toString(), QString());
        QCOMPARE(none.value().toInt32(), 0);

        const QueryResult one =
            db_.QueryRow(QStringLiteral("SELECT Genre_Name FROM genre WHERE FK_Genre_ID = ?"), {7});
        QVERIFY(!one.isEmpty());
        QVERIFY(!one.isList());
        QCOMPARE(one.value().toString(), QStringLiteral("Jazz"));

        const QueryResult several =
            db_.QueryRow(QStringLiteral("SELECT FK_Genre_ID, Genre_Name FROM genre"));
        QVERIFY(several.isList());
        QCOMPARE(several.list().size(), 2);
        QCOMPARE(several.list()[0].toInt32(), 7);
        QCOMPARE(several.list()[1].toString(), QStringLiteral("Jazz"));
    }

    void valuesKeepTheirKinds() {
        db_.QueryRow(QStringLiteral("INSERT INTO storage VALUES (?, ?, ?)"), {1, DbValue(), 2.5});
        const DbRow row =
            db_.QueryRows(
                   QStringLiteral("SELECT Storage_ID, Storage_Path, Storage_Size FROM storage"))
                .front();
        QVERIFY(row[0].isInteger());
        QVERIFY(row[1].isEmpty());  // SQL NULL
        QCOMPARE(row[1].toString(), QString());
        QVERIFY(row[2].isDouble());
        QCOMPARE(row[2].toString(), QStringLiteral("2.5"));
        // Conversion to an integer takes the leading digits of a text and drops a fraction. A
        // number that does not fit is an error instead of being cut off: 1 << 40 is 1099511627776,
        // far above the 32-bit limit of 2147483647.
        QCOMPARE(DbValue(QStringLiteral("12abc")).toInt32(), 12);
        QCOMPARE(DbValue(2.5).toInt32(), 2);
        QVERIFY_THROWS_EXCEPTION(RangeError, DbValue(qint64(1) << 40).toInt32());
    }

    void queryRowsReturnsEveryRowInOrder() {
        // Neither insertion order (3, 1, 2) nor key order (1, 2, 3) matches the requested g3, g2,
        // g1, so the checks pass only if the rows arrive as the query sorted them.
        for (int key : {3, 1, 2}) {
            db_.QueryRow(QStringLiteral("INSERT INTO genre VALUES (?, ?)"),
                         {key, QStringLiteral("g%1").arg(key)});
        }
        const QList<DbRow> rows = db_.QueryRows(
            QStringLiteral("SELECT FK_Genre_ID, Genre_Name FROM genre ORDER BY Genre_Name DESC"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0][1].toString(), QStringLiteral("g3"));
        QCOMPARE(rows[2][0].toInt32(), 1);
    }

    void repeatedStatementSeesNewData() {
        // The same SQL text runs three times with an insert after each run, so the count must go
        // 0, 1, 2. A result or statement state carried over from the previous run would repeat an
        // old number.
        const QString count = QStringLiteral("SELECT count(*) FROM genre WHERE Genre_Name = ?");
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(db_.QueryRow(count, {QStringLiteral("Pop")}).value().toInt32(), i);
            db_.QueryRow(QStringLiteral("INSERT INTO genre VALUES (?, ?)"),
                         {10 + i, QStringLiteral("Pop")});
        }
    }

    void textRoundTripsExactly() {
        // A character outside the basic plane, a combining mark and a NUL-free CJK text.
        const QString name =
            QString::fromUtf8("\xf0\x9f\x8e\xb5 Cafe\xcc\x81 \xe6\x9d\xb1\xe4\xba\xac");
        const qint32 key = CreateArtist(db_, name);
        // Looking the name up must give the first key again. If storing changed the text, for
        // example by joining the e and its combining accent, the lookup would miss and create a
        // second artist.
        QCOMPARE(FindOrCreateArtist(db_, name), key);
        QCOMPARE(db_.QueryRow(QStringLiteral("SELECT Artist_Name FROM artist")).value().toString(),
                 name);
    }

    void failuresThrowWithMessageAndStatement_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("params");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such table") << "SELECT * FROM nowhere" << 0 << "no such table";
        QTest::newRow("constraint")
            << "INSERT INTO genre VALUES (1, 'a'), (1, 'b')" << 0 << "UNIQUE";
        QTest::newRow("too few values") << "SELECT ? + ?" << 1 << "takes 2 values but was given 1";
        QTest::newRow("one value missing") << "SELECT ?" << 0 << "takes 1 value but was given 0";
        QTest::newRow("two statements") << "SELECT 1; SELECT 2" << 0 << "one statement";
    }
    void failuresThrowWithMessageAndStatement() {
        QFETCH(QString, sql);
        QFETCH(int, params);
        QFETCH(QString, reason);
        // The values themselves do not matter, only how many there are against the placeholders in
        // the statement.
        DbRow values;
        for (int i = 0; i < params; ++i) {
            values.append(i);
        }
        try {
            db_.QueryRow(sql, values);
            QFAIL("no error raised");
        } catch (const DbError& error) {
            // The reason is looked for in the engine's own message, while the full message must
            // also quote the statement, so that a report shows which SQL failed.
            QVERIFY2(error.engineMessage().contains(reason), qPrintable(error.message()));
            QCOMPARE(error.statement(), sql);
            QVERIFY(error.message().contains(sql));
        }
    }

    void batchRunsInOrderAndReportsFailure() {
        // Order shows in the result: an UPDATE run before the INSERT would find no row, and the
        // name would stay 'a'.
        db_.ExecuteBatch(
            QStringLiteral("INSERT INTO genre VALUES (1, 'a'); UPDATE genre SET Genre_Name = 'b'"));
        QCOMPARE(db_.QueryRow(QStringLiteral("SELECT Genre_Name FROM genre")).value().toString(),
                 QStringLiteral("b"));
        QVERIFY_THROWS_EXCEPTION(DbError, db_.ExecuteBatch(QStringLiteral("DELETE FROM nowhere")));
    }

    void openingMissingOrForeignFilesFails() {
        LibraryDb db;
        const QString missing = dir_.filePath(QStringLiteral("missing.db"));
        QVERIFY_THROWS_EXCEPTION(DbError, db.OpenFile(missing));
        // SQLite can create a file that is missing when it opens one; here a wrong path must not
        // leave an empty database behind.
        QVERIFY(!QFile::exists(missing));
        QVERIFY(!db.IsOpen());

        const QString text = dir_.filePath(QStringLiteral("text.db"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        QVERIFY_THROWS_EXCEPTION(DbError, db.OpenFile(text));
        QVERIFY(!db.IsOpen());
        // The path is remembered even though opening failed, so OpenedFile alone does not tell
        // whether a database is open; IsOpen does.
        QCOMPARE(db.OpenedFile(), text);
    }

    void statementsAfterCloseFail() {
        db_.CloseFile();
        QVERIFY_THROWS_EXCEPTION(DbError, db_.QueryRow(QStringLiteral("SELECT 1")));
        QCOMPARE(db_.OpenedFile(), path_);
    }

    void readOnlyAccessCannotWrite() {
        db_.CloseFile();
        db_.OpenFile(path_, LibraryDb::Access::ReadOnly);
        QCOMPARE(db_.QueryRow(QStringLiteral("SELECT count(*) FROM genre")).value().toInt32(), 0);
        QVERIFY_THROWS_EXCEPTION(DbError, CreateGenre(db_, QStringLiteral("Rock")));
    }

    void transactionCommitsOrRollsBack() {
        {
            // The inner transaction ends without Commit, so its destructor undoes only its own
            // genre, and the outer one can still commit "kept".
            Transaction outer(db_);
            CreateGenre(db_, QStringLiteral("kept"));
            {
                Transaction inner(db_);
                CreateGenre(db_, QStringLiteral("dropped"));
            }
            outer.Commit();
        }
        try {
            // The bad query throws before Commit is reached, and unwinding the scope rolls the
            // genre back. "kept" took key 1, so with both other genres undone the counter must
            // read 1 again.
            Transaction failing(db_);
            CreateGenre(db_, QStringLiteral("also dropped"));
            db_.QueryRow(QStringLiteral("SELECT * FROM nowhere"));
            failing.Commit();
        } catch (const DbError&) {
        }
        const QList<DbRow> rows = db_.QueryRows(QStringLiteral("SELECT Genre_Name FROM genre"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][0].toString(), QStringLiteral("kept"));
        // The counter went back with the records it handed out.
        QCOMPARE(db_.QueryRow(QStringLiteral("SELECT DB_Last_Key FROM dbinfo")).value().toInt32(),
                 1);
    }

    void fileFormatSurvivesASessionOfChanges_data() {
        QTest::addColumn<LibraryFormat>("format");
        QTest::newRow("utf-8, 4096") << LibraryFormat{4096, QStringLiteral("UTF-8")};
        QTest::newRow("utf-16le, 1024") << LibraryFormat{1024, QStringLiteral("UTF-16le")};
        QTest::newRow("utf-16be, 8192") << LibraryFormat{8192, QStringLiteral("UTF-16be")};
    }
    void fileFormatSurvivesASessionOfChanges() {
        QFETCH(LibraryFormat, format);
        db_.CloseFile();
        QFile::remove(path_);
        CreateLibraryFile(path_, format);
        // A user version other than SQLite's default of 0, so that a rewrite of the file that lost
        // the field would show.
        test::RunSql(path_, QStringLiteral("PRAGMA user_version = 7"));
        const QByteArray before = FormatFields(path_);

        db_.OpenFile(path_);
        // Six commits of fifty changes each: a flush per change would take most of a minute.
        constexpr int kChanges = 300;
        constexpr int kPerCommit = 50;
        // Of 300 artists, every third is removed again (100), which leaves 200 and makes number 1
        // the first one left, since number 0 is gone. Every tenth step makes a playlist, 30 in
        // all; each gets three entries and loses one, which gives the 60 entries expected below.
        for (int first = 0; first < kChanges; first += kPerCommit) {
            Transaction transaction(db_);
            for (int i = first; i < first + kPerCommit; ++i) {
                const qint32 artist =
                    FindOrCreateArtist(db_, QStringLiteral("Artist \u00e9 %1").arg(i));
                if (i % 3 == 0) {
                    RemoveArtistIfUnused(db_, artist);
                }
                if (i % 10 == 0) {
                    const qint32 playlist =
                        CreatePlaylist(db_, QStringLiteral("Liste \u00e9 %1").arg(i));
                    InsertPlaylistEntries(db_, playlist, {artist, artist + 1, artist});
                    MovePlaylistEntries(db_, playlist, {2}, 0);
                    RemovePlaylistEntries(db_, playlist, {1});
                }
            }
            transaction.Commit();
        }
        db_.CloseFile();

        // Compared only after closing, when all changes are in the file and no journal or log may
        // remain beside it.
        QCOMPARE(FormatFields(path_), before);
        QVERIFY(!QFile::exists(path_ + QStringLiteral("-journal")));
        QVERIFY(!QFile::exists(path_ + QStringLiteral("-wal")));
        QCOMPARE(test::SqlText(path_, QStringLiteral("SELECT count(*) FROM artist")),
                 QStringLiteral("200"));
        QCOMPARE(test::SqlText(path_, QStringLiteral("SELECT Artist_Name FROM artist LIMIT 1")),
                 QStringLiteral("Artist \u00e9 1"));
        QCOMPARE(
            test::SqlText(path_, QStringLiteral("SELECT Pref_Value FROM phone_preferences WHERE "
                                                "Pref_Name = 'Equalizer'")),
            QStringLiteral("Rock"));
        QCOMPARE(test::SqlText(path_, QStringLiteral("SELECT count(*) FROM playlist_item")),
                 QStringLiteral("60"));
        // Whole, with a key counter that covers every key the changes handed out.
        db_.OpenFile(path_, LibraryDb::Access::ReadOnly);
        QCOMPARE(LibraryProblem(db_), QString());
    }
};

QTEST_GUILESS_MAIN(LibraryDbTest)
#include "library_db_test.moc"
