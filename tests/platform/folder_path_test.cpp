/*
 * Runs CreateFolderPath on a real temporary directory and checks which folders it makes, in what
 * order, and what it reports on failure. Each test builds its own Card, passes its file system
 * with a path and a floor folder, then compares the returned status, the recorded mkdir calls and
 * the disk. Levels below the floor may be made; the floor itself and paths outside it may not.
 */
#include "platform/folder_path.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "faulty_file_system.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// A card folder with its song folder, and a file system that records each folder it makes.
struct Card {
    // The initialisers below use one another, so declaration order matters: dir must exist before
    // card, and card before songs.
    QTemporaryDir dir;
    QString card = dir.filePath(QStringLiteral("MMFILE"));
    QString songs = card + QStringLiteral("/WM");
    FaultyFileSystem files;
    QStringList made;

    // The set-up goes through QDir rather than files, so it leaves no entry in made. The hook
    // captures this, so a Card has to stay where it was built.
    Card() {
        QDir().mkpath(songs);
        files.beforeChange = [this](const QString& kind, const QString& path) {
            if (kind == QStringLiteral("mkdir")) {
                made.append(path);
            }
        };
    }
};

}  // namespace

class FolderPathTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void makesMissingLevelsTopDownOnce() {
        Card c;
        const QString deepest = c.songs + QStringLiteral("/Artist/Album/Disc 1");
        QVERIFY(CreateFolderPath(c.files, deepest, c.card).ok());
        QCOMPARE(c.made, QStringList({c.songs + "/Artist", c.songs + "/Artist/Album", deepest}));
        QVERIFY(QFileInfo(deepest).isDir());

        // Clearing the log separates the two calls: the second names the same folder with a
        // trailing slash and must find each level in place, without a single mkdir.
        c.made.clear();
        QVERIFY(CreateFolderPath(c.files, deepest + QStringLiteral("/"), c.card).ok());
        QVERIFY(c.made.isEmpty());
    }

    // A pulled card leaves an empty mount point: nothing may be made below it on this
    // computer's own disk, not even the song folder.
    void neverMakesTheCardFolderNorAnythingAboveTheFloor_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("below a missing card folder") << "gone/WM/Artist";
        QTest::newRow("the floor itself, missing") << "gone";
        QTest::newRow("outside the floor") << "elsewhere/Artist";
    }
    void neverMakesTheCardFolderNorAnythingAboveTheFloor() {
        QFETCH(QString, path);
        Card c;
        const IoStatus status =
            CreateFolderPath(c.files, c.dir.filePath(path), c.dir.filePath(QStringLiteral("gone")));
        QVERIFY(!status.ok());
        QVERIFY2(status.message().contains(QStringLiteral("was the card removed?")),
                 qPrintable(status.message()));
        QVERIFY(c.made.isEmpty());
        QVERIFY(!QFileInfo::exists(c.dir.filePath(QStringLiteral("gone"))));
    }

    // The program's own folders may be made anywhere.
    void theRootAsFloorMakesEveryMissingLevel() {
        Card c;
        const QString deepest = c.dir.filePath(QStringLiteral("home/data/orvane/sessions"));
        QVERIFY(CreateFolderPath(c.files, deepest, QStringLiteral("/")).ok());
        QVERIFY(QFileInfo(deepest).isDir());
        // The missing levels are home, data, orvane and sessions; the temporary directory above
        // them already exists.
        QCOMPARE(c.made.size(), 4);
    }

    void songFolderItselfIsMadeBelowAnExistingCardFolder() {
        Card c;
        // Card's constructor has just made the song folder, so it is removed to leave only the
        // floor in place.
        QVERIFY(QDir(c.songs).removeRecursively());
        QVERIFY(CreateFolderPath(c.files, c.songs, c.card).ok());
        QVERIFY(QFileInfo(c.songs).isDir());
    }

    // The real reason, never a later "not enough free space" for a folder that is not there.
    void reportsWhyAFolderCannotBeMade_data() {
        QTest::addColumn<bool>("fileInTheWay");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file where the artist folder should be") << true << "in the way";
        QTest::newRow("read-only song folder") << false << "Read-only file system";
    }
    void reportsWhyAFolderCannotBeMade() {
        QFETCH(bool, fileInTheWay);
        QFETCH(QString, reason);
        Card c;
        if (fileInTheWay) {
            QFile file(c.songs + QStringLiteral("/Artist"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            c.files.failMakeFolder = {QStringLiteral("/Artist")};
        }
        const IoStatus status =
            CreateFolderPath(c.files, c.songs + QStringLiteral("/Artist/Album"), c.card);
        QVERIFY(!status.ok());
        QVERIFY2(status.message().contains(reason), qPrintable(status.message()));
        QVERIFY(status.message().contains(QStringLiteral("/Artist")));
        // Both rows fail at Artist, one level above the requested folder, so Album must not appear
        // either.
        QVERIFY(!QFileInfo::exists(c.songs + QStringLiteral("/Artist/Album")));
    }
};

QTEST_GUILESS_MAIN(FolderPathTest)
#include "folder_path_test.moc"
