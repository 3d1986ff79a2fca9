/*
 * Tests listing a folder tree and deleting what was listed, using real files on a temporary card.
 * ListTree yields files and folders, and DeleteFilesAndFolders removes the files first and then
 * the folders, deepest paths before their parents, while showing progress in the host's caption.
 * The fixture logs each delete request through a hook in the file system, so the tests can check
 * the order as well as the result. A fresh fixture is built for each test.
 */
#include "library/delete_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <memory>

#include "fake_host.h"
#include "faulty_file_system.h"
#include "fixture_card.h"
#include "platform/platform_texts.h"

using namespace orvane;

namespace {

QString Files(int percent) {
    return QStringLiteral("Docomo Orvane [Removing files - %1%]").arg(percent);
}
QString Folders(int percent) {
    return QStringLiteral("Docomo Orvane [Removing folders - %1%]").arg(percent);
}

// Writes through QFile and not through the fixture's file system, so preparing files leaves no
// trace in the recorded deletes.
void WriteFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("WMA");
}

// A card whose song folder holds A/B/song_001.wma and A/C/song_002.wma.
struct TwoSongCard {
    // Must stay ahead of root, whose initializer reads it; members are initialized in the order of
    // their declaration.
    test::FixtureCard card;
    // CardFolder already ends with a separator, so the name is appended directly, while paths
    // below root start with a slash.
    QString root = card.CardFolder() + QStringLiteral("WM");
    test::FaultyFileSystem files;
    test::FakeHost host;
    // Every delete asked for, in order, with its path below the card folder.
    QStringList deletes;

    TwoSongCard() {
        // The hook captures this, so the fixture must stay at one address; the test class keeps it
        // behind a unique_ptr.
        files.beforeChange = [this](const QString& kind, const QString& path) {
            // Cuts off the card folder, so a file in the tree is recorded as WM/A/B/song_001.wma
            // wherever the temporary card lies.
            const QString below = path.mid(card.CardFolder().size());
            if (kind == QStringLiteral("remove")) {
                deletes.append(QStringLiteral("file ") + below);
            } else if (kind == QStringLiteral("rmdir")) {
                deletes.append(QStringLiteral("folder ") + below);
            }
        };
        WriteFile(root + QStringLiteral("/A/B/song_001.wma"));
        WriteFile(root + QStringLiteral("/A/C/song_002.wma"));
    }
    // Lists first and deletes afterwards, so the deletion works on a fixed list. Faults set in
    // files before this call apply to both steps.
    DeleteTreeReport Delete() {
        const FileTree tree = ListTree(files, root);
        return DeleteFilesAndFolders(files, host, tree.files, tree.folders);
    }
    bool Exists(const QString& below) const { return QFileInfo::exists(root + below); }
};

}  // namespace

class DeleteTreeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TwoSongCard> c_;

