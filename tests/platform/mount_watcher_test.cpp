/*
 * Puts a real tmpfs on a temporary folder and takes it away again, expecting a Changed signal
 * after each step, then checks that a watcher given a path that does not exist says it is not
 * watching. The mount test skips itself without root, or where the system refuses the mount.
 */
#include "platform/mount_watcher.h"

#include <sys/mount.h>
#include <unistd.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

using namespace orvane;

// The watcher against the kernel's own mount table: a real mount needs root.
class MountWatcherTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mountingAndUnmountingAreNoticed() {
        if (geteuid() != 0) {
            QSKIP("mounting a test file system needs root");
        }
        QTemporaryDir folder;
        const QByteArray target = QFile::encodeName(folder.path());
        MountWatcher watcher;
        QVERIFY(watcher.IsWatching());
        QSignalSpy changed(&watcher, &MountWatcher::Changed);
        // An idle stretch comes first: a signal here, with nothing mounted, would make the counts
        // below meaningless.
        QTest::qWait(50);
        QCOMPARE(changed.count(), 0);

        if (::mount("orvane-test", target.constData(), "tmpfs", 0, "size=64k") != 0) {
            QSKIP(qPrintable(QStringLiteral("this system refuses test mounts: %1")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        }
        // One change may raise several signals, so the test asks for at least one and then for
        // growth beyond the count taken after the mount.
        QTRY_VERIFY(changed.count() >= 1);
        const int afterMount = changed.count();
        QCOMPARE(::umount2(target.constData(), 0), 0);
        QTRY_VERIFY(changed.count() > afterMount);
    }

    void aMissingMountTableIsNotWatched() {
        MountWatcher watcher(QStringLiteral("/nonexistent/mountinfo"));
        QVERIFY(!watcher.IsWatching());
    }
};

QTEST_GUILESS_MAIN(MountWatcherTest)
#include "mount_watcher_test.moc"
