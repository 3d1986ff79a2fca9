/*
 * Checks how the import gathers files: walking a folder, judging names, and building lists from
 * dropped or chosen paths. Most of the file system tests read one small tree that is built once
 * and not changed afterwards, so their expected lists depend on each other's files. The test of
 * links and unreadable folders builds a tree of its own, with a file system that can be told to
 * fail. The name tests use plain strings and touch no disk.
 */
#include "import/import_sources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "faulty_file_system.h"
#include "platform/file_system.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Creates the parent folders first, because QFile does not make them. The size is the number of
// bytes written, which the tests later find again in the entries.
void Touch(const QString& path, int size = 0) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
}

// Keeps the list's order and its duplicates, so a comparison checks both.
QStringList Paths(const ImportList& list) {
    QStringList paths;
    for (const ImportEntry& entry : list) {
        paths.append(entry.path);
    }
    return paths;
}

}  // namespace

class ImportSourcesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString Path(const QString& relative) const { return dir_.filePath(relative); }

private Q_SLOTS:
    // Runs once, before all tests. Adding a file under drop changes the count and the lists
    // expected below. The sizes 10, 20 and 7 differ so that a size from the wrong file shows up.
    void initTestCase() {
        Touch(Path(QStringLiteral("drop/Song.wma")), 10);
        Touch(Path(QStringLiteral("drop/Sub/Other.WMA")), 20);
        Touch(Path(QStringLiteral("drop/Sub/Cover.jpg")));
        Touch(Path(QStringLiteral("drop/A/Deep/x.wma")));
        Touch(Path(QStringLiteral("drop/b.wma")));
        Touch(Path(QStringLiteral("single.wma")), 7);
        Touch(Path(QStringLiteral("Mix.wmav")));
        Touch(Path(QStringLiteral("Mix.xwma")));
        Touch(Path(QStringLiteral("Mix.mp3")));
    }

    // The walk takes every file, the picture included; names are filtered elsewhere. Paths are
    // relative to the start folder, with a leading slash. Upper case sorts before lower, so
    // Song.wma precedes b.wma. Folder A is visited before Sub but holds only Deep, which waits
    // until Sub is done, so x.wma comes last.
    void findsFilesBreadthFirstInNameOrder() {
        ImportList found;
        QCOMPARE(FindFilesRecursive(LocalFileSystem(), Path(QStringLiteral("drop")), found), 5);
        QCOMPARE(Paths(found), (QStringList{"/Song.wma", "/b.wma", "/Sub/Cover.jpg",
                                            "/Sub/Other.WMA", "/A/Deep/x.wma"}));
        QCOMPARE(found[0].size, 10u);
    }

    // Music folders often link to another disk: links are followed, each folder read once
    // however many ways lead to it, and what cannot be read is named.
    void linksAreFollowedAndWhatCannotBeReadIsNamed() {
        QTemporaryDir dir;
        const QString music = dir.filePath(QStringLiteral("music"));
        // The song in disk/B is reached only through the link music/B, and is listed by the way
        // that led there, as /B/b.wma.
        Touch(dir.filePath(QStringLiteral("music/a.wma")));
        Touch(dir.filePath(QStringLiteral("disk/B/b.wma")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("disk/B")), music + QStringLiteral("/B")));
        // This link closes a circle, music to B and back to music. If the walk did not remember
        // folders it had read, it would not end with a count of 2.
        QVERIFY(QFile::link(music, dir.filePath(QStringLiteral("disk/B/up"))));
        // The target is not created, so the link leads nowhere.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("unplugged")),
                            music + QStringLiteral("/gone")));
        QVERIFY(QDir().mkpath(music + QStringLiteral("/locked")));
        FaultyFileSystem files;
        files.failListFolder = {QStringLiteral("/locked")};

        ImportList found;
        QList<UnreadPlace> unread;
        QCOMPARE(FindFilesRecursive(files, music, found, &unread), 2);

        QCOMPARE(Paths(found), (QStringList{"/a.wma", "/B/b.wma"}));
        // Unread places carry full paths, unlike the files found. A folder's path ends in a slash
        // and a link's does not, and the link flag selects the wording of the reason.
        QCOMPARE(unread.size(), 2);
        QCOMPARE(unread[0].path, music + QStringLiteral("/gone"));
        QVERIFY(unread[0].link);
        QCOMPARE(UnreadPlaceReason(unread[0]),
                 QStringLiteral("it is a link that cannot be followed; nothing it leads to was "
                                "imported"));
        QCOMPARE(unread[1].path, music + QStringLiteral("/locked/"));
        QVERIFY(!unread[1].link);
        QCOMPARE(UnreadPlaceReason(unread[1]),
                 QStringLiteral("it cannot be read, so nothing was imported from it"));
    }

    // The rows fit a search for "wma", in any letter case, in what follows the last dot. So wmav
    // and xwma pass and song.wma.bak does not. Without a dot the whole path is searched, which is
    // why /wma/song passes.
    void extensionTest_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("passes");
        QTest::newRow("wma") << "/a/Song.wma" << true;
        QTest::newRow("upper case") << "/a/Song.WMA" << true;
        QTest::newRow("wmav") << "/a/Mix.wmav" << true;
        QTest::newRow("xwma") << "/a/Mix.xwma" << true;
        QTest::newRow("mp3") << "/a/Mix.mp3" << false;
        QTest::newRow("no dot, wma in the path") << "/wma/song" << true;
        QTest::newRow("wma before the last dot") << "/a/song.wma.bak" << false;
    }
    void extensionTest() {
        QFETCH(QString, path);
        QFETCH(bool, passes);
        QCOMPARE(PassesExtensionTest(path), passes);
    }

    // Music the import converts passes beside the extension test, in any letter case.
    void importableFiles_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("converting");
        QTest::addColumn<bool>("taken");
        const char* music[] = {"mp3", "m4a", "aac", "flac", "ogg", "oga", "opus", "wav", "MP3"};
        for (const char* extension : music) {
            const QString path = QStringLiteral("/a/Song.") + QLatin1String(extension);
            QTest::newRow(extension) << path << true << true;
            // The same path with conversion off must be refused, so each extension gives two rows.
            QTest::addRow("%s, not converting", extension) << path << false << false;
        }
        // Files that pass the extension test are taken even with conversion off.
        QTest::newRow("wma") << "/a/Song.wma" << false << true;
        QTest::newRow("picture") << "/a/Cover.jpg" << true << false;
        QTest::newRow("playlist") << "/a/list.m3u" << true << false;
        QTest::newRow("mp3 before the last dot") << "/a/song.mp3.part" << true << false;
    }
    void importableFiles() {
        QFETCH(QString, path);
        QFETCH(bool, converting);
        QFETCH(bool, taken);
        QCOMPARE(IsImportable(path, converting), taken);
    }

    // Results follow the order of the dropped names, each folder opened out in its place.
    // Other.WMA is listed twice, once for drop/Sub and once for drop/, since duplicates are kept.
    // Conversion adds just Mix.mp3, in third place, making eight entries instead of seven.
    void dropKeepsTheOrderOfTheNames_data() {
        QTest::addColumn<bool>("converting");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("wma only") << false
                                  << QStringList{
                                         Path("single.wma"),       Path("drop/Sub/Other.WMA"),
                                         Path("Mix.xwma"),         Path("drop/Song.wma"),
                                         Path("drop/b.wma"),       Path("drop/Sub/Other.WMA"),
                                         Path("drop/A/Deep/x.wma")};
        QTest::newRow("all music")
            << true
            << QStringList{
                   Path("single.wma"),         Path("drop/Sub/Other.WMA"), Path("Mix.mp3"),
                   Path("Mix.xwma"),           Path("drop/Song.wma"),      Path("drop/b.wma"),
                   Path("drop/Sub/Other.WMA"), Path("drop/A/Deep/x.wma")};
    }
    void dropKeepsTheOrderOfTheNames() {
        QFETCH(bool, converting);
        QFETCH(QStringList, expected);
        // The missing file is skipped without stopping the rest, Cover.jpg is filtered out, and
        // the slash after drop must not be doubled in the paths.
        const ImportList list = ImportListFromDrop(
            LocalFileSystem(),
            {Path(QStringLiteral("single.wma")), Path(QStringLiteral("drop/Sub")),
             Path(QStringLiteral("Mix.mp3")), Path(QStringLiteral("missing.wma")),
             Path(QStringLiteral("Mix.xwma")), Path(QStringLiteral("drop/"))},
            converting);
        QCOMPARE(Paths(list), expected);
        // The first two entries are the same in both rows, so their sizes can be checked by index.
        QCOMPARE(list[0].size, 7u);
        QCOMPARE(list[1].size, 20u);
    }

    // A file picked by hand is taken whatever its extension, but a folder or a missing file is
    // dropped from the list. If nothing is left, the list is empty.
    void chosenFilesNeedNoExtensionButMustExist() {
        const ImportList list = ImportListFromChosenFiles(
            LocalFileSystem(), {Path(QStringLiteral("Mix.mp3")), Path(QStringLiteral("gone.wma")),
                                Path(QStringLiteral("drop"))});
        QCOMPARE(Paths(list), QStringList{Path("Mix.mp3")});
        QVERIFY(ImportListFromChosenFiles(LocalFileSystem(), {Path("gone.wma")}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(ImportSourcesTest)
#include "import_sources_test.moc"
