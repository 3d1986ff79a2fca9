#pragma once

#include <QList>
#include <QString>
#include <functional>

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

// One progress call after a chunk: at most every 0.1 s (by the clock) shows the bytes copied
// of CopyTotalBytes ("Files copying") unless CopyCaptionOff; lets events run every call.
// `transferred` counts the bytes of the file being copied. With CopyTotalBytes at 0 there is
// no figure to show, and only the events run.
void CopyProgress(CopyProgressState& state, quint64 transferred, Host& host, const Clock& clock);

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
    // card); a failure is that job's failure.
    std::function<IoStatus(const QString& folder)> prepareFolder;
};

// Copies each job in order: prepares the target's folder, copies with CopyProgress after
// each chunk, then adds the job's size to CopyDoneBytes. Returns one status per job, in
// order; a failed job does not stop the batch.
// REQUIRES: state.CopyTotalBytes > 0; options.prepareFolder set. Sets CopyDoneBytes to 0 first.
QList<IoStatus> RunCopyBatch(const QList<CopyJob>& jobs, const CopyBatchOptions& options,
                             CopyProgressState& state, FileSystem& fileSystem, Host& host,
                             const Clock& clock);

}  // namespace orvane
