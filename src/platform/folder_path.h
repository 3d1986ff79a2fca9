#pragma once

#include <QString>

#include "platform/file_system.h"

namespace orvane {

// Creates `path` and the missing folders above it, but never `floor` nor anything above it:
// `floor` must exist. On a card the floor is the card folder, so that a card that is gone is
// never made again on the computer's own disk under its empty mount point; the program's own
// folders take "/". A folder that exists already is no failure; a file where a folder should
// be is.
IoStatus CreateFolderPath(FileSystem& fileSystem, const QString& path, const QString& floor);

}  // namespace orvane
