#include "library/delete_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <memory>

#include "fake_host.h"
#include "faulty_file_system.h"
#include "fixture_card.h"
#include "platform/app_texts.h"

using namespace orvane;

namespace {

// Records every delete, with its path below `base`, in the order they were asked for.
class RecordingFileSystem : public test::FaultyFileSystem {
public:
    explicit RecordingFileSystem(QString base) : base_(std::move(base)) {}

    IoStatus RemoveFile(const QString& path) override {
        deletes.append(QStringLiteral("file ") + Relative(path));
        return FaultyFileSystem::RemoveFile(path);
    }
    IoStatus RemoveFolder(const QString& path) override {
        deletes.append(QStringLiteral("folder ") + Relative(path));
        return FaultyFileSystem::RemoveFolder(path);
    }

    QStringList deletes;

private:
    QString Relative(const QString& path) const {
        return path.startsWith(base_) ? path.mid(base_.size()) : path;
    }
    QString base_;
};

QString Files(int percent) {
    return QStringLiteral("Docomo Orvane [Removing files - %1%]").arg(percent);
}
QString Folders(int percent) {
    return QStringLiteral("Docomo Orvane [Removing folders - %1%]").arg(percent);
}

void WriteFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("WMA");
}

// A card whose song folder holds A/B/song_001.wma and A/C/song_002.wma.
struct TwoSongCard {
    test::FixtureCard card;
    QString root = card.cardFolder() + QStringLiteral("WM");
    RecordingFileSystem files{card.cardFolder()};
    test::FakeHost host;

    TwoSongCard() {
        WriteFile(root + QStringLiteral("/A/B/song_001.wma"));
        WriteFile(root + QStringLiteral("/A/C/song_002.wma"));
    }
    DeleteTreeReport Delete() { return DeleteTree(files, host, root); }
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

        QCOMPARE(c_->files.deletes,
                 (QStringList{"file WM/A/B/song_001.wma", "file WM/A/C/song_002.wma",
                              "folder WM/A/B", "folder WM/A/C", "folder WM/A", "folder WM"}));
        QVERIFY(!c_->Exists(QString()));
        QCOMPARE(report.filesNotDeleted, 0);
        QCOMPARE(report.foldersNotRemoved, 0);
        QVERIFY(report.firstFailure.isEmpty());
    }

    // Files: i folders searched of the folders known so far. Folders: j removed of n, so
    // never 100.
    void showsBothPhasesThenThePlainCaption() {
        c_->Delete();

        QCOMPARE(c_->host.captions,
                 (QStringList{Files(50), Files(66), Files(50), Files(75), Files(100), Folders(0),
                              Folders(25), Folders(50), Folders(75), kAppCaption}));
        QCOMPARE(c_->host.eventPasses, 9);
    }

    // Folders of one length go in the order they were found (enough of them that an
    // unstable sort would mix them up).
    void foldersOfEqualLengthKeepTheirOrder() {
        QStringList expected;
        for (int i = 0; i < 40; ++i) {
            const QString name = QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0'));
            QVERIFY(QDir().mkpath(c_->root + QLatin1Char('/') + name));
            expected.append(QStringLiteral("folder WM/") + name);
        }

        c_->Delete();

        QStringList removed;
        for (const QString& step : c_->files.deletes) {
            if (step.startsWith(QStringLiteral("folder WM/D"))) {
                removed.append(step);
            }
        }
        QCOMPARE(removed, expected);
        QVERIFY(!c_->Exists(QString()));
    }

    void undeletableFileKeepsItsFoldersUpToTheRoot() {
        c_->files.failRemoveFile = {QStringLiteral("song_001.wma")};

        const DeleteTreeReport report = c_->Delete();

        QVERIFY(c_->Exists("/A/B/song_001.wma"));
        QVERIFY(!c_->Exists("/A/C"));
        QCOMPARE(report.filesNotDeleted, 1);
        // A/B, A and the root itself are not empty.
        QCOMPARE(report.foldersNotRemoved, 3);
        QVERIFY2(report.firstFailure.contains(QStringLiteral("song_001.wma")),
                 qPrintable(report.firstFailure));
        QCOMPARE(c_->host.captions.last(), kAppCaption);
    }

    void leavesEverythingOutsideTheTree() {
        const QString card = c_->card.cardFolder();
        WriteFile(card + QStringLiteral("WM_old/song_009.wma"));
        WriteFile(card + QStringLiteral("WM.wma"));

        c_->Delete();

        QVERIFY(!c_->Exists(QString()));
        QVERIFY(QFileInfo::exists(card + QStringLiteral("WM_old/song_009.wma")));
        QVERIFY(QFileInfo::exists(card + QStringLiteral("WM.wma")));
        QVERIFY(QFileInfo::exists(c_->card.libraryPath()));
    }

    void linksAreDeletedNotFollowed() {
        const QString outside = c_->card.root() + QStringLiteral("/outside");
        WriteFile(outside + QStringLiteral("/keep.wma"));
        QVERIFY(QFile::link(outside, c_->root + QStringLiteral("/A/folder_link")));
        QVERIFY(QFile::link(outside + QStringLiteral("/keep.wma"),
                            c_->root + QStringLiteral("/A/file_link.wma")));

        const DeleteTreeReport report = c_->Delete();

        QCOMPARE(report.filesNotDeleted, 0);
        QCOMPARE(report.foldersNotRemoved, 0);
        QVERIFY(!c_->Exists(QString()));
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.wma")));
    }

    void hiddenEntriesGoToo() {
        WriteFile(c_->root + QStringLiteral("/.hidden/.nomedia"));

        const DeleteTreeReport report = c_->Delete();

        QCOMPARE(report.foldersNotRemoved, 0);
        QVERIFY(!c_->Exists(QString()));
    }

    void missingRootIsNoFailure() {
        const DeleteTreeReport report =
            DeleteTree(c_->files, c_->host, c_->card.cardFolder() + QStringLiteral("absent"));

        QCOMPARE(report.filesNotDeleted, 0);
        QCOMPARE(report.foldersNotRemoved, 0);
        QCOMPARE(c_->files.deletes, QStringList{"folder absent"});
        QCOMPARE(c_->host.captions, (QStringList{Folders(0), kAppCaption}));
    }
};

QTEST_GUILESS_MAIN(DeleteTreeTest)
#include "delete_tree_test.moc"
