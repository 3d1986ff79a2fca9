/*
 * Runs batches of real conversions and checks that each job comes back exactly once with a fitting
 * status, and that stopping a batch leaves no partial files. initTestCase() writes a short and a
 * long WAV file that the tests share as sources. A batch begins its work once constructed;
 * Collect() then polls WaitNext() until Pending() reaches zero. The tests for stopping use the
 * long source and first wait for a temporary file, which proves that a job is under way.
 */
#include "convert/conversion_batch.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "audio_files.h"

using namespace orvane;
using namespace orvane::test;

class ConversionBatchTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString shortSource_;
    QString longSource_;

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Every job handed back, by job index, waiting as long as `rounds` polls allow; each job
    // counted as often as it came back.
    static QMap<qsizetype, ConvertStatus> Collect(ConversionBatch& batch,
                                                  QMap<qsizetype, int>& times, int rounds = 600) {
        QMap<qsizetype, ConvertStatus> finished;
        // The limit on rounds ends the loop even if a job never comes back; the caller's size
        // check then fails instead of the test hanging.
        for (int round = 0; round < rounds && batch.Pending() > 0; ++round) {
            if (std::optional<FinishedConversion> next = batch.WaitNext(100)) {
                // A second result for the same job would replace the first one here, so only the
                // count in times reveals it.
                finished.insert(next->job, next->status);
                ++times[next->job];
            }
        }
        return finished;
    }

private Q_SLOTS:
    void initTestCase() {
        AudioFileSpec spec;
        spec.encoder = "pcm_s16le";
        spec.muxer = "wav";
        spec.channels = 1;
        spec.seconds = 1;
        shortSource_ = Path(QStringLiteral("short.wav"));
        WriteAudioFile(shortSource_, spec);
        // Long enough that no conversion of it ends while a test waits for it to begin.
        spec.sampleRate = 8000;
        // The low sample rate keeps ten minutes of mono 16-bit audio at 600 * 8000 * 2 bytes, or
        // 9.6 MB.
        spec.seconds = 600;
        longSource_ = Path(QStringLiteral("long.wav"));
        WriteAudioFile(longSource_, spec);
    }

    void everyJobIsHandedBackOnceWithItsOutcome() {
        const QString broken = Path(QStringLiteral("broken.mp3"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no audio here");
        file.close();
        // This target exists before the batch starts, so its job has to fail rather than overwrite
        // it.
        const QString taken = Path(QStringLiteral("taken.wma"));
        QFile existing(taken);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        const QList<ConversionJob> jobs = {
            {shortSource_, Path(QStringLiteral("a.wma")), {}},
            {broken, Path(QStringLiteral("b.wma")), {}},
            {shortSource_, Path(QStringLiteral("c.wma")), {64}},
            {shortSource_, taken, {}},
            {shortSource_, Path(QStringLiteral("e.wma")), {}},
        };

        ConversionBatch batch(jobs, LocalFileSystem(), 2);
        QMap<qsizetype, int> times;
        const QMap<qsizetype, ConvertStatus> finished = Collect(batch, times);

        QCOMPARE(finished.size(), jobs.size());
        QCOMPARE(times.values(), QList<int>(jobs.size(), 1));
        QCOMPARE(batch.Pending(), 0);
        // With nothing pending, WaitNext() gives an empty result.
        QVERIFY(!batch.WaitNext(0));
        const QList<ConvertStatus::Code> expected = {
            ConvertStatus::Code::Ok, ConvertStatus::Code::Undecodable, ConvertStatus::Code::Ok,
            ConvertStatus::Code::Failed, ConvertStatus::Code::Ok};
        for (qsizetype i = 0; i < jobs.size(); ++i) {
            QCOMPARE(finished[i].code(), expected[i]);
            // Only the undecodable job has no target. The file of job 3 exists because the test
            // made it, and its size of 0, checked below, shows that it was not written to.
            QCOMPARE(QFile::exists(jobs[i].target), i != 1);
        }
        QCOMPARE(QFileInfo(taken).size(), 0);
    }

    void cancelStopsRunningAndQueuedJobs() {
        QList<ConversionJob> jobs;
        for (int i = 0; i < 4; ++i) {
            jobs.append({longSource_, Path(QStringLiteral("cancel%1.wma").arg(i)), {}});
        }
        // With 1 here, the first job runs while the other three wait, so the cancel meets both
        // kinds.
        ConversionBatch batch(jobs, LocalFileSystem(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ConversionTemporaryPath(jobs[0].target)), 30000);

        // Cancelled jobs are still handed back, each with its own status, so the batch is drained
        // as usual.
        batch.Cancel();
        QMap<qsizetype, int> times;
        const QMap<qsizetype, ConvertStatus> finished = Collect(batch, times);

        QCOMPARE(finished.size(), jobs.size());
        QCOMPARE(times.values(), QList<int>(jobs.size(), 1));
        for (qsizetype i = 0; i < jobs.size(); ++i) {
            QCOMPARE(finished[i].code(), ConvertStatus::Code::Cancelled);
            QVERIFY(!QFile::exists(jobs[i].target));
            QVERIFY(!QFile::exists(ConversionTemporaryPath(jobs[i].target)));
        }
    }

    void endingTheBatchEarlyLeavesNoPartialFile() {
        const QList<ConversionJob> jobs = {
            {longSource_, Path(QStringLiteral("early0.wma")), {}},
            {longSource_, Path(QStringLiteral("early1.wma")), {}},
        };
        {
            // The block destroys the batch while both jobs are running. The files are checked
            // right afterwards, so the destructor may return only when the jobs have stopped and
            // their temporary files are gone.
            ConversionBatch batch(jobs, LocalFileSystem(), 2);
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ConversionTemporaryPath(jobs[0].target)) &&
                                         QFile::exists(ConversionTemporaryPath(jobs[1].target)),
                                     30000);
        }
        for (const ConversionJob& job : jobs) {
            QVERIFY(!QFile::exists(job.target));
            QVERIFY(!QFile::exists(ConversionTemporaryPath(job.target)));
        }
    }
};

QTEST_GUILESS_MAIN(ConversionBatchTest)
#include "conversion_batch_test.moc"
