#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QThreadPool>
#include <QWaitCondition>
#include <atomic>
#include <optional>

#include "convert/wma_conversion.h"

namespace orvane {

struct ConversionJob {
    QString source;
    QString target;
    ConversionOptions options;
};

struct FinishedConversion {
    qsizetype job = -1;  // its index in the batch's list
    ConvertStatus status;
    ConvertedAudio audio;  // when it succeeded
};

// Runs ConvertToWma for a list of jobs on a pool of threads, one per core, and hands each
// finished job back to the thread that owns the batch, in the order they finish. Every job is
// handed back exactly once, converted, failed or cancelled. Made and used on one thread.
class ConversionBatch {
public:
    // Starts the jobs at once, writing through `files`, which must outlive the batch and take
    // calls from its threads. `threads` 0 means one per core.
    ConversionBatch(QList<ConversionJob> jobs, FileSystem& files, int threads = 0);
    // Cancels the jobs not finished and waits for them: no partial file stays behind.
    ~ConversionBatch();
    ConversionBatch(const ConversionBatch&) = delete;
    ConversionBatch& operator=(const ConversionBatch&) = delete;

    // The next finished job, waiting up to `timeoutMs` for one (0: only looks). Nothing when
    // none finished in that time or every job was handed back already.
    std::optional<FinishedConversion> WaitNext(int timeoutMs);
    // Running conversions stop at their next packet and remove their files; jobs not yet
    // started do not start. All are handed back as cancelled.
    void Cancel();

    const QList<ConversionJob>& Jobs() const { return jobs_; }
    // Jobs not handed back yet.
    qsizetype Pending() const { return jobs_.size() - handedBack_; }

private:
    const QList<ConversionJob> jobs_;
    FileSystem& files_;
    std::atomic<bool> cancel_{false};
    QMutex mutex_;
    QWaitCondition finished_;
    QList<FinishedConversion> done_;  // guarded by mutex_
    qsizetype handedBack_ = 0;
    QThreadPool pool_;  // last: its threads stop before the members they use go
};

}  // namespace orvane
