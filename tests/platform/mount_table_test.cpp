/*
 * Checks how mount table text becomes a list of volumes, which of them count as removable, and how
 * a mount point leads to its source device and that device to a UUID. MountLine builds the text
 * and FakeSysfs a device tree in a temporary folder whose path is passed as the sysfs root, so the
 * results do not depend on the machine's own disks. One FakeSysfs is built before the first test
 * and only read after that. The test of SystemVolumes is the exception: it reads the real mount
 * table and sets an environment variable.
 */
#include "platform/mount_table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/volumes.h"

using namespace orvane;

namespace {

// A sysfs tree with one device of each kind, reachable as dev/block/MAJ:MIN like the real one.
class FakeSysfs {
public:
    // The device numbers are the keys that the tests use in their mount lines, so changing one
    // here means changing the matching row in removableRule_data. The fourth argument is the
    // content of the disk's removable file; the USB and MMC entries hold 0 on purpose, so that
    // only their place in the device tree can make them removable.
    FakeSysfs() {
        // A USB card reader that reports removable = 0: the bus decides.
        AddPartition("8:17",
                     "devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/"
                     "target6:0:0/6:0:0:0/block/sdb",
                     "sdb1", "0");
        // A fixed SATA disk.
        AddPartition("8:2",
                     "devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/"
                     "0:0:0:0/block/sda",
                     "sda2", "0");
        // A disk flagged removable on a bus that is neither USB nor MMC.
        AddPartition("8:33",
                     "devices/pci0000:00/0000:00:17.0/ata2/host1/target1:0:0/"
                     "1:0:0:0/block/sdc",
                     "sdc1", "1");
        // The laptop's own SD slot.
        AddPartition("179:1",
                     "devices/pci0000:00/0000:00:1e.6/mmc_host/mmc0/mmc0:aaaa/block/mmcblk0",
                     "mmcblk0p1", "0");
        // A whole removable disk without partitions.
        AddDisk("8:48", "devices/pci0000:00/0000:00:17.0/ata3/host2/target2:0:0/2:0:0:0/block/sdd",
                "1");
        // A loop device holding an image.
        AddDisk("7:0", "devices/virtual/block/loop0", "0");
    }

    QString Root() const { return dir_.path(); }

private:
    // The removable file lies in the very folder the link leads to, unlike for a partition, where
    // it is one level up. The helpers return void because a failing QVERIFY leaves the function
    // without a value.
    void AddDisk(const QString& majorMinor, const QString& devicePath,
                 const QByteArray& removable) {
        const QString device = dir_.filePath(devicePath);
        QVERIFY(QDir().mkpath(device));
        Write(device + QStringLiteral("/removable"), removable + "\n");
        Link(majorMinor, device);
    }

    // The link leads to the partition's folder, but removable is written in the disk's folder
    // above it, as in the real tree. For 8:17 the link ends at sdb/sdb1 and the flag is at
    // sdb/removable, so the code under test has to climb one level to find it.
    void AddPartition(const QString& majorMinor, const QString& diskPath, const QString& name,
                      const QByteArray& diskRemovable) {
        const QString disk = dir_.filePath(diskPath);
        const QString partition = disk + u'/' + name;
        QVERIFY(QDir().mkpath(partition));
        Write(disk + QStringLiteral("/removable"), diskRemovable + "\n");
        Write(partition + QStringLiteral("/partition"), "1\n");
        Link(majorMinor, partition);
    }

    void Link(const QString& majorMinor, const QString& target) {
        // mkpath also succeeds when the folder is already there, so each device can go through
        // here without a separate set-up step.
        QVERIFY(QDir().mkpath(dir_.filePath(QStringLiteral("dev/block"))));
        QVERIFY(QFile::link(target, dir_.filePath(QStringLiteral("dev/block/") + majorMinor)));
    }

