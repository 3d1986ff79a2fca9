#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/host.h"

namespace orvane {

// The program's one copy progress state (the library session owns it).
struct CopyProgressState {
    quint64 CopyDoneBytes = 0;
    quint64 CopyTotalBytes = 0;  // above 0 whenever a copy runs
    bool CopyCaptionOff = false;
    double LastCaptionTime = 0;  // seconds since midnight of the last caption update
};

// The batch a copy belongs to, for the status bar: its files copied whole and all of them, and
// the real bytes of all of them (CopyTotalBytes may be an estimate).
struct CopyBatchFigures {
    quint64 filesDone = 0;
    quint64 filesTotal = 0;
    quint64 bytesTotal = 0;
    bool cancellable = false;
};

// One progress call after a chunk: at most every 0.1 s (by the clock) shows the bytes copied
// of CopyTotalBytes ("Files copying") with the batch's figures, unless CopyCaptionOff; lets
// events run every call. `transferred` counts the bytes of the file being copied. With
// CopyTotalBytes at 0 there is no figure to show, and only the events run.
void CopyProgress(CopyProgressState& state, quint64 transferred, Host& host, const Clock& clock,
                  const CopyBatchFigures& batch = {});

struct CopyJob {
    QString source;
    QString target;
    quint64 size = 0;
};

struct CopyBatchOptions {
    // Room each copy must leave free on the target's file system (for writing the library
    // back later); a file that would eat into it fails without being copied.
    quint64 keepFreeBytes = 0;
    // Makes the target's folder ready before each copy (creates it, checks it is on the
    // card); a failure is that job's failure. Runs on the batch's own thread.
    std::function<IoStatus(const QString& folder)> prepareFolder;
    // Flushing each copy, or leaving the flush to the caller (who flushes the file system
    // before anything relies on the copies).
    CopyFlush flush = CopyFlush::Now;
};

// Copies files on a thread of its own while the thread that made it goes on with other work
// (an import writes its records meanwhile); Finish then shows the progress on the caller's
// thread. Jobs are copied in the order added: the target's folder prepared, the room checked
// against free space read once and counted down (read again after a failure, after every
// 256 MiB, and before a job is refused for want of room), then the file copied.
class CopyBatch {
public:
    // Starts the thread. REQUIRES: options.prepareFolder set; it and `fileSystem` may be
    // called from that thread while the caller works.
    CopyBatch(CopyBatchOptions options, FileSystem& fileSystem);
    // Stops after the copy under way and waits for it, when neither Finish nor Cancel did.
    ~CopyBatch();
    CopyBatch(const CopyBatch&) = delete;
    CopyBatch& operator=(const CopyBatch&) = delete;

    void Add(CopyJob job);
    // Copies nothing more after the copy under way, waits for it, and returns one status per
    // job added, in order; the jobs not copied fail with Code::Cancelled. What the copying
    // thread threw is thrown here. Call once, instead of Finish.
    QList<IoStatus> Cancel();
    enum class Cancelling { Never, OnRequest };
    // Waits for every job added, letting events run on this thread meanwhile: CopyProgress
    // once for each chunk copied, in order, as if the copies ran here (CopyDoneBytes set to
    // the bytes of the jobs before it), and ProcessEvents at least every 20 ms. Leaves
    // CopyDoneBytes at the bytes of every job. With OnRequest, once host.CancelRequested()
    // it copies nothing more after the copy under way, as Cancel. Returns one status per job,
    // in order. What the copying thread threw is thrown here. Call once.
    QList<IoStatus> Finish(CopyProgressState& state, Host& host, const Clock& clock,
                           Cancelling cancelling = Cancelling::Never);

private:
    struct Shared;
    void CopyAll();
    void RequestStop();
    void Stop();
    // Once the thread ended: the statuses, in order, or what the thread threw.
    QList<IoStatus> Statuses();
    IoStatus CopyOne(const CopyJob& job, quint64 jobsBefore, quint64 doneBefore);
    bool LeavesRoom(const CopyJob& job);

    CopyBatchOptions options_;
    FileSystem& fileSystem_;
    std::unique_ptr<Shared> shared_;
    // Known only to the copying thread.
    std::optional<quint64> free_;
    quint64 copiedSinceFreeRead_ = 0;
};

}  // namespace orvane
