/*
 * Builds small cards, damages them in known ways and compares what CheckCard reports: the kinds
 * and their order, the keys, paths and wording, and how many count as problems rather than notes.
 * Cards are set up directly on disk, while the check goes through a FaultyFileSystem that can
 * record changes or refuse to list a folder. Tests that expect an exact list use 1024-byte pages
 * and UTF-8, because other header values add findings of their own.
 */
#include "check/card_check.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "card_state.h"
#include "fake_clock.h"
#include "faulty_file_system.h"
#include "fixture_card.h"
#include "library/card_layout.h"
#include "library/library_db.h"
#include "library_builder.h"
#include "settings/default_names.h"
#include "troubled_card.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Keeps order and repeats, so one comparison with a list covers which kinds were found, how often
// and in what sequence.
QStringList KindNames(const CardCheck& check) {
    QStringList names;
    for (const Finding& finding : check.findings) {
        names.append(FindingKindName(finding.kind));
    }
    return names;
}

// Returns the first finding of the kind, or null. The pointer leads into check.findings, so the
// CardCheck must outlive it and cannot be a temporary.
const Finding* Find(const CardCheck& check, FindingKind kind) {
    for (const Finding& finding : check.findings) {
        if (finding.kind == kind) {
            return &finding;
        }
    }
    return nullptr;
}

}  // namespace

// The check reads a card as the phone would and lists what is wrong, changing nothing.
class CardCheckTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FaultyFileSystem> files_;
    FakeRandom random_;
    DefaultNames defaults_;

    CardCheck Check(const FixtureCard& card) {
        return CheckCard(*files_, card.CardFolder(), defaults_, random_);
    }

