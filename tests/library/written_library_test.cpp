/*
 * Tests that a written library file is checked against a record of what was written, and that the
 * answer says what differs. Each row fills a card, describes its library, brings in one fault and
 * looks for a phrase in the reported problem. A fault is put either in the file system that reads
 * the file back, in the record, or in the file itself.
 */
#include "library/written_library.h"

#include <QFile>
#include <QTest>

#include "card_state.h"
#include "faulty_file_system.h"
#include "fixture_card.h"
#include "library/library_db.h"

using namespace orvane;
using namespace orvane::test;

// The write-back's verification: the card's library read back against what was written.
class WrittenLibraryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void verificationSaysWhatDiffers_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("said");
        QTest::newRow("as written") << ""
                                    << "";
        QTest::newRow("other bytes") << "corrupt"
                                     << "other bytes than were written";
        QTest::newRow("unreadable") << "unreadable"
                                    << "could not be read back";
        // The card is filled with 3 songs and the record is raised to 4, so the file seems to hold
        // one too few.
        QTest::newRow("another song count") << "songs"
                                            << "holds 3 songs where 4 were written";
        QTest::newRow("another highest key") << "key"
                                             << "its highest key is";
        QTest::newRow("damaged") << "damaged"
                                 << "SQLite";
    }
    void verificationSaysWhatDiffers() {
        QFETCH(QString, fault);
        QFETCH(QString, said);
        FixtureCard card;
        FillCard(card, 3);
        const QString path = card.LibraryPath();
        WrittenLibrary written;
        {
            // The database is closed at the end of this block, before the file is damaged or its
            // bytes are taken.
            LibraryDb db;
            db.OpenFile(path);
            written = DescribeWrittenLibrary(db);
        }
        FaultyFileSystem files;
        if (fault == u"corrupt") {
            files.corruptReads = {QStringLiteral("WM_SYSTEM/ldb.db")};
        } else if (fault == u"unreadable") {
            files.failReadFile = {QStringLiteral("WM_SYSTEM/ldb.db")};
        } else if (fault == u"songs") {
            ++written.songs;
        } else if (fault == u"key") {
            written.highestKey += 5;
        } else if (fault == u"damaged") {
            // The song table's page no longer says what kind of page it is.
            const int page = SqlText(path, QStringLiteral("SELECT rootpage FROM sqlite_master "
                                                          "WHERE name = 'songinfo'"))
                                 .toInt();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // SQLite numbers pages from 1, so with pages of 4096 bytes page 5 starts at 16384. The
            // first byte of a table's page gives its type, and 7 is none of the valid ones.
            QVERIFY(file.seek(qint64(page - 1) * 4096));
            file.write("\x07", 1);
        }
        // Taken after the damage, so the bytes agree and only reading the database can show the
        // fault.
        written.bytes = FileBytes(path);

        const QString problem = VerifyWrittenLibrary(files, path, written);

        // An empty phrase is contained in every string, so the faultless row needs a comparison of
        // its own.
        if (said.isEmpty()) {
            QCOMPARE(problem, QString());
        } else {
            QVERIFY2(problem.contains(said), qPrintable(problem));
        }
    }
};

QTEST_GUILESS_MAIN(WrittenLibraryTest)
#include "written_library_test.moc"