private Q_SLOTS:
    void init() { c_ = std::make_unique<TwoSongCard>(); }
    void cleanup() { c_.reset(); }

    void removesEveryFolderAfterItsSubFolders() {
        const DeleteTreeReport report = c_->Delete();

        // Files go first, since a folder must be empty to be removed. A/B and A/C have paths of
        // equal length and keep the order found; A is shorter than both and comes last.
        QCOMPARE(c_->deletes, (QStringList{"file WM/A/B/song_001.wma", "file WM/A/C/song_002.wma",
                                           "folder WM/A/B", "folder WM/A/C", "folder WM/A"}));
        QVERIFY(!c_->Exists("/A"));
        QVERIFY(c_->Exists(QString()));  // the root itself stays
        QCOMPARE(report.filesNotDeleted, 0);
        QCOMPARE(report.foldersNotRemoved, 0);
        QVERIFY(report.firstFailure.isEmpty());
    }

    // Files: i deleted of n. Folders: j removed of n before each, so never 100.
    void showsBothPhasesThenThePlainCaption() {
        c_->Delete();

        // Two files give 1/2 = 50 and 2/2 = 100. Three folders give 0/3 = 0, 1/3 = 33 and 2/3 =
        // 66, rounded down. The plain caption then replaces the progress text.
        QCOMPARE(c_->host.captions, (QStringList{Files(50), Files(100), Folders(0), Folders(33),
                                                 Folders(66), texts::kAppCaption}));
        // One pass for each of the two files and three folders; restoring the caption adds none.
        QCOMPARE(c_->host.eventPasses, 5);
    }

    // Folders of one length go in the order they were found (enough of them that an
    // unstable sort would mix them up).
    void foldersOfEqualLengthKeepTheirOrder() {
        QStringList expected;
        for (int i = 0; i < 40; ++i) {
            // Padding to two digits gives D00 to D39, so the names have equal length and their
            // numeric order is also their alphabetical order.
            const QString name = QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0'));
            QVERIFY(QDir().mkpath(c_->root + QLatin1Char('/') + name));
            expected.append(QStringLiteral("folder WM/") + name);
        }

        c_->Delete();

        QStringList removed;
        for (const QString& step : c_->deletes) {
            // Leaves out A, A/B and A/C from the fixture. The paths WM/A/B and WM/D00 are both six
            // characters long, so these folders sort into the same group.
            if (step.startsWith(QStringLiteral("folder WM/D"))) {
                removed.append(step);
            }
        }
        QCOMPARE(removed, expected);
        QVERIFY(!c_->Exists("/D00"));
    }

    void undeletableFileKeepsItsFoldersUpToTheRoot() {
        c_->files.failRemoveFile = {QStringLiteral("song_001.wma")};

        const DeleteTreeReport report = c_->Delete();

        QVERIFY(c_->Exists("/A/B/song_001.wma"));
        // One failure does not stop the run: the other song and its folder are still removed.
        QVERIFY(!c_->Exists("/A/C"));
        QCOMPARE(report.filesNotDeleted, 1);
        QCOMPARE(report.filesLeft, QStringList{c_->root + "/A/B/song_001.wma"});
        // A/B and A still hold the file: kept, and no failure of their own.
        QCOMPARE(report.foldersNotRemoved, 0);
        QVERIFY2(report.firstFailure.contains(QStringLiteral("song_001.wma")),
                 qPrintable(report.firstFailure));
        // The progress text is taken down after a failure as well.
        QCOMPARE(c_->host.captions.last(), texts::kAppCaption);
    }

    void leavesEverythingOutsideTheTree() {
        const QString card = c_->card.CardFolder();
        // Both names begin with WM like the root, so matching by a bare path prefix would wrongly
        // take them in.
        WriteFile(card + QStringLiteral("WM_old/song_009.wma"));
        WriteFile(card + QStringLiteral("WM.wma"));

        c_->Delete();

        QVERIFY(!c_->Exists("/A"));
        QVERIFY(QFileInfo::exists(card + QStringLiteral("WM_old/song_009.wma")));
        QVERIFY(QFileInfo::exists(card + QStringLiteral("WM.wma")));
        QVERIFY(QFileInfo::exists(c_->card.LibraryPath()));
    }

    void linksAreDeletedNotFollowed() {
        const QString outside = c_->card.Root() + QStringLiteral("/outside");
        WriteFile(outside + QStringLiteral("/keep.wma"));
        // QFile::link takes the target first and the link's name second.
        QVERIFY(QFile::link(outside, c_->root + QStringLiteral("/A/folder_link")));
        QVERIFY(QFile::link(outside + QStringLiteral("/keep.wma"),
                            c_->root + QStringLiteral("/A/file_link.wma")));

        const DeleteTreeReport report = c_->Delete();

        QCOMPARE(report.filesNotDeleted, 0);
        QCOMPARE(report.foldersNotRemoved, 0);
        // A can be removed only when it is empty, so this also shows that both links are gone.
        // Following the folder link would have put keep.wma on the delete list.
        QVERIFY(!c_->Exists("/A"));
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.wma")));
    }

    void hiddenEntriesGoToo() {
        WriteFile(c_->root + QStringLiteral("/.hidden/.nomedia"));

        const DeleteTreeReport report = c_->Delete();

        QCOMPARE(report.foldersNotRemoved, 0);
        // Checked on disk because a folder missed by the listing would not be counted in
        // foldersNotRemoved.
        QVERIFY(!c_->Exists("/.hidden"));
    }

    void missingRootListsNothing() {
        // A root that does not exist gives two empty lists and not an error.
        const FileTree tree = ListTree(c_->files, c_->card.CardFolder() + QStringLiteral("absent"));
        QVERIFY(tree.files.isEmpty());
        QVERIFY(tree.folders.isEmpty());
    }

    void filesAlreadyGoneAreNoFailure() {
        // The lists are written by hand because ListTree would not name missing paths. They stand
        // for entries that vanish between listing and deleting, where the wanted result is already
        // reached.
        const DeleteTreeReport report = DeleteFilesAndFolders(
            c_->files, c_->host, {c_->root + "/A/B/gone.wma"}, {c_->root + "/A/gone"});
        QCOMPARE(report.filesNotDeleted, 0);
        QCOMPARE(report.foldersNotRemoved, 0);
        QVERIFY(report.firstFailure.isEmpty());
    }
};

QTEST_GUILESS_MAIN(DeleteTreeTest)
#include "delete_tree_test.moc"
