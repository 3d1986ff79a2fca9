/*
 * Checks folder synchronization in its two halves: PlanFolderSync compares a folder with the
 * library and only reports, RunFolderSync carries a plan out. The tests start from the state init
 * builds and bend it through folder_, the files on disk or the hooks of the fake file system and
 * host. The refusal tests expect an Error rather than a shorter plan, since a song wrongly taken
 * as gone could end up removed. The cancelling tests check what an interrupted run keeps.
 */
#include "sync/folder_sync.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <atomic>
#include <thread>

#include "audio_files.h"
#include "library/library_keys.h"
#include "platform/error.h"
#include "samples.h"
#include "session_fixture.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

// Qt Test calls init before and cleanup after each test function and each of its data rows, so no
// case sees the changes of another.
class FolderSyncTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> f_;
    FakeRandom random_;
    // The folder to synchronize, without a trailing slash, which InFolder adds.
    QString folder_;

    // A Windows Media Audio file of that title by "Artist" on "Album".
    QString Song(const QString& path, const QString& title) {
        TypicalWma wma;
        wma.title = title;
        wma.author = QStringLiteral("Artist");
        WriteFile(path, TypicalWmaFile(wma));
        return path;
    }
    QString InFolder(const QString& name) { return folder_ + u'/' + name; }
    // A path beside the synchronized folder (home/elsewhere next to home/music), so a plan meets
    // these files only where a link leads to them.
    QString Elsewhere(const QString& name) {
        return f_->home.filePath(QStringLiteral("elsewhere/") + name);
    }
    // Makes a new plan from the present state, so a test sets its faults and files before calling
    // this.
    FolderSyncPlan Plan() {
        return PlanFolderSync(f_->Db(), f_->files, f_->host, folder_, f_->session->Card().Sources(),
                              DefaultNames{}, random_, {});
    }
    // Sorted by title, so expected lists are alphabetical and not in the order of import.
    QStringList Titles() {
        QStringList titles;
        for (const DbRow& row : f_->Db().QueryRows(
                 QStringLiteral("SELECT DB_Song_Title FROM songinfo ORDER BY DB_Song_Title"))) {
            titles.append(row[0].toString());
        }
        return titles;
    }
    static QStringList TitlesOf(const QList<SongNotInFolder>& songs) {
        QStringList titles;
        for (const SongNotInFolder& song : songs) {
            titles.append(song.song.title);
        }
        return titles;
    }

