/*
 * Checks that songs already lying on the card are recorded in the library under their present
 * path, while the card's own list of files stays the same. Before each test, init opens the
 * library on the card and records one song, Kept, which both tests then offer again as a file. A
 * test writes files below the song folder with Put, passes the entries to ImportInPlace, and
 * compares the report and the database rows with what it expects or noted before the run.
 */
#include "import/import_in_place.h"

#include <QTest>

#include "asf_writer.h"
#include "card_state.h"
#include "fake_clock.h"
#include "fake_host.h"
#include "fixture_card.h"
#include "import/add_song.h"
#include "import/known_records.h"
#include "import/song_values.h"
#include "library/library_db.h"
#include "library/library_keys.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

// Files already on the card taken into the library where they lie.
class ImportInPlaceTest : public QObject {
    Q_OBJECT

private:
    // The card lives as long as the test object: init opens the library again but makes no new
    // card, so files one test writes are still there for the next. Compare with a list or counts
    // taken just before the run, not with fixed totals for the whole card.
    FixtureCard card_;
    LibraryDb db_;
    FakeHost host_;
    FakeRandom random_;
    DefaultNames defaults_;
    const QDateTime start_{QDate(2012, 2, 26), QTime(9, 5, 3)};

    // Writes a file below the card's song folder and returns its import entry.
    ImportEntry Put(const QString& below, const QByteArray& bytes) {
        const QString path = card_.SongFolder() + below;
        WriteFile(path, bytes);
        return {path, quint64(bytes.size())};
    }
    static QByteArray Wma(const QString& title, std::optional<QString> album) {
        TypicalWma wma;
        wma.title = title;
        wma.author = QStringLiteral("Nova");
        wma.album = std::move(album);
        return TypicalWmaFile(wma);
    }
    QString Sql(const QString& sql) { return db_.QueryRow(sql).value().toString(); }

private Q_SLOTS:
    void init() {
        db_.OpenFile(card_.LibraryPath());
        SongValues kept;
        kept.title = QStringLiteral("Kept");
        kept.artist = QStringLiteral("Nova");
        kept.album = QStringLiteral("Blue");
        kept.genre = QStringLiteral("Pop");
        KnownRecords known(db_);
        AddSong(db_, host_, known, kept,
                CardPlace{QStringLiteral("Kept.wma"), QStringLiteral("Nova\\Blue\\")}, -1);
    }
    void cleanup() { db_.CloseFile(); }

    void filesAreTakenWhereTheyLieWithoutCopying() {
        // The entries cover each outcome: Alpha and the loose file are new, bad.wma is 500 bytes
        // without a header, and Kept_002.wma carries the title, artist and album recorded in init.
        // Its file name differs from the recorded Kept.wma, so the match cannot rest on the name.
        const ImportList files{Put(QStringLiteral("Nova/Blue/Alpha_001.wma"),
                                   Wma(QStringLiteral("Alpha"), QStringLiteral("Blue"))),
                               Put(QStringLiteral("loose.wma"), Wma(QStringLiteral("Loose"), {})),
                               Put(QStringLiteral("Junk/bad.wma"), QByteArray(500, 'b')),
                               Put(QStringLiteral("Nova/Blue/Kept_002.wma"),
                                   Wma(QStringLiteral("Kept"), QStringLiteral("Blue")))};
        const QStringList onCard = SongFilesOnCard(card_);
        QList<qsizetype> done;

        const InPlaceReport report =
            ImportInPlace(db_, host_, card_.CardFolder(), files, defaults_, random_, start_,
                          [&](qsizetype count) { done.append(count); });

        QCOMPARE(report.imported.size(), 2);
        QCOMPARE(report.imported[0].path, files[0].path);
        QCOMPARE(report.imported[1].path, files[1].path);
        QCOMPARE(report.alreadyInLibrary, QStringList{files[3].path});
        QCOMPARE(report.skipped.size(), 1);
        QCOMPARE(
            report.skipped[0],
            files[2].path + QStringLiteral(": not a WMA 9 file: it has no Windows Media header"));
        // The callback's count covers entries that are taken, skipped or already known, so it
        // reaches 4 although only 2 songs were added.
        QCOMPARE(done, (QList<qsizetype>{1, 2, 3, 4}));
        QCOMPARE(SongFilesOnCard(card_), onCard);
        // The stored root path is relative to the song folder and ends in a backslash. For a file
        // directly in the song folder it is empty, which is why the next expected text begins with
        // the bar.
        QCOMPARE(Sql(QStringLiteral("SELECT DB_Song_RootPath || '|' || DB_Song_FileName FROM "
                                    "songinfo WHERE DB_Song_ID = %1")
                         .arg(report.imported[0].key)),
                 QStringLiteral("Nova\\Blue\\|Alpha_001.wma"));
        QCOMPARE(Sql(QStringLiteral("SELECT DB_Song_RootPath || '|' || DB_Song_FileName || '|' "
                                    "|| Album_Name FROM songinfo JOIN album USING (FK_Album_ID) "
                                    "WHERE DB_Song_ID = %1")
                         .arg(report.imported[1].key)),
                 QStringLiteral("|loose.wma|Unknown Album"));
        // The playlist is named after start_, and holds the two new songs but not Kept, which the
        // library already had.
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM playlist_item JOIN playlist USING "
                                    "(Playlist_ID) WHERE Playlist_Name = 'Orvane 2012/2/26 "
                                    "09:05:03'")),
                 QStringLiteral("2"));
    }

    void runThatAddsNothingLeavesTheLibraryAsItWas() {
        const ImportList files{Put(QStringLiteral("Nova/Blue/Kept_002.wma"),
                                   Wma(QStringLiteral("Kept"), QStringLiteral("Blue"))),
                               Put(QStringLiteral("Junk/bad.wma"), QByteArray(500, 'b'))};
        const qint32 lastKey = LastLibraryKey(db_);
        // The four counts are joined into one text, so counts of 0, 1, 1 and 1 would read 0111. A
        // playlist, genre, album artist or song added by the run would change it.
        const QString records = Sql(QStringLiteral(
            "SELECT (SELECT count(*) FROM playlist) || (SELECT count(*) FROM genre) || (SELECT "
            "count(*) FROM albumartist) || (SELECT count(*) FROM songinfo)"));

        const InPlaceReport report =
            ImportInPlace(db_, host_, card_.CardFolder(), files, defaults_, random_, start_);

        QVERIFY(report.imported.isEmpty());
        QCOMPARE(LastLibraryKey(db_), lastKey);
        QCOMPARE(Sql(QStringLiteral(
                     "SELECT (SELECT count(*) FROM playlist) || (SELECT count(*) FROM genre) || "
                     "(SELECT count(*) FROM albumartist) || (SELECT count(*) FROM songinfo)")),
                 records);
    }
};

QTEST_GUILESS_MAIN(ImportInPlaceTest)
#include "import_in_place_test.moc"
