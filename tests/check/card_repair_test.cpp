/*
 * Damages a temporary fixture card in a known way, lets RepairCard mend it, and compares the
 * report, the library's rows and the card's bytes with what should come out. The fixture in f_
 * holds the card, the file system and the session; it is built afresh for each test, and most
 * tests reach the repair through Repair(). The damage has to be complete before the repair starts,
 * so direct edits of the library sit in a block that ends first. Results are then read from the
 * card itself through Sql() and CardContent(), not from the report alone.
 */
#include "check/card_repair.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "asf_writer.h"
#include "card_state.h"
#include "check/card_check.h"
#include "fixture_card.h"
#include "import/import_run.h"
#include "import/import_sources.h"
#include "library/card_layout.h"
#include "library/library_db.h"
#include "library_builder.h"
#include "session_fixture.h"
#include "settings/default_names.h"
#include "troubled_card.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Keeps the order and the repeats of the findings, so comparing the list also checks how many
// there are and in which order they come.
QStringList KindNames(const QList<Finding>& findings) {
    QStringList names;
    for (const Finding& finding : findings) {
        names.append(FindingKindName(finding.kind));
    }
    return names;
}

// Gives one name per step, repeats included: four unused records mended in four steps give the
// same name four times.
QStringList StepKinds(const RepairReport& report) {
    QStringList names;
    for (const RepairStep& step : report.steps) {
        names.append(FindingKindName(step.kind));
    }
    return names;
}

// Everything on the card, names and bytes.
QHash<QString, QByteArray> CardContent(const FixtureCard& card) {
    QHash<QString, QByteArray> content;
    // Hidden is needed to take in dot entries such as the .orvane folder. Only files are listed,
    // so an empty folder that appears or vanishes goes unnoticed by a comparison.
    QDirIterator it(card.Root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        content.insert(path, FileBytes(path));
    }
    return content;
}

}  // namespace

// A repair mends what a check finds through the card transaction, and deletes no song file.
class CardRepairTest : public QObject {
    Q_OBJECT

private:
    // Owns the card and the session of the running test. A test may drop the session early, and
    // must not call Repair() after that.
    std::unique_ptr<SessionFixture> f_;
    FakeRandom random_;
    // Shared by checks, imports and repairs, so that they agree on names such as "Unknown Genre".
    DefaultNames defaults_;
    // The (done, total) pairs in the order they were reported. A second Repair() in the same test
    // appends to those of the first.
    QList<std::pair<int, int>> progress_;

    // Runs the repair with the fixture's own session. It asserts nothing, so each test judges the
    // report itself, including the ones that expect a failure.
    RepairReport Repair() {
        return RepairCard(*f_->session, f_->card.CardFolder(), defaults_, random_,
                          [this](int done, int total) {
                              progress_.append({done, total});
                          });
    }
    // Reads the library file on the card, not the session's view of it, so it shows what was
    // really written back. The answer is text, which is why counts are compared with "0" or "1".
    QString Sql(const QString& sql) { return SqlText(f_->card.LibraryPath(), sql); }
    // Sorted by name, so two listings are equal when no backup was added or removed between them.
    QStringList Backups() const {
        return QDir(f_->Paths().BackupsFolder()).entryList(QDir::Files, QDir::Name);
    }

private Q_SLOTS:
    void init() {
        f_ = std::make_unique<SessionFixture>(false);
        // Starts every test from the same three values, whatever an earlier test drew.
        random_ = FakeRandom({0.25f, 0.5f, 0.75f});
        progress_.clear();
    }
    // Qt Test calls this after each test and each data row, also after a failed check, so no card
    // outlives its test.
    void cleanup() { f_.reset(); }