private Q_SLOTS:
    // Qt Test calls this before each test and each data row, so a hook or a failing folder set in
    // one does not reach the next.
    void init() { files_ = std::make_unique<FaultyFileSystem>(); }

    void cleanCardHasNoFinding() {
        FixtureCard card(LibraryFormat{1024, QStringLiteral("UTF-8")});
        FillCard(card, 6);
        const CardCheck check = Check(card);
        QCOMPARE(KindNames(check), QStringList{});
        QCOMPARE(check.Problems(), 0);
    }

    // The demo card is laid out as the phone's: its check finds nothing, not even a note.
    void freshDemoCardHasNoFinding() {
        QTemporaryDir dir;
        QProcess demo;
        demo.start(QStringLiteral(ORVANE_DEMO_CARD_PROGRAM),
                   {dir.filePath(QStringLiteral("card")), dir.filePath(QStringLiteral("music"))});
        // Allows a minute. The wait also fails if the program could not be started, and the exit
        // code means something only after the process has ended.
        QVERIFY(demo.waitForFinished(60000));
        QCOMPARE(demo.exitCode(), 0);
        const CardCheck check = CheckCard(
            *files_, CardFolderOf(dir.filePath(QStringLiteral("card"))), defaults_, random_);
        QCOMPARE(KindNames(check), QStringList{});
    }

    void everyFindingIsListedOnceAndNothingIsWritten() {
        FixtureCard card;
        // Besides damaging the card, the helper returns the kind names in the order in which the
        // check should list them.
        const QStringList expected = MakeTroubledCard(card);
        const QByteArray library = FileBytes(card.LibraryPath());
        const QByteArray journal = FileBytes(card.LibraryPath() + QStringLiteral("-journal"));
        const QStringList songFiles = SongFilesOnCard(card);
        QStringList changedOnCard;
        // Notes changes under the card's root and lets others pass, such as work in a temporary
        // folder. The hook refers to local variables, so it must not be called once this test has
        // ended.
        files_->beforeChange = [&](const QString&, const QString& path) {
            if (path.startsWith(card.Root())) {
                changedOnCard.append(path);
            }
        };

        const CardCheck check = Check(card);

        QCOMPARE(KindNames(check), expected);
        // Three of the expected findings are notes and do not count as problems. The number has to
        // follow if the troubled card gains or loses a note.
        QCOMPARE(check.Problems(), expected.size() - 3);
        // Compares bytes as well, because SQLite does its own file access that the hook need not
        // see: opening the library in place could roll back the journal and change both files.
        QCOMPARE(FileBytes(card.LibraryPath()), library);
        QCOMPARE(FileBytes(card.LibraryPath() + QStringLiteral("-journal")), journal);
        QCOMPARE(SongFilesOnCard(card), songFiles);
        QCOMPARE(changedOnCard, QStringList{});
    }

    void findingsNameTheirRecordsAndFiles() {
        FixtureCard card;
        MakeTroubledCard(card);
        const CardCheck check = Check(card);
        // The key is handed out while the card is built, so it is looked up by title instead of
        // being written down here.
        const qint32 lost =
            SqlText(card.LibraryPath(),
                    QStringLiteral("SELECT DB_Song_ID FROM songinfo WHERE DB_Song_Title = 'Lost'"))
                .toInt();

        const Finding* dangling = Find(check, FindingKind::DanglingRecord);
        QVERIFY(dangling);
        QCOMPARE(dangling->keys, QList<qint32>{lost});
        QCOMPARE(dangling->paths, QStringList{QStringLiteral("WM/Nova/Blue/Lost.wma")});
        QCOMPARE(Find(check, FindingKind::OrphanFile)->paths,
                 QStringList{QStringLiteral("WM/Nova/Blue/Stray_001.wma")});
        QCOMPARE(Find(check, FindingKind::UnimportableFile)->paths,
                 QStringList{QStringLiteral("WM/Junk/noise.wma")});
        QCOMPARE(Find(check, FindingKind::TemporaryFile)->paths,
                 QStringList{QStringLiteral("WM_SYSTEM/ldb.db.new")});
        QCOMPARE(Find(check, FindingKind::PendingJournal)->paths,
                 QStringList{QStringLiteral("WM_SYSTEM/ldb.db-journal")});
        // The wording is that of SQLite's integrity check, passed on in the finding's text.
        QVERIFY(Find(check, FindingKind::DamagedLibrary)
                    ->what.contains(QStringLiteral("missing from index song_titles")));
        QCOMPARE(Find(check, FindingKind::DamagedLibrary)->paths,
                 QStringList{QStringLiteral("WM_SYSTEM/ldb.db")});
        QVERIFY(Find(check, FindingKind::UnusedRecord)->what.contains(QStringLiteral("Ghost")));
        // The outer parentheses keep the macro from splitting the list at its comma.
        QCOMPARE(Find(check, FindingKind::DuplicateSongs)->paths,
                 (QStringList{QStringLiteral("WM/Nova/Blue/One.wma"),
                              QStringLiteral("WM/Nova/Blue/One copy.wma")}));
    }

    // A library made on a case-sensitive disk may name a file in other letters: on the
    // card's FAT file system that is the same file.
    void fileNamedInOtherLettersIsNoFinding() {
        FixtureCard card(LibraryFormat{1024, QStringLiteral("UTF-8")});
        {
            // The inner block closes the library before the check reads it.
            LibraryDb db;
            db.OpenFile(card.LibraryPath());
            TestSong song = TestSong::Of(QStringLiteral("One"), QStringLiteral("Nova"),
                                         QStringLiteral("Blue"), QStringLiteral("Pop"));
            // Adds the record without its song file, which is created below as NOVA/blue/ONE.WMA.
            song.writeFile = false;
            LibraryBuilder(db, card.CardFolder()).AddSong(song);
        }
        QDir().mkpath(card.SongFolder() + QStringLiteral("NOVA/blue"));
        QFile file(card.SongFolder() + QStringLiteral("NOVA/blue/ONE.WMA"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(KindNames(Check(card)), QStringList{});
    }

    void keyCounterFindings_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("said");
        QTest::newRow("no row") << "DELETE FROM dbinfo"
                                << "no row";
        QTest::newRow("not set") << "UPDATE dbinfo SET DB_Last_Key = NULL"
                                 << "not set";
        QTest::newRow("too low") << "UPDATE dbinfo SET DB_Last_Key = 2"
                                 << "is 2, lower than the highest key in use, 6";
    }
    void keyCounterFindings() {
        QFETCH(QString, sql);
        QFETCH(QString, said);
        FixtureCard card(LibraryFormat{1024, QStringLiteral("UTF-8")});
        FillCard(card, 1);  // artist, album artist, genre, album, song: keys 1 to 5
        // The playlist takes key 6, above the song's 5, so the highest key is found only if
        // playlists are looked at too. The counter itself is then altered by the row's own
        // statement.
        RunSql(card.LibraryPath(), QStringLiteral("INSERT INTO playlist VALUES (6, 'Mix', 0)"));
        RunSql(card.LibraryPath(), sql);
        const CardCheck check = Check(card);
        // One finding exactly, which also makes the index 0 below valid.
        QCOMPARE(KindNames(check), QStringList{QStringLiteral("key-counter")});
        QVERIFY2(check.findings[0].what.contains(said), qPrintable(check.findings[0].what));
        // All three rows lead to the same advice, as it rests on the highest key in use and not on
        // the counter's old value.
        QVERIFY(check.findings[0].fix.contains(QStringLiteral("6")));
    }

    // Page size and text encoding are judged separately, so a card that differs in both gets two
    // findings. They are notes, and the problem count stays 0.
    void headerValuesAreInformation_data() {
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<int>("findings");
        QTest::newRow("as the phone's") << 1024 << "UTF-8" << 0;
        QTest::newRow("larger pages") << 4096 << "UTF-8" << 1;
        QTest::newRow("utf-16 text") << 1024 << "UTF-16le" << 1;
        QTest::newRow("both") << 8192 << "UTF-16be" << 2;
    }
    void headerValuesAreInformation() {
        QFETCH(int, pageSize);
        QFETCH(QString, encoding);
        QFETCH(int, findings);
        FixtureCard card(LibraryFormat{pageSize, encoding});
        FillCard(card, 2);
        const CardCheck check = Check(card);
        QCOMPARE(check.findings.size(), findings);
        QCOMPARE(check.Problems(), 0);
        for (const Finding& finding : check.findings) {
            QCOMPARE(finding.paths, QStringList{QStringLiteral("WM_SYSTEM/ldb.db")});
        }
    }

    void unreadableSongFolderIsAnErrorNotMissingSongs() {
        FixtureCard card(LibraryFormat{1024, QStringLiteral("UTF-8")});
        FillCard(card, 3);
        // With the folder unlisted, the check cannot tell whether its songs exist. It must throw
        // instead of reporting three intact songs as lost.
        files_->failListFolder = {QStringLiteral("/WM/Nova")};
        QVERIFY_THROWS_EXCEPTION(Error, Check(card));
    }

    void fileThatIsNoPhoneLibraryCannotBeChecked() {
        FixtureCard card;
        // Without the song table there is nothing to check against, so this is an error and not a
        // finding.
        RunSql(card.LibraryPath(), QStringLiteral("DROP TABLE songinfo"));
        QVERIFY_THROWS_EXCEPTION(Error, Check(card));
    }
};

QTEST_GUILESS_MAIN(CardCheckTest)
#include "card_check_test.moc"
