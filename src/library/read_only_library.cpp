/*
 * Opens a library for reading, in place when no changes are pending beside it, otherwise through a
 * temporary copy that is settled first.
 */
#include "library/read_only_library.h"

#include "library/card_layout.h"
#include "library/library_files.h"
#include "library/library_texts.h"
#include "library/session_error.h"

namespace orvane {

ReadOnlyLibrary::ReadOnlyLibrary(FileSystem& fileSystem, const QString& libraryPath) {
    if (!HasPendingChanges(fileSystem, libraryPath)) {
        db_.OpenFile(libraryPath, LibraryDb::Access::ReadOnly);
        return;
    }
    // Kept as a member so the copy outlives the constructor. It is declared before db_, so the
    // database is destroyed before the folder.
    recovered_ = std::make_unique<QTemporaryDir>();
    const QString copy = recovered_->filePath(kLibraryFileName);
    const IoStatus copied = CopyLibraryFiles(fileSystem, libraryPath, copy, {});
    if (!copied.ok()) {
        throw SessionError(texts::kCopyInFailed.arg(copied.message()));
    }
    SettleLibraryFiles(copy);
    db_.OpenFile(copy, LibraryDb::Access::ReadOnly);
}

}  // namespace orvane
