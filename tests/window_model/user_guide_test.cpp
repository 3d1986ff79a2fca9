/*
 * Checks the two steps of finding the user guide: first the folder that holds it, then the file in
 * it for the user's language. Both look for files that exist, so each case builds a small
 * temporary tree with empty readme files and compares the full path returned.
 */
#include "window_model/user_guide.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

// Where Help finds the user guide.
class UserGuideTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void userGuideIsFoundInTheBuildFolderAndWhenInstalled_data() {
        QTest::addColumn<QStringList>("guides");
        QTest::addColumn<QString>("expected");
        QTest::newRow("build folder") << QStringList{"bin"} << "bin";
        QTest::newRow("installed") << QStringList{"share/orvane"} << "share/orvane";
        QTest::newRow("beside the program first") << QStringList{"bin", "share/orvane"} << "bin";
        // With no guide anywhere, the answer is still a folder, the program's own, and not an
        // empty path.
        QTest::newRow("nowhere: where it looked first") << QStringList{} << "bin";
    }
    void userGuideIsFoundInTheBuildFolderAndWhenInstalled() {
        QFETCH(QStringList, guides);
        QFETCH(QString, expected);
        QTemporaryDir prefix;
        // The program folder exists in every case, so only the presence of readme.txt can make the
        // difference.
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        for (const QString& folder : guides) {
            QVERIFY(QDir(prefix.path()).mkpath(folder));
            QFile guide(prefix.filePath(folder + QStringLiteral("/readme.txt")));
            // Opening for writing creates the file, and an empty one is enough here.
            QVERIFY(guide.open(QIODevice::WriteOnly));
        }
        // The second argument is relative to the program folder. The result is compared as text,
        // so "bin/../share/orvane" must come back resolved to "share/orvane" under the prefix.
        QCOMPARE(UserGuideFolder(prefix.filePath(QStringLiteral("bin")),
                                 QStringLiteral("../share/orvane")),
                 prefix.filePath(expected));
    }

    void userGuideFollowsTheLanguage_data() {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<bool>("japaneseGuide");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Japanese") << QLocale::Japanese << true << "readme_ja.txt";
        // The Japanese guide is present here too, which shows that the language decides and not
        // mere presence.
        QTest::newRow("English") << QLocale::English << true << "readme.txt";
        // A missing translation falls back to the plain readme.txt.
        QTest::newRow("Japanese guide missing") << QLocale::Japanese << false << "readme.txt";
    }
    void userGuideFollowsTheLanguage() {
        QFETCH(QLocale::Language, language);
        QFETCH(bool, japaneseGuide);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        // The plain guide exists in every case; only the Japanese one varies.
        QStringList guides{QStringLiteral("readme.txt")};
        if (japaneseGuide) {
            guides.append(QStringLiteral("readme_ja.txt"));
        }
        for (const QString& name : guides) {
            QFile guide(folder.filePath(name));
            QVERIFY(guide.open(QIODevice::WriteOnly));
        }
        QCOMPARE(UserGuideFile(folder.path(), language), folder.filePath(expected));
    }
};

QTEST_GUILESS_MAIN(UserGuideTest)
#include "user_guide_test.moc"