private Q_SLOTS:
    // The library holds One, Two and Three; the folder holds One (unchanged), Four (new), a
    // file that is no music at all and one that only looks like music.
    void init() {
        f_ = std::make_unique<SessionFixture>();
        // 4 GiB, far more than these small files need, so that space does not decide the outcome.
        f_->files.freeBytes = quint64(1) << 32;
        random_ = FakeRandom({0.5f});
        // Imported from elsewhere/1.wma and so on, while the folder gets its own music/One.wma:
        // the two cannot be matched by path.
        const ImportReport imported =
            Form_DropFiles(*f_->session, f_->prompt,
                           {{Song(Elsewhere(QStringLiteral("1.wma")), QStringLiteral("One")), 0},
                            {Song(Elsewhere(QStringLiteral("2.wma")), QStringLiteral("Two")), 0},
                            {Song(Elsewhere(QStringLiteral("3.wma")), QStringLiteral("Three")), 0}},
                           DefaultNames{}, random_);
        QCOMPARE(imported.accepted, 3);
        folder_ = f_->home.filePath(QStringLiteral("music"));
        Song(InFolder(QStringLiteral("One.wma")), QStringLiteral("One"));
        Song(InFolder(QStringLiteral("sub/Four.wma")), QStringLiteral("Four"));
        WriteFile(InFolder(QStringLiteral("cover.jpg")), MakeJpeg(8, 8));
        WriteFile(InFolder(QStringLiteral("fake.mp3")), QByteArray("not music\n").repeated(50));
        // Drops the progress recorded by this import, so that the tests see only what their own
        // calls show.
        f_->host = FakeHost();
    }
    void cleanup() { f_.reset(); }

    void planListsWhatToAddWhatIsThereAndWhatTheFolderLacks() {
        // A plan that took a key and added no row would still move this counter.
        const qint32 lastKey = LastLibraryKey(f_->Db());

        const FolderSyncPlan plan = Plan();

        QCOMPARE(plan.folder, folder_);
        QCOMPARE(plan.toAdd.size(), 1);
        QCOMPARE(plan.toAdd[0].entry.path, InFolder(QStringLiteral("sub/Four.wma")));
        QCOMPARE(plan.toAdd[0].song.title, QStringLiteral("Four"));
        QCOMPARE(plan.toAdd[0].song.artist, QStringLiteral("Artist"));
        QCOMPARE(plan.inBoth, 1);
        // Plan order, which differs from the alphabetical order of Titles().
        QCOMPARE(TitlesOf(plan.notInFolder), (QStringList{"Two", "Three"}));
        // cover.jpg is passed over in silence, but fake.mp3 has the name of a music file, so the
        // plan must account for it.
        QCOMPARE(plan.leftOut.size(), 1);
        QCOMPARE(plan.leftOut[0].path, InFolder(QStringLiteral("fake.mp3")));
        // Looking changes nothing.
        QCOMPARE(Titles(), (QStringList{"One", "Three", "Two"}));
        QCOMPARE(LastLibraryKey(f_->Db()), lastKey);
        QVERIFY(!f_->host.progress.isEmpty());
        QVERIFY(!f_->host.progress.last().inCaption);
    }

    // One would look gone from a folder that cannot be read, and be offered for removal.
    void folderThatCannotBeReadIsRefused_data() {
        QTest::addColumn<QString>("unreadable");
        // An empty name stands for the synchronized folder itself.
        QTest::newRow("the folder") << QString();
        QTest::newRow("a folder below it") << QStringLiteral("sub");
        QTest::newRow("a folder that is not there") << QStringLiteral("gone");
    }
    void folderThatCannotBeReadIsRefused() {
        QFETCH(QString, unreadable);
        if (unreadable == QStringLiteral("gone")) {
            // This folder really does not exist, so no fault needs to be set for it.
            folder_ = InFolder(unreadable);
        } else {
            f_->files.failListFolder = {unreadable.isEmpty() ? folder_ : InFolder(unreadable)};
        }
        try {
            Plan();
            // QFAIL records the failure and returns from the test, so a plan that goes through
            // does not reach the check of the library below.
            QFAIL("the plan was made");
        } catch (const Error& error) {
            QVERIFY2(error.message().startsWith(QStringLiteral("The folder ")) &&
                         error.message().endsWith(QStringLiteral(" cannot be read.")),
                     qPrintable(error.message()));
        }
        QCOMPARE(Titles(), (QStringList{"One", "Three", "Two"}));
    }

    // A file that cannot be read would look gone from the folder, and its song be offered
    // for removal: the plan is refused with the system's reason.
    void fileThatCannotBeReadIsRefused_data() {
        QTest::addColumn<bool>("vanishes");
        QTest::addColumn<QString>("reason");
        // The reasons are the usual POSIX texts for a refused and a missing file.
        QTest::newRow("no permission to read it") << false << "Permission denied";
        QTest::newRow("gone while the plan is made") << true << "No such file or directory";
    }
    void fileThatCannotBeReadIsRefused() {
        QFETCH(bool, vanishes);
        QFETCH(QString, reason);
        const QString file = InFolder(QStringLiteral("sub/Four.wma"));
        // One case really deletes the file during the work, the other has the fake file system
        // refuse it. The hook may run more than once, which does no harm: removing a file already
        // gone just returns false.
        if (vanishes) {
            // Taken away once the folder was listed, while the first file is read.
            f_->host.onEvents = [&] { QFile::remove(file); };
        } else {
            f_->files.denyRead = {file};
        }
        try {
            Plan();
            QFAIL("the plan was made");
        } catch (const Error& error) {
            QVERIFY2(error.message().startsWith(
                         QStringLiteral("Could not read %1: %2\n").arg(file, reason)),
                     qPrintable(error.message()));
            // A file that could not be read must not be reported as one with a bad header.
            QVERIFY2(!error.message().contains(QStringLiteral("Windows Media header")),
                     qPrintable(error.message()));
        }
        QCOMPARE(Titles(), (QStringList{"One", "Three", "Two"}));
    }

    // Music folders often link to another disk: what the links lead to is in the folder.
    void linkedFoldersAreReadOnce() {
        Song(Elsewhere(QStringLiteral("B/Two.wma")), QStringLiteral("Two"));
        QVERIFY(QFile::link(Elsewhere(QStringLiteral("B")), InFolder(QStringLiteral("B"))));
        // A link back up the tree, and a second way to a folder read already.
        QVERIFY(QFile::link(folder_, InFolder(QStringLiteral("sub/up"))));
        // The plan can now reach sub/Four.wma through both "sub" and "again", and sub/up leads
        // back to the top, where a walk that did not remember its folders would go round in
        // circles.
        QVERIFY(QFile::link(InFolder(QStringLiteral("sub")), InFolder(QStringLiteral("again"))));

        const FolderSyncPlan plan = Plan();

        QCOMPARE(TitlesOf(plan.notInFolder), QStringList{"Three"});
        // One from the folder itself and Two through the link B. Four is new and counted once,
        // although two ways lead to it.
        QCOMPARE(plan.inBoth, 2);
        QCOMPARE(plan.toAdd.size(), 1);
        QCOMPARE(plan.toAdd[0].song.title, QStringLiteral("Four"));
    }

    // What a link led to cannot be told from the library: nothing may be planned for removal.
    void linkThatCannotBeFollowedIsRefused() {
        const QString link = InFolder(QStringLiteral("B"));
        // The target was never created. A symbolic link can be made all the same, and then leads
        // nowhere.
        QVERIFY(QFile::link(Elsewhere(QStringLiteral("unplugged/B")), link));
        try {
            Plan();
            QFAIL("the plan was made");
        } catch (const Error& error) {
            QCOMPARE(error.message(),
                     QStringLiteral("The link %1 cannot be followed: what it leads to is not "
                                    "there or cannot be read.")
                         .arg(link));
        }
    }

    // The artist counts as well as the title: the folder's "Two" joins Four among the songs to
    // add, and the library's own "Two" is still listed as lacking.
    void songOfTheSameTitleByAnotherArtistIsNew() {
        TypicalWma other;
        other.title = QStringLiteral("Two");
        other.author = QStringLiteral("Someone Else");
        WriteFile(InFolder(QStringLiteral("Two.wma")), TypicalWmaFile(other));

        const FolderSyncPlan plan = Plan();

        QCOMPARE(plan.toAdd.size(), 2);
        QCOMPARE(TitlesOf(plan.notInFolder), (QStringList{"Two", "Three"}));
    }

    void runAddsAndKeepsWhatTheFolderLacksUnlessAsked_data() {
        QTest::addColumn<bool>("removeToo");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("pendingDeletes");
        QTest::newRow("add only") << false << QStringList{"Four", "One", "Three", "Two"} << 0;
        // Two and Three leave the library, and their two files are still pending deletion when the
        // run returns.
        QTest::newRow("also remove") << true << QStringList{"Four", "One"} << 2;
    }
    void runAddsAndKeepsWhatTheFolderLacksUnlessAsked() {
        QFETCH(bool, removeToo);
        QFETCH(QStringList, titles);
        QFETCH(int, pendingDeletes);

        const FolderSyncReport report =
            RunFolderSync(*f_->session, f_->prompt, Plan(), removeToo, DefaultNames{}, random_, {});

        QVERIFY(report.imported.ran);
        QCOMPARE(report.imported.accepted, 1);
        QCOMPARE(report.removed.songsRemoved, removeToo ? 2 : 0);
        QVERIFY(!report.cancelled);
        QCOMPARE(Titles(), titles);
        QCOMPARE(f_->session->Card().PendingDeletes(), pendingDeletes);
        // A second look finds nothing more to add.
        const FolderSyncPlan again = Plan();
        // One and Four are now on both sides in either case. Whether Two and Three were removed
        // does not matter here, as the folder has neither.
        QVERIFY(again.toAdd.isEmpty());
        QCOMPARE(again.inBoth, 2);
    }

    void cancelledRemovalStopsAfterTheSongUnderWay() {
        const FolderSyncPlan plan = Plan();
        // Waits for the removal's own label, because a cancel during the import would end the run
        // before anything was removed.
        f_->host.onEvents = [&] {
            if (!f_->host.progress.isEmpty() &&
                f_->host.progress.last().label == QStringLiteral("Removing...")) {
                QVERIFY(f_->host.progress.last().cancellable);
                f_->host.cancelRequested = true;
            }
        };

        const FolderSyncReport report =
            RunFolderSync(*f_->session, f_->prompt, plan, true, DefaultNames{}, random_, {});

        QVERIFY(report.cancelled);
        // The plan lists Two before Three. The cancel arrives with Two under way, so Two is still
        // removed and Three stays, while Four was added before the removal began.
        QCOMPARE(report.removed.songsRemoved, 1);
        QCOMPARE(Titles(), (QStringList{"Four", "One", "Three"}));
    }

    void cancelledImportRemovesNothing() {
        Song(InFolder(QStringLiteral("Five.wma")), QStringLiteral("Five"));
        const FolderSyncPlan plan = Plan();
        // Two songs are needed: one to be copying when the cancel comes, and one still waiting.
        QCOMPARE(plan.toAdd.size(), 2);
        // The user cancels once the records are written, while the first file copies (which
        // waits until the cancel is seen): the second is never copied.
        std::atomic<bool> copying{false};
        std::atomic<bool> cancelled{false};
        // Holds the copy of Five until the cancel was seen. The copy must run on another thread
        // than the host's hooks, or this wait would never end, which is also why both flags are
        // atomic.
        f_->files.beforeChange = [&](const QString& kind, const QString& path) {
            if (kind == QStringLiteral("copy") && path.contains(QStringLiteral("Five"))) {
                copying = true;
                while (!cancelled) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            }
        };
        // Asks for the cancel only when the copy has begun and the host was refreshed at least
        // once, so that it comes neither before the records nor before the first file.
        f_->host.onEvents = [&] { f_->host.cancelRequested = copying && f_->host.refreshes > 0; };
        // Releases the waiting copy once the import has asked for the cancel and been told yes.
        // Setting the flag in onEvents would let the copy finish before the import knew.
        f_->host.onCancelAsked = [&] { cancelled = f_->host.cancelRequested; };

        const FolderSyncReport report =
            RunFolderSync(*f_->session, f_->prompt, plan, true, DefaultNames{}, random_, {});

        QVERIFY(report.cancelled);
        QCOMPARE(report.imported.cancelled, 1);
        // Removal was asked for, yet Two and Three stay: a cancelled import ends the whole run.
        QCOMPARE(report.removed.songsRemoved, 0);
        // Five was under way and is kept. Four was still waiting, so its record is gone again.
        QCOMPARE(Titles(), (QStringList{"Five", "One", "Three", "Two"}));
    }
};

// Runs without a GUI application. The .moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(FolderSyncTest)
#include "folder_sync_test.moc"