    void repairLeavesNoProblemAndKeepsEverySongFile() {
        MakeTroubledCard(f_->card);
        // Taken before the repair: the same list afterwards shows that no song file was deleted,
        // moved or added.
        const QStringList songFiles = SongFilesOnCard(f_->card);

        const RepairReport report = Repair();

        QVERIFY2(report.failure.isEmpty(), qPrintable(report.failure));
        QVERIFY(report.Complete());
        // These three kinds may stay. They are information and not problems, which is why
        // Problems() can still be 0 below.
        QCOMPARE(KindNames(report.after.findings),
                 (QStringList{QStringLiteral("unusual-header"), QStringLiteral("unimportable-file"),
                              QStringLiteral("duplicate-songs")}));
        QCOMPARE(SongFilesOnCard(f_->card), songFiles);
        QCOMPARE(IntegrityOf(f_->card.LibraryPath()), QStringLiteral("ok"));
        QVERIFY(!QFile::exists(f_->card.LibraryPath() + QStringLiteral("-journal")));
        QVERIFY(!QFile::exists(f_->card.LibraryPath() + QStringLiteral(".new")));
        QVERIFY(!f_->session->IsConnected());
        QCOMPARE(Backups().size(), 1);  // the card's library as it was
        // Asks only that each kind occurs among the steps, so their order and number may change
        // without breaking this test.
        for (const char* kind :
             {"damaged-library", "pending-journal", "temporary-file", "key-counter",
              "dangling-record", "broken-reference", "unused-record", "orphan-file"}) {
            QVERIFY2(StepKinds(report).contains(kind), qPrintable(kind));
        }
        // A fresh check of the card, so that the result does not rest on report.after alone.
        const CardCheck again = CheckCard(f_->files, f_->card.CardFolder(), defaults_, random_);
        QCOMPARE(again.Problems(), 0);
        QVERIFY(!progress_.isEmpty());
        // The last progress report has to reach its total, for example (12, 12), or a progress bar
        // would stop short.
        QCOMPARE(progress_.last().first, progress_.last().second);
    }

    // The library keeps a song's folders joined by "\": a "\" in a folder's name would read
    // back as another place, so that every repair removed the song and imported it afresh.
    void fileWhoseFolderNameHoldsABackslashSettles_data() {
        QTest::addColumn<bool>("recorded");
        QTest::newRow("no song names it") << false;
        QTest::newRow("a song names it as an earlier repair stored it") << true;
    }
    void fileWhoseFolderNameHoldsABackslashSettles() {
        QFETCH(bool, recorded);
        const QString file = f_->card.SongFolder() + QStringLiteral("Back\\slash/x.wma");
        TypicalWma wma;
        wma.title = QStringLiteral("X");
        WriteFile(file, TypicalWmaFile(wma));
        if (recorded) {
            LibraryDb db;
            db.OpenFile(f_->card.LibraryPath());
            TestSong song = TestSong::Of(QStringLiteral("X"), QStringLiteral("Artist"),
                                         QStringLiteral("Album"), QStringLiteral("Genre"));
            song.rootPath = QStringLiteral("Back\\slash\\");
            song.fileName = QStringLiteral("x.wma");
            song.writeFile = false;
            LibraryBuilder(db, f_->card.CardFolder()).AddSong(song);
        }

        const CardCheck check = CheckCard(f_->files, f_->card.CardFolder(), defaults_, random_);
        // Without a record there is only the file that cannot be imported, which is information,
        // so 0 problems. With the record, its song's file is not found where the path leads, which
        // makes 1.
        QCOMPARE(check.Problems(), recorded ? 1 : 0);
        const auto unimportable =
            std::find_if(check.findings.cbegin(), check.findings.cend(),
                         [](const Finding& f) { return f.kind == FindingKind::UnimportableFile; });
        // Has to come before the iterator is used: a failed QVERIFY leaves the test here instead
        // of reading past the end.
        QVERIFY(unimportable != check.findings.cend());
        QCOMPARE(unimportable->paths, QStringList{QStringLiteral("WM/Back\\slash/x.wma")});
        QVERIFY2(unimportable->what.contains(QStringLiteral("reads as a folder separator")),
                 qPrintable(unimportable->what));

        // In the recorded row this first repair removes the record. Only the second one has to be
        // without steps.
        QVERIFY(Repair().Complete());
        const QHash<QString, QByteArray> repaired = CardContent(f_->card);
        const RepairReport second = Repair();

        QVERIFY(second.Complete());
        QVERIFY(second.steps.isEmpty());
        QCOMPARE(CardContent(f_->card), repaired);
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM songinfo")), QStringLiteral("0"));
        QVERIFY(QFile::exists(file));
    }

