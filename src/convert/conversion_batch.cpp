/*
 * Runs conversions on pool threads and queues their results for the owning thread. Each task
 * converts without the lock and takes it just to append its result and wake the waiter. Cancelling
 * sets a flag the conversions share; it removes no task from the pool, so a waiting job still runs
 * its task and yields a result.
 */
#include "convert/conversion_batch.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QThread>

namespace orvane {

ConversionBatch::ConversionBatch(QList<ConversionJob> jobs, FileSystem& files, int threads)
    : jobs_(std::move(jobs)), files_(files) {
    pool_.setMaxThreadCount(threads > 0 ? threads : QThread::idealThreadCount());
    for (qsizetype i = 0; i < jobs_.size(); ++i) {
        pool_.start([this, i] {
            const ConversionJob& job = jobs_[i];
            ConvertedAudio audio;
            ConvertStatus status =
                ConvertToWma(files_, job.source, job.target, job.options, cancel_, &audio);
            const QMutexLocker lock(&mutex_);
            done_.append({i, std::move(status), audio});
            finished_.wakeAll();
        });
    }
}

ConversionBatch::~ConversionBatch() {
    Cancel();
    pool_.waitForDone();
}

std::optional<FinishedConversion> ConversionBatch::WaitNext(int timeoutMs) {
    const QMutexLocker lock(&mutex_);
    if (done_.isEmpty() && Pending() > 0) {
        finished_.wait(&mutex_, QDeadlineTimer(timeoutMs));
    }
    if (done_.isEmpty()) {
        return std::nullopt;
    }
    // Counted under the lock, and Pending() falls with it.
    ++handedBack_;
    return done_.takeFirst();
}

void ConversionBatch::Cancel() {
    cancel_ = true;
}

}  // namespace orvane
