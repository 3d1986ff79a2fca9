#include "platform/copy_progress.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/platform_texts.h"
#include "platform/text.h"

namespace orvane {

namespace {

constexpr double kCaptionInterval = 0.1;
constexpr auto kEventInterval = std::chrono::milliseconds(20);
// Free space is read again after this many bytes, in case something else fills the card.
constexpr quint64 kFreeReadInterval = quint64(256) << 20;
// What a file takes from the free space, at most: its size rounded up to this unit.
constexpr quint64 kAllocationUnit = 32768;

quint64 SpaceTaken(quint64 size) {
    return size / kAllocationUnit * kAllocationUnit + kAllocationUnit;
}

// A chunk copied: the jobs copied whole (its own too once this chunk ends it), the bytes of
// the jobs before it, and the bytes of its own job so far.
struct Chunk {
    quint64 jobsDone = 0;
    quint64 doneBefore = 0;
    quint64 transferred = 0;
};

}  // namespace

void CopyProgress(CopyProgressState& state, quint64 transferred, Host& host, const Clock& clock,
                  const CopyBatchFigures& batch) {
    const double now = clock.SecondsSinceMidnight();
    if (std::abs(now - state.LastCaptionTime) > kCaptionInterval) {
        state.LastCaptionTime = now;
        if (!state.CopyCaptionOff && state.CopyTotalBytes > 0) {
            Progress progress{texts::kProgressFilesCopying, state.CopyDoneBytes + transferred,
                              state.CopyTotalBytes, Progress::Unit::Bytes};
            progress.filesDone = batch.filesDone;
            progress.filesTotal = batch.filesTotal;
            progress.bytesDone = state.CopyDoneBytes + transferred;
            progress.bytesTotal = batch.bytesTotal;
            progress.cancellable = batch.cancellable;
            host.ShowProgress(progress);
        }
    }
    host.ProcessEvents();
}

// What both threads share, under `mutex`.
struct CopyBatch::Shared {
    std::mutex mutex;
    std::condition_variable jobAdded;  // or no more jobs to come, or stopped
    // The thread ended. Chunks copied wake no one: the caller looks at them every
    // kEventInterval, and a wake-up per file cost both threads a system call.
    std::condition_variable threadEnded;
    std::deque<CopyJob> waiting;
    std::vector<Chunk> chunks;  // copied since the caller last looked
    QList<IoStatus> statuses;   // of the jobs taken, in order
    quint64 addedJobs = 0;
    quint64 addedBytes = 0;
    bool noMoreJobs = false;
    bool stopped = false;
    bool ended = false;
    std::exception_ptr thrown;
    std::thread thread;
};

CopyBatch::CopyBatch(CopyBatchOptions options, FileSystem& fileSystem)
    : options_(std::move(options)), fileSystem_(fileSystem), shared_(std::make_unique<Shared>()) {
    shared_->thread = std::thread([this] { CopyAll(); });
}

CopyBatch::~CopyBatch() {
    Stop();
}

void CopyBatch::Add(CopyJob job) {
    {
        const std::lock_guard lock(shared_->mutex);
        ++shared_->addedJobs;
        shared_->addedBytes += job.size;
        shared_->waiting.push_back(std::move(job));
    }
    shared_->jobAdded.notify_one();
}

void CopyBatch::RequestStop() {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->stopped = true;
    }
    shared_->jobAdded.notify_one();
}

void CopyBatch::Stop() {
    RequestStop();
    if (shared_->thread.joinable()) {
        shared_->thread.join();
    }
}

QList<IoStatus> CopyBatch::Cancel() {
    Stop();
    return Statuses();
}

void CopyBatch::CopyAll() {
    quint64 doneJobs = 0;
    quint64 doneBytes = 0;
    try {
        for (;;) {
            CopyJob job;
            {
                std::unique_lock lock(shared_->mutex);
                shared_->jobAdded.wait(lock, [&] {
                    return shared_->stopped || shared_->noMoreJobs || !shared_->waiting.empty();
                });
                if (shared_->stopped || shared_->waiting.empty()) {
                    break;
                }
                job = std::move(shared_->waiting.front());
                shared_->waiting.pop_front();
            }
            const IoStatus status = CopyOne(job, doneJobs, doneBytes);
            ++doneJobs;
            doneBytes += job.size;
            const std::lock_guard lock(shared_->mutex);
            shared_->statuses.append(status);
        }
    } catch (...) {
        // Thrown on the caller's thread in Finish, as if the copies had run there.
        const std::lock_guard lock(shared_->mutex);
        shared_->thrown = std::current_exception();
    }
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->ended = true;
    }
    shared_->threadEnded.notify_one();
}

