#include "platform/copy_progress.h"

#include <cmath>

#include "platform/text.h"
#include "platform/texts.h"

namespace orvane {

namespace {

constexpr double kCaptionInterval = 0.1;

bool LeavesRoomFor(FileSystem& fileSystem, const CopyJob& job, quint64 keepFreeBytes) {
    const quint64 free = fileSystem.FreeBytes(ParentFolder(job.target));
    return free >= job.size && free - job.size >= keepFreeBytes;
}

}  // namespace

void CopyProgress(CopyProgressState& state, quint64 transferred, Host& host, const Clock& clock) {
    const double now = clock.SecondsSinceMidnight();
    if (std::abs(now - state.LastCaptionTime) > kCaptionInterval) {
        state.LastCaptionTime = now;
        if (!state.CopyCaptionOff && state.CopyTotalBytes > 0) {
            host.ShowProgress({texts::kProgressFilesCopying, state.CopyDoneBytes + transferred,
                               state.CopyTotalBytes, Progress::Unit::Bytes});
        }
    }
    host.ProcessEvents();
}

QList<IoStatus> RunCopyBatch(const QList<CopyJob>& jobs, const CopyBatchOptions& options,
                             CopyProgressState& state, FileSystem& fileSystem, Host& host,
                             const Clock& clock) {
    QList<IoStatus> statuses;
    statuses.reserve(jobs.size());
    state.CopyDoneBytes = 0;
    for (const CopyJob& job : jobs) {
        const IoStatus folder = options.prepareFolder(ParentFolder(job.target));
        if (!folder.ok()) {
            statuses.append(folder);
        } else if (options.keepFreeBytes > 0 &&
                   !LeavesRoomFor(fileSystem, job, options.keepFreeBytes)) {
            statuses.append(IoStatus::Failure(
                IoStatus::Code::NoSpace,
                texts::kNotEnoughRoom.arg(job.source, job.target).arg(options.keepFreeBytes)));
        } else {
            statuses.append(fileSystem.CopyFile(job.source, job.target, [&](quint64 copied) {
                CopyProgress(state, copied, host, clock);
            }));
        }
        state.CopyDoneBytes += job.size;
    }
    return statuses;
}

}  // namespace orvane
