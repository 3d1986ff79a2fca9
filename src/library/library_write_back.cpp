#include "library/library_write_back.h"

#include "library/card_layout.h"

namespace orvane {

IoStatus ReplaceCardLibrary(FileSystem& fileSystem, const QString& workingCopy,
                            const QString& cardFolder, const FileSystem::ChunkCallback& onChunk) {
    const QString temporary = CardTemporaryLibraryPath(cardFolder);
    IoStatus status = fileSystem.RemoveFile(temporary);
    if (status.code() == IoStatus::Code::NotFound) {
        status = {};
    }
    if (status.ok()) {
        status = fileSystem.CopyFile(workingCopy, temporary, onChunk, CopyMode::CreateNew);
    }
    if (status.ok()) {
        status = fileSystem.Rename(temporary, CardLibraryPath(cardFolder));
        if (!status.ok()) {
            // The rename's failure is the one to report; a temporary file that stays is
            // removed by the next write-back before it copies.
            static_cast<void>(fileSystem.RemoveFile(temporary));
        }
    }
    return status;
}

IoStatus ConfirmCardLibrary(FileSystem& fileSystem, const QString& cardFolder) {
    return fileSystem.SyncFolder(CardLibraryFolder(cardFolder));
}

}  // namespace orvane
