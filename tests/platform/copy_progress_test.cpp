/*
 * Tests the copying of files to a card and the progress shown meanwhile. CopyProgress turns the
 * byte counts in a CopyProgressState into a caption and lets the host run its events. A CopyBatch
 * copies the added jobs on a thread of its own, while Finish reports progress on the caller's
 * thread and returns one status per job, in the order they were added. Hooks on the fake file
 * system run on the copying thread and have to be set before the first job is added.
 */
#include "platform/copy_progress.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>

#include "fake_clock.h"
#include "fake_host.h"
#include "faulty_file_system.h"
#include "platform/folder_path.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// A clock at `seconds` past midnight.
FakeClock ClockAt(double seconds) {
    // Rounded to whole milliseconds, so that 3600.101 gives 3600101 even if the double lies
    // slightly below it. The date is the same for every clock made here.
    return FakeClock(
        QDateTime(QDate(2012, 2, 26), QTime::fromMSecsSinceStartOfDay(qRound(seconds * 1000))));
}

// Only %1 is replaced and the percent sign after it stays, so "28.5" gives "28.5%".
QString CopyingCaption(const QString& percent) {
    return QStringLiteral("Docomo Orvane [Files copying - %1%]").arg(percent);
}

// A file that cannot be opened reads as empty. The sources made here have content, so a missing
// target still differs from its source.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Source files in a temporary folder and a card folder to copy them to.
class CopyFixture {
public:
    // Writes the source file and returns the job for it. The fill letter follows from the size, so
    // files of different lengths usually differ in content too: 1000 % 26 is 12 and gives 'm',
    // 2000 gives 'y' and 500 gives 'g'. The target's folder is not made here; that is left to the
    // function in Options.
    CopyJob Job(const QString& name, qsizetype size) {
        const QString source = dir_.filePath(QStringLiteral("src/") + name);
        QDir().mkpath(dir_.filePath(QStringLiteral("src")));
        QFile file(source);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(size, static_cast<char>('a' + size % 26)));
        return CopyJob{source, dir_.filePath(QStringLiteral("card/WM/Artist/Album/") + name),
                       static_cast<quint64>(size)};
    }
    // Options whose folders are made below the fixture's card folder.
    CopyBatchOptions Options(FileSystem& fileSystem, quint64 keepFreeBytes = 0) {
        const QString card = dir_.filePath(QStringLiteral("card"));
        QDir().mkpath(card);
        // The file system is captured by reference and must outlive the options and any batch
        // using them; the card path is captured by value.
        return CopyBatchOptions{keepFreeBytes, [&fileSystem, card](const QString& folder) {
                                    return CreateFolderPath(fileSystem, folder, card);
                                }};
    }

private:
    QTemporaryDir dir_;
};

// Every job through one batch, as an import gives them.
QList<IoStatus> RunCopyBatch(const QList<CopyJob>& jobs, const CopyBatchOptions& options,
                             CopyProgressState& state, FileSystem& fileSystem, Host& host,
                             const Clock& clock) {
    // The copies may start with the first Add, before Finish is called. Finish gets no cancelling
    // argument here, so these batches do not offer the user a cancel.
    CopyBatch batch(options, fileSystem);
    for (const CopyJob& job : jobs) {
        batch.Add(job);
    }
    return batch.Finish(state, host, clock);
}

}  // namespace

class CopyProgressTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The figure is the done and transferred bytes together, as a share of the total, cut to one
    // decimal.
    void caption_data() {
        QTest::addColumn<quint64>("done");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<quint64>("transferred");
        QTest::addColumn<QString>("percent");
        QTest::newRow("a third of a thousand")
            << quint64(0) << quint64(1000) << quint64(333) << "33.3";
        // 400 + 53 of 1000 bytes is 45.3 percent.
        QTest::newRow("done bytes count") << quint64(400) << quint64(1000) << quint64(53) << "45.3";
        QTest::newRow("whole figure has no decimal")
            << quint64(500) << quint64(1000) << quint64(0) << "50";
        QTest::newRow("complete") << quint64(0) << quint64(1000) << quint64(1000) << "100";
        QTest::newRow("nothing yet") << quint64(0) << quint64(1000) << quint64(0) << "0";
        // 9999 of 10000 is 99.99 percent; rounding would show 100 before the copy is complete.
        QTest::newRow("tenths are truncated")
            << quint64(0) << quint64(10000) << quint64(9999) << "99.9";
        QTest::newRow("one third") << quint64(0) << quint64(3) << quint64(1) << "33.3";
        // The total is 31 blocks of 32768 bytes, so a file of 1000000 bytes ends at 98.4 percent.
        QTest::newRow("import total rounded up to 32 KiB blocks")
            << quint64(0) << quint64(1015808) << quint64(1000000) << "98.4";
        // 5368709120 + 1073741824 is 6442450944, or 60 percent of the total. None of the sums fits
        // in 32 bits apart from the transferred part, so the arithmetic has to be done in 64.
        QTest::newRow("beyond 4 GiB")
            << quint64(5368709120ULL) << quint64(10737418240ULL) << quint64(1073741824ULL) << "60";
        QTest::newRow("more than the total is shown as it is")
            << quint64(900) << quint64(1000) << quint64(200) << "110";
    }
    void caption() {
        QFETCH(quint64, done);
        QFETCH(quint64, total);
        QFETCH(quint64, transferred);
        QFETCH(QString, percent);
        CopyProgressState state;
        state.CopyDoneBytes = done;
        state.CopyTotalBytes = total;
        FakeHost host;
        CopyProgress(state, transferred, host, ClockAt(3600));
        QCOMPARE(host.captions, QStringList{CopyingCaption(percent)});
        QCOMPARE(host.eventPasses, 1);
    }

    // The caption changes only when more than a tenth of a second lies between the two times, in
    // either direction.
    void captionAtMostEveryTenthOfASecond_data() {
        QTest::addColumn<double>("last");
        QTest::addColumn<double>("now");
        QTest::addColumn<bool>("updated");
        QTest::newRow("first call of the day") << 0.0 << 3600.0 << true;
        QTest::newRow("50 ms later") << 3600.0 << 3600.05 << false;
        // Exactly a tenth is still too soon; one millisecond more is enough.
        QTest::newRow("100 ms later") << 3600.0 << 3600.1 << false;
        QTest::newRow("101 ms later") << 3600.0 << 3600.101 << true;
        QTest::newRow("clock set back a little") << 3600.0 << 3599.95 << false;
        // Going back 0.2 seconds counts as a large enough distance, while the 0.05 seconds above
        // does not. Without this a clock set back would freeze the caption until it had caught up.
        QTest::newRow("clock set back further") << 3600.0 << 3599.8 << true;
        // Only 50 ms have really passed, but the seconds start again at 0, so the distance comes
        // to 86399.95 and the caption is updated.
        QTest::newRow("past midnight") << 86399.95 << 0.0 << true;
    }
    void captionAtMostEveryTenthOfASecond() {
        QFETCH(double, last);
        QFETCH(double, now);
        QFETCH(bool, updated);
        CopyProgressState state;
        state.CopyTotalBytes = 1000;
        state.LastCaptionTime = last;
        FakeHost host;
        CopyProgress(state, 100, host, ClockAt(now));
        QCOMPARE(host.captions.size(), updated ? 1 : 0);
        // The time moves only with an update. If skipped calls moved it too, a quick run of calls
        // could put off the caption for good. The expected value goes through the same clock, so
        // both sides are rounded alike.
        QCOMPARE(state.LastCaptionTime, updated ? ClockAt(now).SecondsSinceMidnight() : last);
        QCOMPARE(host.eventPasses, 1);
    }

    // Events must run even when the caption is skipped, or the window would stop responding
    // between updates.
    void eventsRunOnEveryCall() {
        CopyProgressState state;
        state.CopyTotalBytes = 1000;
        FakeHost host;
        FakeClock clock = ClockAt(3600);
        for (quint64 bytes : {100, 200, 300, 400}) {
            CopyProgress(state, bytes, host, clock);
            clock.Advance(60);
        }
        QCOMPARE(host.eventPasses, 4);
        // Updates at 0 ms and 120 ms; the calls at 60 and 180 ms come too soon after them.
        QCOMPARE(host.captions, QStringList({CopyingCaption("10"), CopyingCaption("30")}));
    }

    void captionOffLeavesCaptionButKeepsTime() {
        CopyProgressState state;
        state.CopyTotalBytes = 100;
        // The flag silences the caption only; the time is still noted and events still run.
        state.CopyCaptionOff = true;
        FakeHost host;
        CopyProgress(state, 50, host, ClockAt(3600));
        QVERIFY(host.captions.isEmpty());
        QCOMPARE(state.LastCaptionTime, 3600.0);
        QCOMPARE(host.eventPasses, 1);
    }

    // The total is left at its default of zero, so there is nothing to divide by and no percentage
    // to show. Events run all the same.
    void zeroTotalShowsNoFigure() {
        CopyProgressState state;
        FakeHost host;
        CopyProgress(state, 50, host, ClockAt(3600));
        QVERIFY(host.captions.isEmpty());
        QCOMPARE(host.eventPasses, 1);
    }

    void batchCopiesInOrderWithProgress() {
        CopyFixture fixture;
        const QList<CopyJob> jobs{fixture.Job("a_001.wma", 1000), fixture.Job("b_002.wma", 2000),
                                  fixture.Job("c_003.wma", 500)};
        CopyProgressState state;
        state.CopyTotalBytes = 3500;
        state.CopyDoneBytes = 999;  // left from an earlier batch
        FakeHost host;
        FakeClock clock = ClockAt(3600);
        // Each pass of events moves the clock on by 200 ms, so every report is far enough from the
        // last one to get its caption.
        host.onEvents = [&] { clock.Advance(200); };
        FaultyFileSystem fileSystem;

        const QList<IoStatus> statuses =
            RunCopyBatch(jobs, fixture.Options(fileSystem), state, fileSystem, host, clock);

        QCOMPARE(statuses.size(), 3);
        for (qsizetype i = 0; i < jobs.size(); ++i) {
            QVERIFY2(statuses[i].ok(), qPrintable(statuses[i].message()));
            QCOMPARE(Read(jobs[i].target), Read(jobs[i].source));
        }
        // 1000 of 3500 bytes is 28.57 percent, cut to 28.5, and 3000 of 3500 is 85.71, cut to
        // 85.7.
        QCOMPARE(host.captions, QStringList({CopyingCaption("28.5"), CopyingCaption("85.7"),
                                             CopyingCaption("100")}));
        // The batch starts its count afresh; with the 999 left over it would end at 4499.
        QCOMPARE(state.CopyDoneBytes, quint64(3500));
        // The status bar's figures: the files copied whole, and the real bytes.
        QCOMPARE(host.progress[1].filesDone, quint64(2));
        QCOMPARE(host.progress[1].filesTotal, quint64(3));
        QCOMPARE(host.progress[1].bytesDone, quint64(3000));
        QCOMPARE(host.progress[1].bytesTotal, quint64(3500));
        QVERIFY(!host.progress[1].cancellable);
    }

    // Asked to, the batch stops after the copy under way once the user cancels.
    void cancelRequestStopsAfterTheCopyUnderWay_data() {
        QTest::addColumn<bool>("onRequest");
        QTest::newRow("cancellable") << true;
        QTest::newRow("not cancellable") << false;
    }
    void cancelRequestStopsAfterTheCopyUnderWay() {
        QFETCH(bool, onRequest);
        CopyFixture fixture;
        const QList<CopyJob> jobs{fixture.Job("a_001.wma", 1000), fixture.Job("b_002.wma", 2000),
                                  fixture.Job("c_003.wma", 500)};
        // Set on the caller's thread and read on the copying thread, so it has to be atomic.
        std::atomic<bool> cancelled{false};
        FaultyFileSystem fileSystem;
        // Holds the first copy back until the caller has run its events once. Otherwise all three
        // small files might be copied before Finish could see the request.
        fileSystem.beforeChange = [&](const QString& kind, const QString& path) {
            if (kind == QStringLiteral("copy") && path.contains(QStringLiteral("a_001"))) {
                while (!cancelled) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            }
        };
        FakeHost host;
        host.onEvents = [&] {
            // The request is made before the copy is released. The other way round, the copy could
            // end and the next one start before there was a request to see.
            host.cancelRequested = true;
            cancelled = true;
        };
        CopyProgressState state;
        state.CopyTotalBytes = 3500;
        CopyBatch batch(fixture.Options(fileSystem), fileSystem);
        for (const CopyJob& job : jobs) {
            batch.Add(job);
        }

        const QList<IoStatus> statuses = batch.Finish(
            state, host, ClockAt(3600),
            onRequest ? CopyBatch::Cancelling::OnRequest : CopyBatch::Cancelling::Never);

        QCOMPARE(statuses.size(), 3);
        QVERIFY(statuses[0].ok());
        QCOMPARE(Read(jobs[0].target), Read(jobs[0].source));
        for (qsizetype i = 1; i < jobs.size(); ++i) {
            // With OnRequest the later jobs are reported as cancelled and leave no file. With
            // Never the same request is ignored and they are copied.
            QCOMPARE(statuses[i].ok(), !onRequest);
            QCOMPARE(QFile::exists(jobs[i].target), !onRequest);
            if (onRequest) {
                QCOMPARE(statuses[i].code(), IoStatus::Code::Cancelled);
            }
        }
    }

    void failedCopyDoesNotStopTheBatch() {
        CopyFixture fixture;
        const QList<CopyJob> jobs{fixture.Job("a_001.wma", 1000), fixture.Job("b_002.wma", 2000),
                                  fixture.Job("c_003.wma", 500)};
        CopyProgressState state;
        state.CopyTotalBytes = 3500;
        FakeHost host;
        FakeClock clock = ClockAt(3600);
        host.onEvents = [&] { clock.Advance(200); };
        FaultyFileSystem fileSystem;
        // The second copy breaks off after 700 of its 2000 bytes. No partial target may remain,
        // and the third job must still be copied.
        fileSystem.failCopyTo = {QStringLiteral("b_002")};
        fileSystem.failAfterBytes = 700;

        const QList<IoStatus> statuses =
            RunCopyBatch(jobs, fixture.Options(fileSystem), state, fileSystem, host, clock);

        QCOMPARE(statuses.size(), 3);
        QVERIFY(statuses[0].ok());
        QVERIFY(!statuses[1].ok());
        QVERIFY(statuses[1].message().contains(jobs[1].target));
        QVERIFY(statuses[2].ok());
        QVERIFY(!QFile::exists(jobs[1].target));
        QCOMPARE(Read(jobs[2].target), Read(jobs[2].source));
        // The failed file still counts as done, so the figures go on to 100.
        QCOMPARE(host.captions.last(), CopyingCaption("100"));
        QCOMPARE(state.CopyDoneBytes, quint64(3500));
    }

    void keepFreeBytes_data() {
        QTest::addColumn<quint64>("free");
        QTest::addColumn<quint64>("keep");
        QTest::addColumn<bool>("copied");
        // 5000 - 1000 leaves exactly the 4000 bytes to keep, which is allowed; starting from 4999
        // it would leave 3999.
        QTest::newRow("leaves exactly the room") << quint64(5000) << quint64(4000) << true;
        QTest::newRow("one byte into the room") << quint64(4999) << quint64(4000) << false;
        // Here 999 - 1000 would wrap around to a huge unsigned number and seem to leave plenty of
        // room, so this case shows whether the comparison avoids that.
        QTest::newRow("file larger than the free space") << quint64(999) << quint64(1) << false;
        // With nothing to keep the free space does not matter, and the copy goes ahead even though
        // 0 bytes are reported.
        QTest::newRow("nothing to keep: no check") << quint64(0) << quint64(0) << true;
        // 4294968296 - 1000 is exactly 2 to the power of 32, a figure that would become 0 in 32
        // bits.
        QTest::newRow("beyond 4 GiB") << quint64(4294968296ULL) << quint64(4294967296ULL) << true;
    }
    void keepFreeBytes() {
        QFETCH(quint64, free);
        QFETCH(quint64, keep);
        QFETCH(bool, copied);
        CopyFixture fixture;
        const QList<CopyJob> jobs{fixture.Job("a_001.wma", 1000)};
        CopyProgressState state;
        state.CopyTotalBytes = 1000;
        FakeHost host;
        FaultyFileSystem fileSystem;
        fileSystem.freeBytes = free;

        const QList<IoStatus> statuses = RunCopyBatch(jobs, fixture.Options(fileSystem, keep),
                                                      state, fileSystem, host, ClockAt(3600));

        QCOMPARE(statuses.size(), 1);
        QCOMPARE(statuses[0].ok(), copied);
        // A job without room is refused before any copy is attempted, not broken off halfway.
        QCOMPARE(fileSystem.copies, copied ? 1 : 0);
        QCOMPARE(QFile::exists(jobs[0].target), copied);
        if (!copied) {
            QCOMPARE(statuses[0].code(), IoStatus::Code::NoSpace);
        }
        // A refused job counts as done like a failed one, so the progress can still reach its
        // total.
        QCOMPARE(state.CopyDoneBytes, quint64(1000));
    }

    // The copies run beside the caller: a job added is copied before Finish is called.
    void jobIsCopiedWhileTheCallerWorks() {
        CopyFixture fixture;
        const CopyJob job = fixture.Job("a_001.wma", 1000);
        FaultyFileSystem fileSystem;
        CopyBatch batch(fixture.Options(fileSystem), fileSystem);
        batch.Add(job);
        // Compares the contents rather than asking whether the file exists, since a target may be
        // there before it is complete. The wait is polled and ends as soon as they match.
        QTRY_VERIFY_WITH_TIMEOUT(Read(job.target) == Read(job.source), 30000);
        CopyProgressState state;
        state.CopyTotalBytes = 1000;
        FakeHost host;
        const QList<IoStatus> statuses = batch.Finish(state, host, ClockAt(3600));
        QCOMPARE(statuses.size(), 1);
        QVERIFY(statuses[0].ok());
        // The progress of the copy made meanwhile is shown once the caller asks.
        QCOMPARE(host.captions, QStringList{CopyingCaption("100")});
    }

    // Whenever it comes, a cancel leaves every job either copied whole or not at all.
    void cancelReportsEveryJobAndLeavesNoPartialCopy() {
        CopyFixture fixture;
        QList<CopyJob> jobs;
        for (int i = 0; i < 20; ++i) {
            // The names run from s_000.wma to s_019.wma and the sizes from 20000 to 20019 bytes.
            jobs.append(
                fixture.Job(QStringLiteral("s_%1.wma").arg(i, 3, 10, QLatin1Char('0')), 20000 + i));
        }
        FaultyFileSystem fileSystem;
        CopyBatch batch(fixture.Options(fileSystem), fileSystem);
        for (const CopyJob& job : jobs) {
            batch.Add(job);
        }
        // Called instead of Finish. How many copies are over by now depends on the threads, so the
        // test fixes no number; it checks that each status agrees with what is on disk.
        const QList<IoStatus> statuses = batch.Cancel();
        QCOMPARE(statuses.size(), jobs.size());
        for (qsizetype i = 0; i < jobs.size(); ++i) {
            QCOMPARE(QFile::exists(jobs[i].target), statuses[i].ok());
            if (statuses[i].ok()) {
                QCOMPARE(Read(jobs[i].target), Read(jobs[i].source));
            } else {
                QVERIFY(statuses[i].message().contains(jobs[i].target));
            }
        }
    }

    // A kill simulated on the copying thread stops the copies there and reaches the caller.
    void whatTheCopyingThreadThrowsReachesTheCaller() {
        CopyFixture fixture;
        const QList<CopyJob> jobs{fixture.Job("a_001.wma", 1000), fixture.Job("b_002.wma", 2000),
                                  fixture.Job("c_003.wma", 500)};
        FaultyFileSystem fileSystem;
        // Thrown on the copying thread just before the second copy. An exception must be carried
        // over to the thread that calls Finish, since one that leaves a thread's function ends the
        // program.
        fileSystem.beforeChange = [](const QString& kind, const QString& path) {
            if (kind == QStringLiteral("copy") && path.contains(QStringLiteral("b_002"))) {
                throw SimulatedCrash{};
            }
        };
        CopyProgressState state;
        state.CopyTotalBytes = 3500;
        FakeHost host;
        QVERIFY_THROWS_EXCEPTION(
            SimulatedCrash, RunCopyBatch(jobs, fixture.Options(fileSystem), state, fileSystem, host,
                                         ClockAt(3600)));
        QVERIFY(QFile::exists(jobs[0].target));
        QVERIFY(!QFile::exists(jobs[1].target));
        // Unlike a failed copy, which lets the batch go on, the exception keeps the third job from
        // being copied.
        QVERIFY(!QFile::exists(jobs[2].target));
    }

    // Free space is read once and counted down; it is read again after a failed copy, and
    // before a job the count would refuse.
    void freeSpaceIsReadOnceAndCountedDown_data() {
        QTest::addColumn<quint64>("free");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("reads");
        // Has to match the figure that the test passes to Options, as the last row is worked out
        // from it.
        constexpr quint64 keep = 1000000;
        QTest::newRow("plenty of room") << (quint64(1) << 32) << QString() << 1;
        // One read at the start and one after the failure, because a broken copy leaves the count
        // uncertain.
        QTest::newRow("a copy fails") << (quint64(1) << 32) << QStringLiteral("b_002") << 2;
        // Each file counts as a whole 32 KiB: the count runs out at the third, the card not.
        QTest::newRow("the count runs out") << keep + 40000 << QString() << 2;
    }
    void freeSpaceIsReadOnceAndCountedDown() {
        QFETCH(quint64, free);
        QFETCH(QString, failing);
        QFETCH(int, reads);
        CopyFixture fixture;
        const QList<CopyJob> jobs{fixture.Job("a_001.wma", 1000), fixture.Job("b_002.wma", 2000),
                                  fixture.Job("c_003.wma", 500)};
        FaultyFileSystem fileSystem;
        fileSystem.freeBytes = free;
        if (!failing.isEmpty()) {
            fileSystem.failCopyTo = {failing};
        }
        CopyProgressState state;
        state.CopyTotalBytes = 3500;
        FakeHost host;
        const QList<IoStatus> statuses = RunCopyBatch(jobs, fixture.Options(fileSystem, 1000000),
                                                      state, fileSystem, host, ClockAt(3600));
        QCOMPARE(fileSystem.freeSpaceReads, reads);
        for (qsizetype i = 0; i < jobs.size(); ++i) {
            // Only the job made to fail, at index 1, may fail; running out of the count alone
            // refuses nothing.
            QCOMPARE(statuses[i].ok(), failing.isEmpty() || i != 1);
        }
    }

    void batchReplacesExistingTarget() {
        CopyFixture fixture;
        const CopyJob job = fixture.Job("a_001.wma", 10);
        // The batch would make this folder itself, but the old file has to be there first.
        QDir().mkpath(QFileInfo(job.target).path());
        QFile old(job.target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old file is longer than the new one, 5000 bytes against 10, so any remainder left
        // behind it would show in the comparison.
        old.write(QByteArray(5000, 'z'));
        old.close();
        CopyProgressState state;
        state.CopyTotalBytes = 10;
        FakeHost host;
        FaultyFileSystem fileSystem;
        QVERIFY(RunCopyBatch({job}, fixture.Options(fileSystem), state, fileSystem, host,
                             ClockAt(3600))[0]
                    .ok());
        QCOMPARE(Read(job.target), Read(job.source));
    }
};

QTEST_GUILESS_MAIN(CopyProgressTest)
#include "copy_progress_test.moc"