    // An import killed mid-copy leaves whole song files that no song names, and its note on
    // the card. A repair from any program folder takes them off the card as that note asks,
    // and never imports them as songs of an import that did not finish.
    void killedImportsCopiesAreTakenOffNotImported() {
        FillCard(f_->card, 2);
        f_->session->ConnectDatabase(f_->card.CardFolder());
        // The crash comes before the third copy into the song folder, so two of the five sources
        // are whole on the card. With the two songs from FillCard that makes the 2 + 2 files
        // counted below.
        f_->files.CrashBefore(QStringLiteral("copy"), QStringLiteral("/WM/"), 3);
        const QStringList sources =
            WriteGeneratedWmaFiles(f_->home.filePath(QStringLiteral("music")), 5);
        QVERIFY_THROWS_EXCEPTION(
            SimulatedCrash,
            Form_DropFiles(*f_->session, f_->prompt, ImportListFromDrop(f_->files, sources),
                           defaults_, random_));
        // The repair below works through the same f_->files, so the simulated crash must be lifted
        // first.
        f_->files.beforeChange = nullptr;
        // Ends the killed program's session before another one opens the card.
        f_->session.reset();
        QCOMPARE(SongFilesOnCard(f_->card).size(), 2 + 2);

        const CardCheck before = CheckCard(f_->files, f_->card.CardFolder(), defaults_, random_);
        QCOMPARE(before.Problems(), 1);
        const Finding& unfinished = before.findings.last();
        QCOMPARE(FindingKindName(unfinished.kind), QStringLiteral("unfinished-session"));
        QCOMPARE(unfinished.paths.size(), 2);
        QVERIFY2(unfinished.what.contains(QStringLiteral(".orvane/card-transaction.json")),
                 qPrintable(unfinished.what));

        // A second program folder that knows nothing of the import. What the repair learns about
        // it has to come from the note on the card.
        QTemporaryDir otherHome;
        LibrarySession other(SessionServices{f_->files, f_->volumes, f_->host, f_->clock,
                                             AppPaths::InFolder(otherHome.path())});
        const RepairReport report =
            RepairCard(other, f_->card.CardFolder(), defaults_, random_, {});

        QVERIFY2(report.Complete(), qPrintable(report.failure));
        QCOMPARE(StepKinds(report), QStringList{QStringLiteral("unfinished-session")});
        // The step takes off exactly the two copies the check had named. The comparison above has
        // already made sure that there is a step 0.
        QCOMPARE(report.steps[0].paths, unfinished.paths);
        QCOMPARE(SongsOnCard(f_->card), 2);
        // Compares both ways: no file without a record is left, and no record without its file.
        QCOMPARE(SongFilesOnCard(f_->card), SongFilesNamed(f_->card));
        QVERIFY(!QFile::exists(CardNotePath(f_->card.CardFolder())));
    }

    // A repair has to settle in one run. If it undid or repeated its own work, the second run
    // would show steps, changed bytes or another backup.
    void secondRepairChangesNothing() {
        MakeTroubledCard(f_->card);
        QVERIFY(Repair().Complete());
        const QHash<QString, QByteArray> repaired = CardContent(f_->card);
        const QStringList backups = Backups();

        const RepairReport second = Repair();

        QVERIFY(second.Complete());
        QVERIFY(second.steps.isEmpty());
        QCOMPARE(CardContent(f_->card), repaired);
        QCOMPARE(Backups(), backups);
    }

