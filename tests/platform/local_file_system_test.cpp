/*
 * Exercises LocalFileSystem's copying, reading and regular-file check on real files: temporary
 * folders, symbolic links, a named pipe, and files the kernel makes up under /proc. Most tests
 * write a known byte pattern with plain QFile helpers, run one call, then compare the status, the
 * progress reports and the bytes left on disk. The helpers bypass the class under test, so an
 * error in it cannot hide itself. One test changes process-wide state, the file size limit and a
 * signal handler, and puts both back before it checks results.
 */
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "fifo.h"
#include "platform/file_system.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// The same size gives the same bytes, so a test can call this again instead of keeping the data.
// The i / 4096 term shifts each 4096-byte block by one: byte 0 is 0 and byte 4096 is 1, where i *
// 31 alone would repeat every 256 bytes and hide a block copied from its neighbour's place.
QByteArray Pattern(qsizetype size) {
    QByteArray data(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        data[i] = static_cast<char>((i * 31 + i / 4096) & 0xff);
    }
    return data;
}

// A failed QVERIFY or QCOMPARE returns from this helper only: the test is marked as failed, but
// its body goes on. The file is closed, and so flushed to the system, when the helper returns.
void Write(const QString& path, const QByteArray& data) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

// A file that cannot be opened gives the same empty result as an empty file, so tests about a
// missing target ask QFile::exists instead.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class LocalFileSystemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The kernel copies within one file system; between two (or where it cannot) the copy
    // reads and writes. Either way, flushed or not, the chunks are the same.
    void copyReportsEachChunkUpToTheSize_data() {
        QTest::addColumn<bool>("fromAnotherFileSystem");
        QTest::addColumn<bool>("flushNow");
        QTest::newRow("flushed") << false << true;
        QTest::newRow("flush left to the caller") << false << false;
        QTest::newRow("from another file system") << true << false;
    }
    void copyReportsEachChunkUpToTheSize() {
        QFETCH(bool, fromAnotherFileSystem);
        QFETCH(bool, flushNow);
        QTemporaryDir dir;
        QTemporaryDir other(QStringLiteral("/dev/shm/orvane-XXXXXX"));
        // isValid() comes first because Stat's result is dereferenced unchecked. The device
        // numbers are compared since the temporary directory may itself lie on the file system
        // behind /dev/shm, and then the row would not cross between two. QSKIP gives up this row
        // only.
        if (fromAnotherFileSystem &&
            (!other.isValid() || LocalFileSystem().Stat(other.path())->device ==
                                     LocalFileSystem().Stat(dir.path())->device)) {
            QSKIP("no second file system at /dev/shm");
        }
        const QByteArray data = Pattern(3 * 1024 * 1024 + 12345);
        const QString source = (fromAnotherFileSystem ? other : dir).filePath(u"source.wma"_qs);
        const QString target = dir.filePath(QStringLiteral("target.wma"));
        Write(source, data);
        QList<quint64> reports;
        const IoStatus status = LocalFileSystem().CopyFile(
            source, target, [&](quint64 copied) { reports.append(copied); }, CopyMode::Replace,
            flushNow ? CopyFlush::Now : CopyFlush::Later);
        QVERIFY2(status.ok(), qPrintable(status.message()));
        // Reports are running totals, not chunk sizes: one after each full 1 MiB, then 3 * 1048576
        // + 12345 = 3158073 for the short last chunk.
        QCOMPARE(reports, QList<quint64>({1048576, 2097152, 3145728, 3158073}));
        QCOMPARE(Read(target), data);
    }

    void copyReplacesLongerTarget() {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("short"));
        const QString target = dir.filePath(QStringLiteral("long"));
        Write(source, "new");
        // With 100000 old bytes under 3 new ones, a copy that did not cut the target would leave
        // 99997 stale bytes behind. The empty callback passed below means that no progress is
        // wanted.
        Write(target, Pattern(100000));
        QVERIFY(LocalFileSystem().CopyFile(source, target, {}).ok());
        QCOMPARE(Read(target), QByteArray("new"));
    }

    void copyIntoMissingFolderFailsAndLeavesNoFile() {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source.wma"));
        const QString target = dir.filePath(QStringLiteral("missing/target.wma"));
        Write(source, Pattern(5000));
        bool called = false;
        const IoStatus status =
            LocalFileSystem().CopyFile(source, target, [&](quint64) { called = true; });
        QVERIFY(!status.ok());
        QCOMPARE(status.code(), IoStatus::Code::NotFound);
        // Source and target could both be the missing one, so the message has to name the path
        // that failed.
        QVERIFY(status.message().contains(target));
        QVERIFY(!called);
        QVERIFY(!QFile::exists(target));
    }

    void copyFailingMidwayRemovesPartialTarget() {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source.wma"));
        const QString target = dir.filePath(QStringLiteral("target.wma"));
        // The source is written before the limit is lowered, as its 3 MiB would exceed the limit
        // too.
        Write(source, Pattern(3 * 1024 * 1024));
        // A file size limit makes the second chunk's write fail, as a full card would.
        rlimit previous{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit limited = previous;
        // The limit of 1572864 bytes lies inside the second chunk: the first ends at 1048576 and
        // fits, the second would end at 2097152. Only the soft limit is lowered, because an
        // unprivileged process may raise that again up to the hard one.
        limited.rlim_cur = 1536 * 1024;
        // By default SIGXFSZ ends the process; when it is ignored, the write past the limit
        // returns an error that CopyFile can report.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        QList<quint64> reports;
        const IoStatus status = LocalFileSystem().CopyFile(
            source, target, [&](quint64 copied) { reports.append(copied); });
        // Restored before the checks below, since a failing check returns at once and would leave
        // the limit in force for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(!status.ok());
        QVERIFY(status.message().contains(target));
        QCOMPARE(reports, QList<quint64>({1048576}));
        QVERIFY(!QFile::exists(target));
    }

    // Files whose size says nothing of their content are read to their end.
    void copyOfAFileTheKernelMakesUpTakesItsContent() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("mounts"));
        // The stat size of this file is 0, so a copy that trusted it would come out empty. The
        // text looked for is the root mount's entry.
        QVERIFY(LocalFileSystem().CopyFile(QStringLiteral("/proc/self/mounts"), target, {}).ok());
        QVERIFY(Read(target).contains(" / "));
    }

    void copyOfMissingSourceCreatesNoTarget() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target.wma"));
        const IoStatus status =
            LocalFileSystem().CopyFile(dir.filePath(QStringLiteral("none.wma")), target, {});
        QCOMPARE(status.code(), IoStatus::Code::NotFound);
        QVERIFY(!QFile::exists(target));
    }

    void copyOntoItselfFailsAndKeepsTheFile() {
        QTemporaryDir dir;
        const QByteArray data = Pattern(70000);
        const QString path = dir.filePath(QStringLiteral("ldb.db"));
        Write(path, data);
        // The alias has a different path but leads to the same file, so comparing path strings
        // would not be enough. Opening it as a target to replace would cut the source to nothing
        // before a byte was read.
        QVERIFY(QFile::link(path, dir.filePath(QStringLiteral("alias.db"))));
        for (const QString& target : {path, dir.filePath(QStringLiteral("alias.db"))}) {
            const IoStatus status = LocalFileSystem().CopyFile(path, target, {});
            QVERIFY(!status.ok());
            QVERIFY(status.message().contains(QStringLiteral("same file")));
            QCOMPARE(Read(path), data);
        }
    }

    // Read into a buffer sized by the file's stat, and on past it when the file holds more.
    void readsWholeFiles_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("empty") << qsizetype(0);
        QTest::newRow("one byte") << qsizetype(1);
        QTest::newRow("a whole chunk") << qsizetype(1024 * 1024);
        QTest::newRow("over three chunks") << qsizetype(3 * 1024 * 1024 + 17);
    }
    void readsWholeFiles() {
        QFETCH(qsizetype, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ldb.db"));
        Write(path, Pattern(size));
        // The buffer starts with other content to show that ReadFile replaces it; the empty row
        // would otherwise pass even if nothing were touched.
        QByteArray read("left from before");
        QVERIFY(LocalFileSystem().ReadFile(path, read).ok());
        QCOMPARE(read, Pattern(size));
    }

    void readsAFileLargerThanItsStatSays() {
        // The kernel makes this one up on reading; its size says 0.
        QByteArray read;
        QVERIFY(LocalFileSystem().ReadFile(QStringLiteral("/proc/self/status"), read).ok());
        QVERIFY(read.startsWith("Name:"));
        QVERIFY(read.endsWith('\n'));
    }

    // A FIFO (or a device) in a file's place would hold an open or a read for good: it is
    // refused before anything waits on it, by every call that reads a file.
    void onlyRegularFilesAreRead_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");  // empty: read
        QTest::newRow("regular file") << "song.wma" << QString();
        QTest::newRow("link to a regular file") << "song link.wma" << QString();
        QTest::newRow("named pipe") << "pipe.wma"
                                    << "it is a named pipe (FIFO), not a regular file";
        QTest::newRow("link to a named pipe") << "pipe link.wma"
                                              << "it is a named pipe (FIFO), not a regular file";
        QTest::newRow("folder") << "folder.wma"
                                << "it is a folder, not a regular file";
        QTest::newRow("device") << "/dev/null"
                                << "it is a device, not a regular file";
        QTest::newRow("missing") << "gone.wma"
                                 << "No such file or directory";
    }
    void onlyRegularFilesAreRead() {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        Write(dir.filePath(QStringLiteral("song.wma")), "song");
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("song.wma")),
                            dir.filePath(QStringLiteral("song link.wma"))));
        const Fifo pipe(dir.filePath(QStringLiteral("pipe.wma")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("pipe.wma")),
                            dir.filePath(QStringLiteral("pipe link.wma"))));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.wma")));
        // Only the device row has an absolute path; the other names are taken relative to the
        // temporary folder.
        const QString path = name.startsWith(u'/') ? name : dir.filePath(name);
        const QString target = dir.filePath(QStringLiteral("copy.wma"));
        QByteArray content;

        // The three calls run before any check, so one that misbehaves does not keep the others
        // from being tried on the same path.
        const IoStatus checked = LocalFileSystem().CheckRegularFile(path);
        const IoStatus read = LocalFileSystem().ReadFile(path, content);
        const IoStatus copied = LocalFileSystem().CopyFile(path, target, {});

        for (const IoStatus& status : {checked, read, copied}) {
            // For rows that are read, refusal is empty and endsWith() holds for any message, so
            // this comparison of ok() is what decides them.
            QCOMPARE(status.ok(), refusal.isEmpty());
            QVERIFY2(status.message().endsWith(refusal), qPrintable(status.message()));
        }
        QVERIFY(refusal.isEmpty() ||
                checked.message().startsWith(QStringLiteral("Could not read ") + path));
        // A refused source must be noticed before the target is created, or an empty copy would
        // stay behind.
        QCOMPARE(QFile::exists(target), refusal.isEmpty());
        QCOMPARE(pipe.Unblocked(), 0);  // nothing waited on the pipe
    }

    // What a write-back's verification reads: the copy as it was flushed, cache or not.
    void readFromTheDeviceGivesTheFlushedCopy() {
        QTemporaryDir dir;
        // The extra 17 bytes put the end of the file off a block boundary, so the read has to
        // return the exact length and not whole blocks.
        const QByteArray data = Pattern(3 * 1024 * 1024 + 17);
        const QString source = dir.filePath(QStringLiteral("source.db"));
        const QString copy = dir.filePath(QStringLiteral("ldb.db"));
        Write(source, data);
        QVERIFY(LocalFileSystem().CopyFile(source, copy, {}).ok());
        QByteArray read;
        QVERIFY(LocalFileSystem().ReadFileFromDevice(copy, read).ok());
        QCOMPARE(read, data);
        QCOMPARE(
            LocalFileSystem().ReadFileFromDevice(dir.filePath(QStringLiteral("none")), read).code(),
            IoStatus::Code::NotFound);
    }
};

QTEST_GUILESS_MAIN(LocalFileSystemTest)
#include "local_file_system_test.moc"
