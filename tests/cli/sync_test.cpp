/*
 * Runs the sync command on a music folder and a fixture card, and checks what it adds, removes and
 * leaves alone. Before each test and data row, init imports a song that is missing from the folder
 * and puts two new ones into it, so a plain run has two to add and --delete has one to remove.
 * Results are read from the printed summary, the library database and the files on the card. Where
 * nothing may be written, Tree snapshots or the library's bytes are compared before and after. One
 * test passes in a FaultyFileSystem to see that an unreadable song is not taken for a deleted one.
 */
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "cli_runner.h"
#include "faulty_file_system.h"
#include "fixture_card.h"
#include "samples.h"

using namespace orvane;
using namespace orvane::test;

class SyncCommandTest : public QObject {
    Q_OBJECT

private:
    // Holds everything that is not on the card, side by side: music to be synchronized, old for
    // the imported song, disk as a link target, and home for the program's folder.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FixtureCard> card_;

    // Sets the title alone and keeps the sample's other tags, which is why the dry run expects
    // Artist and Album. Returning the path lets a call stand directly in an argument list.
    QString Song(const QString& path, const QString& title) {
        TypicalWma wma;
        wma.title = title;
        WriteFile(path, TypicalWmaFile(wma));
        return path;
    }
    QString Music() const { return dir_->filePath(QStringLiteral("music")); }
    // The file system is a parameter so that a test can make reads fail. Other callers get the
    // local one.
    CliRun Cli(const QStringList& args, FileSystem& files = LocalFileSystem()) {
        return RunCliCommand(QStringList{QStringLiteral("--card"), card_->Root()} + args,
                             dir_->filePath(QStringLiteral("home")), files);
    }
    QString Sql(const QString& sql) { return SqlText(card_->LibraryPath(), sql); }
    QStringList CardFiles() {
        QStringList found;
        for (QDirIterator it(card_->SongFolder(), QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            found.append(it.next());
        }
        // QDirIterator promises no order, so the list is sorted to make two listings comparable.
        found.sort();
        return found;
    }

    // Every file and folder below `root`, with its size, inode and modification time: what any
    // write, even of the same bytes, changes.
    static QStringList Tree(const QString& root) {
        QStringList tree;
        for (QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            // lstat describes a link itself rather than its target, so replacing a link is noticed
            // too.
            struct stat st {};
            ::lstat(QFile::encodeName(path).constData(), &st);
            // The nanoseconds matter: a rewrite of equal length within the same second would
            // otherwise look unchanged.
            tree.append(QStringLiteral("%1 %2 %3 %4.%5")
                            .arg(path)
                            .arg(st.st_size)
                            .arg(st.st_ino)
                            .arg(st.st_mtim.tv_sec)
                            .arg(st.st_mtim.tv_nsec));
        }
        tree.sort();
        return tree;
    }

private Q_SLOTS:
    // The card holds "Old"; the folder holds "New" and "Newer".
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        card_ = std::make_unique<FixtureCard>();
        // The old folder lies outside music, so to sync this song is in the library but absent
        // from the folder.
        const CliRun imported =
            Cli({QStringLiteral("import"),
                 Song(dir_->filePath(QStringLiteral("old/old.wma")), QStringLiteral("Old"))});
        QCOMPARE(imported.status, 0);
        Song(Music() + QStringLiteral("/new.wma"), QStringLiteral("New"));
        Song(Music() + QStringLiteral("/sub/newer.wma"), QStringLiteral("Newer"));
    }

    void dryRunListsThePlanAndChangesNothing() {
        const QByteArray library = FileBytes(card_->LibraryPath());
        const QStringList files = CardFiles();
        // Old is the only song in the library at this point, so the query needs no WHERE.
        const QString oldKey = Sql(QStringLiteral("SELECT DB_Song_ID FROM songinfo"));

        const CliRun run = Cli({QStringLiteral("sync"), QStringLiteral("--dry-run"),
                                QStringLiteral("--delete"), Music()});

        QCOMPARE(run.status, 0);
        // An add line names the file by path, whereas a remove line names the song by its key and
        // tags. --delete is given so that the plan includes removals, which a dry run must list
        // but not carry out.
        QCOMPARE(run.out, QStringLiteral("add\t%1/new.wma\nadd\t%1/sub/newer.wma\n"
                                         "remove\t%2\tOld\tArtist\tAlbum\n"
                                         "2 to add, 1 to remove, 0 already in the library\n")
                              .arg(Music(), oldKey));
        QCOMPARE(FileBytes(card_->LibraryPath()), library);
        QCOMPARE(CardFiles(), files);
    }

