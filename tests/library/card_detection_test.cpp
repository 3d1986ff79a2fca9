/*
 * Checks the search that picks the phone's card out of the mounted volumes. The search tests build
 * real folder trees in a temporary place, list their roots in a FixedVolumes, and let a
 * FaultyFileSystem dictate the free space or make a listing fail, so no real card is needed.
 * DetectPhoneCard is judged by its return value, by the folder it writes to its last argument, and
 * by the notifications collected in FakeHost. Smaller tests check CardFolderOf and GetFreeSpace on
 * their own, since the search results are compared with paths of that same form.
 */
#include "library/card_detection.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include "fake_host.h"
#include "faulty_file_system.h"
#include "fixed_volumes.h"
#include "library/card_layout.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// 2^32, the smallest value that no longer fits in 32 bits. Cut to 32 bits it becomes 0, which the
// search would take for a full card.
constexpr quint64 kFourGiB = 4294967296ULL;

// Volume roots in a temporary folder, each made to look like a card or not.
class Volumes {
public:
    // A root whose WM_SYSTEM folder holds these entries ("name/" for a folder); nothing at
    // all below the root when `entries` is empty and `withFolders` is false.
    QString Add(const QString& name, const QStringList& entries, bool withFolders = true) {
        const QString root = dir_.filePath(name);
        const QString system = root + QStringLiteral("/PRIVATE/DOCOMO/MMFILE/WM_SYSTEM/");
        // QVERIFY cannot be used here because it returns without a value, so a failure ends the
        // whole run instead.
        if (!QDir().mkpath(withFolders ? system : root)) {
            qFatal("cannot create %s", qPrintable(system));
        }
        // Entries need `withFolders` to be true, because the folder they go into is made only
        // then.
        for (const QString& entry : entries) {
            if (entry.endsWith(u'/')) {
                QDir().mkpath(system + entry);
            } else {
                QFile file(system + entry);
                file.open(QIODevice::WriteOnly);
                file.write("x");
            }
        }
        return root;
    }

private:
    // The roots vanish with this object, so it must live as long as a test uses the paths Add
    // returned.
    QTemporaryDir dir_;
};

}  // namespace

class CardDetectionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cardFolderOf_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain root") << "/media/card"
                                    << "/media/card/PRIVATE/DOCOMO/MMFILE/";
        QTest::newRow("root with slash") << "/media/card/"
                                         << "/media/card/PRIVATE/DOCOMO/MMFILE/";
        // The root is itself a slash, so adding another would give "//PRIVATE".
        QTest::newRow("file system root") << "/"
                                          << "/PRIVATE/DOCOMO/MMFILE/";
    }
    void cardFolderOf() {
        QFETCH(QString, root);
        QFETCH(QString, folder);
        QCOMPARE(CardFolderOf(root), folder);
    }

    // Values around the 32-bit limit. Cut to 32 bits, 4 GiB would read as 0, and both 4 GiB plus
    // one and 2199023255553 (2^41 + 1) would read as 1; 4 GiB less one is the largest that would
    // survive.
    void freeSpaceKeepsAllSixtyFourBits_data() {
        QTest::addColumn<quint64>("free");
        QTest::newRow("exactly 4 GiB") << kFourGiB;
        QTest::newRow("4 GiB and one byte") << kFourGiB + 1;
        QTest::newRow("just under 4 GiB") << kFourGiB - 1;
        QTest::newRow("two terabytes and change") << 2199023255553ULL;
    }
    void freeSpaceKeepsAllSixtyFourBits() {
        QFETCH(quint64, free);
        FaultyFileSystem fileSystem;
        fileSystem.freeBytes = free;
        QCOMPARE(GetFreeSpace(fileSystem, QStringLiteral("/media/card")), free);
    }

    void freeSpaceOfRealFolders() {
        QTemporaryDir dir;
        QVERIFY(GetFreeSpace(LocalFileSystem(), dir.path()) > 0);
        // A folder that does not exist reports 0 rather than an error, the same value as a full
        // volume.
        QCOMPARE(GetFreeSpace(LocalFileSystem(), dir.filePath(QStringLiteral("missing"))),
                 quint64(0));
    }

    // A card needs a removable volume, some free space and at least one ordinary visible file in
    // WM_SYSTEM. The rows that expect no card each break one of these conditions.
    void singleVolume_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("withFolders");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<quint64>("free");
        QTest::addColumn<bool>("found");
        const QStringList library{"ldb.db"};
        // One free byte is enough; with the "full card" row at 0 this pins the limit from both
        // sides.
        QTest::newRow("card with its library") << library << true << true << quint64(1) << true;
        QTest::newRow("any ordinary file qualifies")
            << QStringList{"notes.txt"} << true << true << quint64(1000) << true;
        QTest::newRow("hidden file and an ordinary one")
            << QStringList{".hidden", "ldb.db"} << true << true << quint64(1000) << true;
        QTest::newRow("free space of exactly 4 GiB") << library << true << true << kFourGiB << true;
        QTest::newRow("empty WM_SYSTEM") << QStringList{} << true << true << quint64(1000) << false;
        QTest::newRow("only hidden files")
            << QStringList{".ldb.db", ".Trash"} << true << true << quint64(1000) << false;
        // The trailing slash makes Add create a folder called ldb.db, so the right name alone is
        // not enough.
        QTest::newRow("only a folder")
            << QStringList{"ldb.db/"} << true << true << quint64(1000) << false;
        QTest::newRow("no card folders")
            << QStringList{} << false << true << quint64(1000) << false;
        QTest::newRow("fixed disk carrying the folders")
            << library << true << false << quint64(1000) << false;
        QTest::newRow("full card") << library << true << true << quint64(0) << false;
    }
    void singleVolume() {
        QFETCH(QStringList, entries);
        QFETCH(bool, withFolders);
        QFETCH(bool, removable);
        QFETCH(quint64, free);
        QFETCH(bool, found);
        Volumes volumes;
        const QString root = volumes.Add(QStringLiteral("card"), entries, withFolders);
        FixedVolumes source({{root, removable}});
        FaultyFileSystem fileSystem;
        fileSystem.freeBytes = free;
        FakeHost host;
        // Starts with a path no row can produce, so a failed search that clears or overwrites the
        // caller's folder is noticed.
        const QString before = QStringLiteral("/earlier/PRIVATE/DOCOMO/MMFILE/");
        QString cardFolder = before;

        QCOMPARE(DetectPhoneCard(source, fileSystem, host, cardFolder), found);

        if (found) {
            QCOMPARE(cardFolder, root + QStringLiteral("/PRIVATE/DOCOMO/MMFILE/"));
            QCOMPARE(host.notifications,
                     (QList<QPair<QString, int>>{
                         {"Phone microSD card autodetected", 30},
                         {"Press Connect button under File menu to start", 30}}));
        } else {
            QCOMPARE(cardFolder, before);
            QVERIFY(host.notifications.isEmpty());
        }
    }

    void unreadableLibraryFolderIsNoCard() {
        Volumes volumes;
        const QString root = volumes.Add(QStringLiteral("card"), {"ldb.db"});
        FixedVolumes source({{root, true}});
        FaultyFileSystem fileSystem;
        fileSystem.freeBytes = 1000;
        // The folder does hold ldb.db and the volume has space, so only the failed listing can
        // turn the card down.
        fileSystem.failListFolder = {QStringLiteral("WM_SYSTEM")};
        QVERIFY(!FindPhoneCard(source, fileSystem));
    }

    // The first three volumes each fail for a different reason: not removable, no card folders, no
    // free space. The search has to pass over them and stop at the fourth.
    void firstCardInOrderWins() {
        Volumes volumes;
        const QString fixed = volumes.Add(QStringLiteral("disk"), {"ldb.db"});
        const QString noCard = volumes.Add(QStringLiteral("stick"), {}, false);
        const QString full = volumes.Add(QStringLiteral("full"), {"ldb.db"});
        // The order of the list counts, not the names.
        const QString first = volumes.Add(QStringLiteral("reader-b"), {"ldb.db"});
        // Sorts before "reader-b" but is listed after it, so a search that sorted by name would
        // pick the wrong one.
        const QString second = volumes.Add(QStringLiteral("reader-a"), {"ldb.db"});
        FixedVolumes source(
            {{fixed, false}, {noCard, true}, {full, true}, {first, true}, {second, true}});
        FaultyFileSystem fileSystem;
        // Free space is set per root here, so that only the "full" volume has none.
        fileSystem.freeBytesAt = {
            {fixed, 1000}, {noCard, 1000}, {full, 0}, {first, 1000}, {second, 1000}};
        FakeHost host;
        QString cardFolder;
        QVERIFY(DetectPhoneCard(source, fileSystem, host, cardFolder));
        QCOMPARE(cardFolder, CardFolderOf(first));
        // Two notifications are the pair for one card; the second usable card adds none of its
        // own.
        QCOMPARE(host.notifications.size(), 2);
    }

    void secondSearchFindingNothingKeepsEarlierCard() {
        Volumes volumes;
        const QString root = volumes.Add(QStringLiteral("card"), {"ldb.db"});
        FixedVolumes source({{root, true}});
        FaultyFileSystem fileSystem;
        fileSystem.freeBytes = 1000;
        FakeHost host;
        QString cardFolder;
        QVERIFY(DetectPhoneCard(source, fileSystem, host, cardFolder));

        // Only the list is emptied; the folders stay on disk. The second search must therefore go
        // by the listed volumes and not by the path found earlier.
        source.volumes.clear();
        QVERIFY(!DetectPhoneCard(source, fileSystem, host, cardFolder));
        QCOMPARE(cardFolder, CardFolderOf(root));
        QCOMPARE(host.notifications.size(), 2);
    }
};

QTEST_GUILESS_MAIN(CardDetectionTest)
#include "card_detection_test.moc"