    void mendedRecordsAreWhatAnImportWouldMake() {
        MakeTroubledCard(f_->card);
        QVERIFY(Repair().Complete());

        // The lost song is gone, the others stay; the stray file is a song where it lies.
        QCOMPARE(Sql(QStringLiteral("SELECT group_concat(DB_Song_Title, ',') FROM (SELECT "
                                    "DB_Song_Title FROM songinfo ORDER BY DB_Song_Title)")),
                 QStringLiteral("One,One,Stray,Three,Two"));
        // The root path ends with its own "\", so joining the two columns gives the whole path
        // below the song folder.
        QCOMPARE(Sql(QStringLiteral("SELECT DB_Song_RootPath || DB_Song_FileName FROM songinfo "
                                    "WHERE DB_Song_Title = 'Stray'")),
                 QStringLiteral("Nova\\Blue\\Stray_001.wma"));
        // Counts the entries that link the playlist to the song: 0 would mean the song was left
        // out, 2 that it was entered twice.
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM playlist_item i JOIN playlist p ON "
                                    "p.Playlist_ID = i.Playlist_ID JOIN songinfo s ON "
                                    "s.DB_Song_ID = i.DB_Song_ID WHERE p.Playlist_Name = "
                                    "'Orvane 2012/2/26 09:05:03' AND s.DB_Song_Title = 'Stray'")),
                 QStringLiteral("1"));
        // The song whose genre was gone has the default one now.
        QCOMPARE(Sql(QStringLiteral("SELECT g.Genre_Name FROM songinfo s JOIN genre g ON "
                                    "g.FK_Genre_ID = s.FK_Genre_ID WHERE s.DB_Song_Title = "
                                    "'Three'")),
                 QStringLiteral("Unknown Genre"));
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM artist WHERE Artist_Name = 'Ghost'")),
                 QStringLiteral("0"));
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM playlist_item WHERE DB_Song_ID = 8888")),
                 QStringLiteral("0"));
        // New records took keys above every old one.
        QCOMPARE(Sql(QStringLiteral("SELECT DB_Last_Key >= (SELECT max(FK_Genre_ID) FROM genre) "
                                    "AND DB_Last_Key >= (SELECT max(DB_Song_ID) FROM songinfo) "
                                    "FROM dbinfo")),
                 QStringLiteral("1"));
    }

    // With nothing to mend, the repair may not write at all: the bytes stay the same and not even
    // a sessions folder is made.
    void cardWithoutProblemsIsNotTouched() {
        FixtureCard& card = f_->card;
        FillCard(card, 3);  // the fixture's pages are unusual: information only
        const QHash<QString, QByteArray> before = CardContent(card);

        const RepairReport report = Repair();

        QVERIFY(report.Complete());
        QVERIFY(report.steps.isEmpty());
        QCOMPARE(KindNames(report.after.findings), QStringList{QStringLiteral("unusual-header")});
        QCOMPARE(CardContent(card), before);
        QVERIFY(!QDir(f_->Paths().SessionsFolder()).exists());
    }

    // Records kept in use only by an album that no song uses go with it; those an album in use
    // names stay, so that no link breaks.
    void unusedRecordsGoWithoutBreakingLinks() {
        {
            // Lives only in this block, so the test's own handle on the library is gone before the
            // repair opens it.
            LibraryDb db;
            db.OpenFile(f_->card.LibraryPath());
            LibraryBuilder builder(db, f_->card.CardFolder());
            const qint32 lone =
                builder.AddSong(TestSong::Of(QStringLiteral("Lone"), QStringLiteral("Echo"),
                                             QStringLiteral("Far"), QStringLiteral("Ambient")));
            builder.AddSong(TestSong::Of(QStringLiteral("Kept"), QStringLiteral("Nova"),
                                         QStringLiteral("Blue"), QStringLiteral("Pop")));
            // A song of another artist and genre joins the album Blue by name.
            builder.AddSong(TestSong::Of(QStringLiteral("Guest"), QStringLiteral("Iris"),
                                         QStringLiteral("Blue"), QStringLiteral("Jazz")));
            // The album in use names an artist that no song has.
            db.QueryRow(
                QStringLiteral("INSERT INTO artist (FK_Artist_ID, Artist_Name) VALUES "
                               "(900, 'Founder')"));
            db.QueryRow(
                QStringLiteral("UPDATE album SET FK_Artist_ID = 900 WHERE Album_Name = "
                               "'Blue'"));
            // Keeps the counter level with the key 900 written by hand. Left lower, it would be a
            // problem of its own, and the exact list of steps below has no room for a key-counter
            // step.
            db.QueryRow(QStringLiteral("UPDATE dbinfo SET DB_Last_Key = 900"));
            db.QueryRow(QStringLiteral("DELETE FROM songinfo WHERE DB_Song_ID = ?"), {lone});
            // The file has to go with its record, or it would be an orphan that the repair takes
            // in as a song again.
            QFile::remove(builder.SongFile(lone));
        }
        const RepairReport report = Repair();
        QVERIFY2(report.Complete(), qPrintable(report.failure));
        // Four records were in use through Lone only. Echo and Ambient are among them, as the
        // queries below show, while Founder stays because the album Blue names it.
        QCOMPARE(StepKinds(report), QStringList(4, QStringLiteral("unused-record")));
        QCOMPARE(Sql(QStringLiteral("SELECT group_concat(Artist_Name, ',') FROM (SELECT "
                                    "Artist_Name FROM artist ORDER BY 1)")),
                 QStringLiteral("Founder,Iris,Nova"));
        QCOMPARE(Sql(QStringLiteral("SELECT group_concat(Genre_Name, ',') FROM (SELECT "
                                    "Genre_Name FROM genre ORDER BY 1)")),
                 QStringLiteral("Jazz,Pop"));
    }

    void brokenLinksPointAtTheRecordsAnImportWouldGive() {
        qint32 song = 0;
        qint32 album = 0;
        {
            LibraryDb db;
            db.OpenFile(f_->card.LibraryPath());
            LibraryBuilder builder(db, f_->card.CardFolder());
            song = builder.AddSong(TestSong::Of(QStringLiteral("One"), QStringLiteral("Nova"),
                                                QStringLiteral("Blue"), QStringLiteral("Pop")));
            album = db.QueryRow(QStringLiteral("SELECT FK_Album_ID FROM album")).value().toInt32();
            // Breaks the links in both ways: 700 and 701 are keys that no record has, and NULL is
            // no key at all. No WHERE is needed, as the card holds one song.
            db.QueryRow(
                QStringLiteral("UPDATE songinfo SET FK_Album_ID = 700, FK_Album_Artist_ID "
                               "= NULL, FK_Artist_ID = 701"));
        }
        const RepairReport report = Repair();
        QVERIFY2(report.Complete(), qPrintable(report.failure));
        // These are inner joins, so a single link that is still broken would drop the row and no
        // names would come back.
        QCOMPARE(Sql(QStringLiteral("SELECT a.Artist_Name || '/' || aa.Album_Artist_Name || '/' "
                                    "|| al.Album_Name FROM songinfo s JOIN artist a ON "
                                    "a.FK_Artist_ID = s.FK_Artist_ID JOIN albumartist aa ON "
                                    "aa.FK_Album_Artist_ID = s.FK_Album_Artist_ID JOIN album al "
                                    "ON al.FK_Album_ID = s.FK_Album_ID WHERE s.DB_Song_ID = %1")
                         .arg(song)),
                 QStringLiteral("Unknown Artist/Unknown Artist/Unknown Album"));
        // The old album lost its only song; the new one was made with the song's records.
        QCOMPARE(
            Sql(QStringLiteral("SELECT count(*) FROM album WHERE FK_Album_ID = %1").arg(album)),
            QStringLiteral("0"));
        QCOMPARE(Sql(QStringLiteral("SELECT a.Artist_Name || '/' || al.Album_ReleaseDate FROM "
                                    "album al JOIN artist a ON a.FK_Artist_ID = al.FK_Artist_ID")),
                 QStringLiteral("Unknown Artist/2005"));
    }

    void libraryDamagedBeyondRepairIsLeftAsItWas() {
        FillCard(f_->card, 40);
        // Garbage over the pages of the song table.
        QFile file(f_->card.LibraryPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Overwrites bytes 12288 to 28671. The start of the file, with SQLite's header, stays
        // whole, so it still looks like a database and the damage shows only when its pages are
        // read.
        file.seek(3 * 4096);
        file.write(QByteArray(4 * 4096, '\xff'));
        file.close();
        const QByteArray damaged = FileBytes(f_->card.LibraryPath());

        const RepairReport report = Repair();

        // value(0) gives a default Finding when the list is empty, where at(0) would stop the
        // whole test program.
        QCOMPARE(report.before.findings.value(0).kind, FindingKind::DamagedLibrary);
        QVERIFY(!report.Complete());
        QVERIFY2(report.failure.startsWith(QStringLiteral("The repair stopped:")),
                 qPrintable(report.failure));
        QVERIFY(report.steps.isEmpty());
        // A repair that gives up may not leave a half-mended library: the damaged bytes have to be
        // there unchanged.
        QCOMPARE(FileBytes(f_->card.LibraryPath()), damaged);
        QVERIFY(!f_->session->IsConnected());
    }

    void failedWriteBackKeepsTheCardsLibraryAndTheRepairedOne() {
        FillCard(f_->card, 3);
        // Leaves a record without its file. With nothing to mend there would be no write-back that
        // could fail.
        QVERIFY(QFile::remove(f_->card.SongFolder() + QStringLiteral("Nova/Album 0/Nova_000.wma")));
        const QByteArray before = FileBytes(f_->card.LibraryPath());
        // Makes the rename onto the card's library fail, the last move that would put the repaired
        // one in its place.
        f_->files.failRename = {QStringLiteral("WM_SYSTEM/ldb.db")};

        const RepairReport report = Repair();

        QVERIFY(!report.Complete());
        // The mending was done but did not reach the card, so the report may not list it as steps.
        QVERIFY(report.steps.isEmpty());
        QVERIFY2(report.failure.contains(QStringLiteral("The repaired library is kept in")),
                 qPrintable(report.failure));
        QCOMPARE(FileBytes(f_->card.LibraryPath()), before);
        QVERIFY(!f_->session->IsConnected());
        // Filters by name because an ordinary backup may lie in the same folder. Exactly one
        // repaired library has to be kept.
        QVERIFY(Backups().filter(QStringLiteral("-unsaved")).size() == 1);
    }
};

QTEST_GUILESS_MAIN(CardRepairTest)
#include "card_repair_test.moc"
