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
        QTest::newRow("nowhere: where it looked first") << QStringList{} << "bin";
    }
    void userGuideIsFoundInTheBuildFolderAndWhenInstalled() {
        QFETCH(QStringList, guides);
        QFETCH(QString, expected);
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        for (const QString& folder : guides) {
            QVERIFY(QDir(prefix.path()).mkpath(folder));
            QFile guide(prefix.filePath(folder + QStringLiteral("/readme.txt")));
            QVERIFY(guide.open(QIODevice::WriteOnly));
        }
        QCOMPARE(UserGuideFolder(prefix.filePath(QStringLiteral("bin")),
                                 QStringLiteral("../share/orvane")),
                 prefix.filePath(expected));
    }
};

QTEST_GUILESS_MAIN(UserGuideTest)
#include "user_guide_test.moc"