IoStatus CopyBatch::CopyOne(const CopyJob& job, quint64 jobsBefore, quint64 doneBefore) {
    const IoStatus folder = options_.prepareFolder(ParentFolder(job.target));
    if (!folder.ok()) {
        return folder;
    }
    if (!LeavesRoom(job)) {
        return IoStatus::Failure(
            IoStatus::Code::NoSpace,
            texts::kNotEnoughRoom.arg(job.source, job.target).arg(options_.keepFreeBytes));
    }
    const IoStatus copied = fileSystem_.CopyFile(
        job.source, job.target,
        [&](quint64 transferred) {
            const std::lock_guard lock(shared_->mutex);
            shared_->chunks.push_back(
                Chunk{jobsBefore + (transferred >= job.size ? 1 : 0), doneBefore, transferred});
        },
        CopyMode::Replace, options_.flush);
    if (!free_) {
        return copied;
    }
    if (copied.ok()) {
        *free_ -= std::min(*free_, SpaceTaken(job.size));
        copiedSinceFreeRead_ += job.size;
    } else {
        free_.reset();  // whatever the failure, the card may hold less than counted
    }
    return copied;
}

bool CopyBatch::LeavesRoom(const CopyJob& job) {
    if (options_.keepFreeBytes == 0) {
        return true;
    }
    const auto fits = [&] {
        return *free_ >= job.size && *free_ - job.size >= options_.keepFreeBytes;
    };
    if (free_ && copiedSinceFreeRead_ < kFreeReadInterval && fits()) {
        return true;
    }
    // The count errs on the safe side: before refusing, look at what the card really has.
    free_ = fileSystem_.FreeBytes(ParentFolder(job.target));
    copiedSinceFreeRead_ = 0;
    return fits();
}

QList<IoStatus> CopyBatch::Finish(CopyProgressState& state, Host& host, const Clock& clock,
                                  Cancelling cancelling) {
    CopyBatchFigures figures;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->noMoreJobs = true;
        figures.filesTotal = shared_->addedJobs;
        figures.bytesTotal = shared_->addedBytes;
    }
    figures.cancellable = cancelling == Cancelling::OnRequest;
    shared_->jobAdded.notify_one();
    state.CopyDoneBytes = 0;
    std::vector<Chunk> chunks;
    bool stopping = false;
    for (bool ended = false; !ended;) {
        // Asked before each wait: a cancel pressed meanwhile stops the next copy from starting.
        if (figures.cancellable && !stopping && host.CancelRequested()) {
            stopping = true;
            RequestStop();
        }
        {
            std::unique_lock lock(shared_->mutex);
            shared_->threadEnded.wait_for(lock, kEventInterval, [&] { return shared_->ended; });
            chunks.swap(shared_->chunks);
            ended = shared_->ended;
        }
        for (const Chunk& chunk : chunks) {
            state.CopyDoneBytes = chunk.doneBefore;
            figures.filesDone = chunk.jobsDone;
            CopyProgress(state, chunk.transferred, host, clock, figures);
        }
        if (chunks.empty() && !ended) {
            host.ProcessEvents();  // a long chunk (a slow card) must not freeze the window
        }
        chunks.clear();
    }
    shared_->thread.join();
    state.CopyDoneBytes = shared_->addedBytes;
    return Statuses();
}

QList<IoStatus> CopyBatch::Statuses() {
    if (shared_->thrown) {
        std::rethrow_exception(std::exchange(shared_->thrown, nullptr));
    }
    QList<IoStatus> statuses = std::move(shared_->statuses);
    for (const CopyJob& job : shared_->waiting) {
        statuses.append(IoStatus::Failure(IoStatus::Code::Cancelled,
                                          texts::kCopiesStopped.arg(job.source, job.target)));
    }
    return statuses;
}

}  // namespace orvane