    static void Write(const QString& path, const QByteArray& data) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    // Deletes the tree on destruction, so the path from Root() is good only while this object
    // lives.
    QTemporaryDir dir_;
};

// One line in the format of /proc/self/mountinfo: two mount IDs, device number, root within the
// file system, mount point, options, an optional field, then after the lone dash the type, source
// and super options. The IDs are the same on each line, so only the order of lines can say which
// mount is later. The mount point goes in as given; a caller that wants a space has to write it
// escaped.
QByteArray MountLine(const QByteArray& majorMinor, const QByteArray& mountPoint,
                     const QByteArray& type = "vfat", const QByteArray& source = "/dev/x") {
    return "36 25 " + majorMinor + " / " + mountPoint + " rw,relatime shared:1 - " + type + " " +
           source + " rw\n";
}

}  // namespace

class MountTableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test, so the tests share one tree and must not
    // change it.
    void initTestCase() { sysfs_ = std::make_unique<FakeSysfs>(); }

    void removableRule_data() {
        QTest::addColumn<QByteArray>("majorMinor");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("removable");
        QTest::newRow("partition of a USB disk")
            << QByteArray("8:17") << QByteArray("vfat") << true;
        QTest::newRow("partition of a fixed disk")
            << QByteArray("8:2") << QByteArray("ext4") << false;
        QTest::newRow("partition of a disk flagged removable")
            << QByteArray("8:33") << QByteArray("vfat") << true;
        QTest::newRow("partition on the MMC bus")
            << QByteArray("179:1") << QByteArray("vfat") << true;
        QTest::newRow("whole disk flagged removable")
            << QByteArray("8:48") << QByteArray("vfat") << true;
        QTest::newRow("loop device") << QByteArray("7:0") << QByteArray("ext4") << false;
        // This device number, like 0:51 and 8:99 below, has no entry in FakeSysfs: a device that
        // cannot be looked up counts as fixed.
        QTest::newRow("virtual file system") << QByteArray("0:22") << QByteArray("proc") << false;
        QTest::newRow("network file system") << QByteArray("0:51") << QByteArray("nfs4") << false;
        QTest::newRow("device missing from sysfs")
            << QByteArray("8:99") << QByteArray("vfat") << false;
    }
    void removableRule() {
        QFETCH(QByteArray, majorMinor);
        QFETCH(QByteArray, type);
        QFETCH(bool, removable);
        const QList<Volume> volumes =
            VolumesFromMountInfo(MountLine(majorMinor, "/media/card", type), sysfs_->Root());
        // A fixed or virtual mount is still listed; it differs only in its flag.
        QCOMPARE(volumes.size(), 1);
        QCOMPARE(volumes[0].root, QStringLiteral("/media/card"));
        QCOMPARE(volumes[0].removable, removable);
    }

    void volumesComeInOrderOfRootPath() {
        // The lines are deliberately out of order, with PHONE before CARD and /proc between them,
        // so that keeping the input order would fail.
        const QByteArray mountInfo =
            MountLine("8:2", "/", "ext4") + MountLine("8:17", "/media/user/PHONE") +
            MountLine("0:22", "/proc", "proc") + MountLine("8:33", "/media/user/CARD");
        const QList<Volume> volumes = VolumesFromMountInfo(mountInfo, sysfs_->Root());
        QStringList roots;
        for (const Volume& volume : volumes) {
            roots.append(volume.root);
        }
        QCOMPARE(roots, QStringList({"/", "/media/user/CARD", "/media/user/PHONE", "/proc"}));
    }

    void escapedMountPointIsDecoded_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("root");
        // The mount table writes special characters as a backslash and three octal digits: 040 is
        // 32, a space; 011 is 9, a tab; 134 is 92, the backslash itself. The doubled backslash is
        // C++ spelling, so the field holds a single one.
        QTest::newRow("space") << QByteArray("/media/PHONE\\040CARD") << "/media/PHONE CARD";
        QTest::newRow("tab") << QByteArray("/media/a\\011b") << "/media/a\tb";
        QTest::newRow("backslash") << QByteArray("/media/a\\134b") << "/media/a\\b";
        QTest::newRow("UTF-8 name") << QByteArray("/media/\xe3\x82\xab\xe3\x83\xbc\xe3\x83\x89")
                                    << QString::fromUtf8("/media/カード");
        QTest::newRow("backslash without digits stays")
            << QByteArray("/media/a\\b") << "/media/a\\b";
        // Only two digits follow the backslash, so this is no escape: the text stays as it is, and
        // the decoder must not look for a third digit past the end.
        QTest::newRow("escape cut short at the end")
            << QByteArray("/media/a\\04") << "/media/a\\04";
    }
    void escapedMountPointIsDecoded() {
        QFETCH(QByteArray, field);
        QFETCH(QString, root);
        const QList<Volume> volumes =
            VolumesFromMountInfo(MountLine("8:17", field), sysfs_->Root());
        QCOMPARE(volumes.size(), 1);
        QCOMPARE(volumes[0].root, root);
        // The device number comes before the mount point in the line, and decoding the one must
        // not disturb the lookup of the other.
        QVERIFY(volumes[0].removable);
    }

    void laterMountHidesEarlierOnSameFolder() {
        const QList<Volume> volumes = VolumesFromMountInfo(
            MountLine("8:2", "/media/card", "ext4") + MountLine("8:17", "/media/card"),
            sysfs_->Root());
        QCOMPARE(volumes.size(), 1);
        // The first line is a fixed disk and the second a USB one, so the flag tells which of the
        // two survived.
        QVERIFY(volumes[0].removable);
    }

    void malformedLinesAreSkipped() {
        // Each bad line fails in its own way: too few fields, nothing at all, no dash separator, a
        // device that is not MAJ:MIN, and a mount point that is not absolute. The good line at the
        // end shows that a bad one costs only itself.
        const QByteArray mountInfo =
            "garbage\n"
            "\n"
            "36 25 8:17 / /no/separator rw\n"
            "36 25 eight / /bad/device rw - vfat /dev/x rw\n"
            "36 25 8:17 / relative rw - vfat /dev/x rw\n" +
            MountLine("8:17", "/media/card");
        const QList<Volume> volumes = VolumesFromMountInfo(mountInfo, sysfs_->Root());
        QCOMPARE(volumes.size(), 1);
        QCOMPARE(volumes[0].root, QStringLiteral("/media/card"));
    }

    // A card is known by its file system's UUID: the device mounted right at its root.
    void mountSourceIsTheDeviceMountedRightThere_data() {
        QTest::addColumn<QByteArray>("mountInfo");
        QTest::addColumn<QString>("mountPoint");
        QTest::addColumn<QString>("source");  // empty: none
        const QByteArray disk = MountLine("8:2", "/", "ext4", "/dev/sda2");
        const QByteArray card = MountLine("8:17", "/media/user/PHONE", "vfat", "/dev/sdb1");
        QTest::newRow("the card") << disk + card << "/media/user/PHONE"
                                  << "/dev/sdb1";
        // The enclosing mount is not an answer: a folder left behind inside some other file system
        // would otherwise pass for the card.
        QTest::newRow("a folder inside a mount is none")
            << disk + card << "/media/user/PHONE/PRIVATE"
            << "";
        // The device number 0:55 belongs to no disk here, yet the source field names one, so the
        // answer has to come from that field.
        QTest::newRow("a later mount hides an earlier one")
            << disk + card + MountLine("0:55", "/media/user/PHONE", "fuseblk", "/dev/sdc1")
            << "/media/user/PHONE"
            << "/dev/sdc1";
        QTest::newRow("escaped mount point")
            << MountLine("8:17", "/media/PHONE\\040CARD", "exfat", "/dev/sdb1")
            << "/media/PHONE CARD"
            << "/dev/sdb1";
        // The root mount contains this path but is not mounted at it, so there is no fallback to
        // /dev/sda2.
        QTest::newRow("nothing mounted there") << disk << "/media/user/PHONE"
                                               << "";
    }
    void mountSourceIsTheDeviceMountedRightThere() {
        QFETCH(QByteArray, mountInfo);
        QFETCH(QString, mountPoint);
        QFETCH(QString, source);
        const std::optional<QString> found = MountSourceAt(mountInfo, mountPoint);
        QCOMPARE(found.value_or(QString()), source);
        // value_or turns a missing result into an empty string, so this second check is needed to
        // tell none from a source that was found but empty.
        QCOMPARE(found.has_value(), !source.isEmpty());
    }

    void uuidIsTheByUuidEntryThatLeadsToTheDevice() {
        QTemporaryDir dev;
        // Plain empty files play the device nodes, so the lookup has to go by where the links lead
        // and not by device numbers.
        const auto make = [&](const QString& name) {
            QFile file(dev.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        };
        make(QStringLiteral("sdb1"));
        make(QStringLiteral("sdc1"));
        QVERIFY(QDir().mkpath(dev.filePath(QStringLiteral("disk/by-uuid"))));
        // The link targets are relative to disk/by-uuid, so two steps up reach the folder with the
        // devices. This entry sorts before the one for sdb1, so taking the first entry by name
        // would give the wrong UUID below.
        QVERIFY(QFile::link(QStringLiteral("../../sdc1"),
                            dev.filePath(QStringLiteral("disk/by-uuid/0C1D-2E3F"))));
        QVERIFY(QFile::link(QStringLiteral("../../sdb1"),
                            dev.filePath(QStringLiteral("disk/by-uuid/4A5B-6C7D"))));
        const QString byUuid = dev.filePath(QStringLiteral("disk/by-uuid"));

        QCOMPARE(UuidOfDevice(dev.filePath(QStringLiteral("sdb1")), byUuid),
                 std::optional<QString>(QStringLiteral("4A5B-6C7D")));
        // A source given through a link of its own leads to the same device.
        QCOMPARE(UuidOfDevice(dev.filePath(QStringLiteral("disk/by-uuid/0C1D-2E3F")), byUuid),
                 std::optional<QString>(QStringLiteral("0C1D-2E3F")));
        // sdd1 exists but no entry leads to it, while gone does not exist at all; both give no
        // UUID.
        make(QStringLiteral("sdd1"));
        QVERIFY(!UuidOfDevice(dev.filePath(QStringLiteral("sdd1")), byUuid));
        QVERIFY(!UuidOfDevice(dev.filePath(QStringLiteral("gone")), byUuid));
    }

    void missingSysfsMakesNothingRemovable() {
        // 8:17 is removable in FakeSysfs, so the different result here comes from the missing tree
        // alone. The volume itself is still listed.
        const QList<Volume> volumes = VolumesFromMountInfo(MountLine("8:17", "/media/card"),
                                                           QStringLiteral("/no/such/sysfs"));
        QCOMPARE(volumes.size(), 1);
        QVERIFY(!volumes[0].removable);
    }

    void systemVolumesPutExtraFoldersFirst() {
        // Folders are separated by colons; the empty piece between the two colons is dropped, and
        // the space stays part of the first name. The test does not create these folders.
        qputenv("ORVANE_EXTRA_VOLUMES", "/tmp/card one::/tmp/card2");
        const QList<Volume> volumes = SystemVolumes().Volumes();
        // Removed before the checks, because a failing one returns at once and would leave the
        // variable set for the rest of the process.
        qunsetenv("ORVANE_EXTRA_VOLUMES");
        // Two extra folders and at least the root mount; this also guards the indexing below.
        QVERIFY(volumes.size() >= 3);
        QCOMPARE(volumes[0].root, QStringLiteral("/tmp/card one"));
        QVERIFY(volumes[0].removable);
        QCOMPARE(volumes[1].root, QStringLiteral("/tmp/card2"));
        QVERIFY(volumes[1].removable);
        // The system's own root file system is mounted in every process.
        bool sawRoot = false;
        for (const Volume& volume : volumes.mid(2)) {
            sawRoot = sawRoot || volume.root == QStringLiteral("/");
        }
        QVERIFY(sawRoot);
    }

private:
    std::unique_ptr<FakeSysfs> sysfs_;
};

QTEST_GUILESS_MAIN(MountTableTest)
#include "mount_table_test.moc"