    // Once the folder is in step, neither a dry run nor a synchronization writes to the card;
    // a dry run does not touch the program's folder either (no working copy, no backup).
    void nothingToDoWritesNothing_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("programFolderUntouched");
        QTest::newRow("dry run") << QStringList{"sync", "--dry-run", "--delete"} << true;
        // A real synchronization may write to the program's folder even with nothing to do, so
        // only the card is compared for it.
        QTest::newRow("synchronization") << QStringList{"sync", "--delete"} << false;
    }
    void nothingToDoWritesNothing() {
        QFETCH(QStringList, args);
        QFETCH(bool, programFolderUntouched);
        // This first run brings the card in step by adding New and Newer and removing Old. The
        // snapshots must come after it, and the second run then finds 2 songs present.
        QCOMPARE(Cli({QStringLiteral("sync"), QStringLiteral("--delete"), Music()}).status, 0);
        const QStringList card = Tree(card_->Root());
        const QStringList home = Tree(dir_->filePath(QStringLiteral("home")));

        const CliRun run = Cli(args + QStringList{Music()});

        QCOMPARE(run.status, 0);
        QVERIFY2(
            run.out.contains(QStringLiteral("0 to add, 0 to remove, 2 already in the library\n")),
            qPrintable(run.out));
        QCOMPARE(Tree(card_->Root()), card);
        if (programFolderUntouched) {
            QCOMPARE(Tree(dir_->filePath(QStringLiteral("home"))), home);
        }
    }

    void syncAddsAndRemovesOnlyWhenAsked_data() {
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("titles");
        QTest::newRow("add only") << false << "New,Newer,Old";
        QTest::newRow("--delete") << true << "New,Newer";
    }
    void syncAddsAndRemovesOnlyWhenAsked() {
        QFETCH(bool, remove);
        QFETCH(QString, titles);
        QStringList args{QStringLiteral("sync"), Music()};
        if (remove) {
            // Index 1 puts the option between sync and the folder.
            args.insert(1, QStringLiteral("--delete"));
        }

        const CliRun run = Cli(args);

        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(QStringLiteral(
                     "2 accepted, 0 skipped, 0 already in the library, 0 failed to copy\n")),
                 qPrintable(run.out));
        // Checks both directions: the "1 removed" line must end the output with --delete and must
        // be missing without it.
        QCOMPARE(run.out.endsWith(QStringLiteral("1 removed\n")), remove);
        // The inner query sorts the titles before group_concat joins them, so the text can be
        // compared with a fixed string.
        QCOMPARE(Sql(QStringLiteral("SELECT group_concat(DB_Song_Title) FROM "
                                    "(SELECT DB_Song_Title FROM songinfo ORDER BY DB_Song_Title)")),
                 titles);
        // Removing a song must delete its file as well: two files are left with --delete, three
        // without.
        QCOMPARE(CardFiles().size(), remove ? 2 : 3);
        // Nothing more to do the second time.
        const CliRun again = Cli({QStringLiteral("sync"), QStringLiteral("--dry-run"), Music()});
        QVERIFY(again.out.endsWith(
            QStringLiteral("0 to add, 0 to remove, 2 already in the library\n")));
    }

    // "Old" is in the folder too, in a way that once made it look gone: --delete must never
    // remove a song whose file it did not read.
    void deleteRemovesOnlySongsItKnowsAreGone_data() {
        // The statuses differ on purpose: a linked folder that can be read is an ordinary success,
        // while an unreadable file or a dangling link must be reported with status 1, even though
        // nothing is removed.
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("a file it may not read") << "denied" << 1 << "old.wma: Permission denied";
        QTest::newRow("a folder on another disk") << "linked" << 0 << QString();
        QTest::newRow("a link that leads nowhere") << "unplugged" << 1 << "cannot be followed";
    }
    void deleteRemovesOnlySongsItKnowsAreGone() {
        QFETCH(QString, where);
        QFETCH(int, status);
        QFETCH(QString, message);
        FaultyFileSystem files;
        const QString disk = dir_->filePath(QStringLiteral("disk"));
        if (where == QStringLiteral("denied")) {
            Song(Music() + QStringLiteral("/old.wma"), QStringLiteral("Old"));
            // The file is really there and intact; only reading it through this file system is
            // refused.
            files.denyRead = {QStringLiteral("/old.wma")};
        } else {
            // Only the linked case creates the target. For unplugged, disk/B does not exist, so
            // the link made below points at nothing.
            if (where == QStringLiteral("linked")) {
                Song(disk + QStringLiteral("/B/old.wma"), QStringLiteral("Old"));
            }
            QVERIFY(QFile::link(disk + QStringLiteral("/B"), Music() + QStringLiteral("/B")));
        }

        const CliRun run =
            Cli({QStringLiteral("sync"), QStringLiteral("--delete"), Music()}, files);

        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A file that could not be read must not be reported as one with a bad header, which would
        // hide the real cause.
        QVERIFY2(!run.err.contains(QStringLiteral("Windows Media header")), qPrintable(run.err));
        QVERIFY(!run.out.contains(QStringLiteral("remove\t")));
        // Exactly one Old must remain: 0 would mean it was removed, 2 that the copy in the folder
        // was added as a new song.
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM songinfo WHERE DB_Song_Title = 'Old'")),
                 QStringLiteral("1"));
    }

    // A wrong number of folders or an unknown option is a usage error with status 2. A single
    // folder that does not exist passes that check and fails later with status 1.
    void folderMustBeOne_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("no folder") << QStringList{QStringLiteral("sync")} << 2;
        QTest::newRow("two folders")
            << QStringList{QStringLiteral("sync"), QStringLiteral("a"), QStringLiteral("b")} << 2;
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("sync"), QStringLiteral("--force"), QStringLiteral("a")}
            << 2;
        QTest::newRow("not a folder")
            << QStringList{QStringLiteral("sync"), QStringLiteral("/nonexistent/music")} << 1;
    }
    void folderMustBeOne() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        const QByteArray library = FileBytes(card_->LibraryPath());
        const CliRun run = Cli(args);
        QCOMPARE(run.status, status);
        QVERIFY(!run.err.isEmpty());
        // Whatever the reason for refusing, the library file must stay the same byte for byte.
        QCOMPARE(FileBytes(card_->LibraryPath()), library);
    }
};

QTEST_GUILESS_MAIN(SyncCommandTest)
#include "sync_test.moc"
