#include "import/import_sources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/file_system.h"

using namespace orvane;

namespace {

void Touch(const QString& path, int size = 0) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
}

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

    void findsFilesBreadthFirstInNameOrder() {
        ImportList found;
        QCOMPARE(FindFilesRecursive(LocalFileSystem(), Path(QStringLiteral("drop")), found), 5);
        QCOMPARE(Paths(found), (QStringList{"/Song.wma", "/b.wma", "/Sub/Cover.jpg",
                                            "/Sub/Other.WMA", "/A/Deep/x.wma"}));
        QCOMPARE(found[0].size, 10u);
    }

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

    void dropKeepsTheOrderOfTheNames() {
        const ImportList list = ImportListFromDrop(
            LocalFileSystem(),
            {Path(QStringLiteral("single.wma")), Path(QStringLiteral("drop/Sub")),
             Path(QStringLiteral("Mix.mp3")), Path(QStringLiteral("missing.wma")),
             Path(QStringLiteral("Mix.xwma")), Path(QStringLiteral("drop/"))});
        QCOMPARE(Paths(list),
                 (QStringList{Path("single.wma"), Path("drop/Sub/Other.WMA"), Path("Mix.xwma"),
                              Path("drop/Song.wma"), Path("drop/b.wma"), Path("drop/Sub/Other.WMA"),
                              Path("drop/A/Deep/x.wma")}));
        QCOMPARE(list[0].size, 7u);
        QCOMPARE(list[1].size, 20u);
    }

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
