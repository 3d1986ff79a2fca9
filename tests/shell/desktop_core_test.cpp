/*
 * Tests two helpers: one picks the folder that holds the user guide, the other words a card's free
 * space and song count. QtTest runs each `_data` slot first, then its test once for every row, and
 * QFETCH reads the row's columns by name and type. The guide test builds a fresh temporary folder
 * tree for each row, so no row sees another's files.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "shell/card_usage.h"
#include "shell/user_guide.h"

using namespace orvane;

// addColumn and QFETCH need a type known to Qt's meta-type system, and the free bytes column uses
// this one.
Q_DECLARE_METATYPE(std::optional<quint64>)

// The window's helpers that need no window: where the user guide lies, what the status bar
// says of the card.
class DesktopCoreTest : public QObject {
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
        // The second folder is given relative to the first. The comparison is by exact text, so a
        // result still holding "bin/.." would fail even though it names the right folder.
        QCOMPARE(UserGuideFolder(prefix.filePath(QStringLiteral("bin")),
                                 QStringLiteral("../share/orvane")),
                 prefix.filePath(expected));
    }

    void cardUsageText_data() {
        QTest::addColumn<std::optional<quint64>>("freeBytes");
        QTest::addColumn<int>("songs");
        QTest::addColumn<QString>("text");
        // Units are decimal: 1,234,567,890 / 10^9 gives 1.2, while dividing by 2^30 would give
        // 1.1.
        QTest::newRow("gigabytes")
            << std::optional<quint64>(1'234'567'890) << 345 << "1.2 GB free, 345 songs";
        QTest::newRow("above 4 GiB")
            << std::optional<quint64>(31'900'000'000) << 12000 << "31.9 GB free, 12000 songs";
        QTest::newRow("one song") << std::optional<quint64>(512) << 1 << "512 bytes free, 1 song";
        QTest::newRow("empty card") << std::optional<quint64>(0) << 0 << "0 bytes free, 0 songs";
        // An empty optional means the free space is unknown, which must read differently from the
        // 0 of a full card.
        QTest::newRow("card pulled")
            << std::optional<quint64>() << 2 << "card not reachable, 2 songs";
    }
    void cardUsageText() {
        QFETCH(std::optional<quint64>, freeBytes);
        QFETCH(int, songs);
        QFETCH(QString, text);
        QCOMPARE(CardUsageText(CardUsage{freeBytes, songs}, QLocale::c()), text);
    }
};

QTEST_GUILESS_MAIN(DesktopCoreTest)
#include "desktop_core_test.moc"
