#pragma once

#include <QString>

#include "platform/file_system.h"

namespace orvane {

// Opens `path` (a link is followed) for reading without waiting on it: a FIFO or a device in
// a file's place would hold an open, or a read, for good. Returns a descriptor of a regular
// file, which the caller closes; or -1 with `failure` saying why, `what` first ("Could not
// read X"): NotFound, AccessDenied, or Other for anything that is not a regular file. Its
// size goes to `size` when one is given.
int OpenRegularFile(const QString& path, const QString& what, IoStatus& failure,
                    qint64* size = nullptr);

// Whether `path` is a regular file that can be opened for reading, found as OpenRegularFile
// finds it.
IoStatus RegularFileStatus(const QString& path, const QString& what);

}  // namespace orvane
