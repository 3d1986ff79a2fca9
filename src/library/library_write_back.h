#pragma once

#include <QString>

#include "platform/file_system.h"

namespace orvane {

// Puts a working copy in place of the card's library so that the card holds a whole library at
// every moment, the old one or the new one: the copy goes to a temporary file beside the
// library (created exclusively and never through a link, flushed), which is renamed over it.
// On failure the card keeps its previous library and no temporary file is left. `onChunk`
// runs during the copy.
IoStatus ReplaceCardLibrary(FileSystem& fileSystem, const QString& workingCopy,
                            const QString& cardFolder, const FileSystem::ChunkCallback& onChunk);

// After ReplaceCardLibrary: flushes the library's folder, so that the card keeps the new
// library. A failure leaves the new library in place, unconfirmed.
IoStatus ConfirmCardLibrary(FileSystem& fileSystem, const QString& cardFolder);

}  // namespace orvane
