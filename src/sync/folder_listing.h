#pragma once

#include <QString>
#include <future>

#include "import/import_list.h"
#include "import/import_run.h"
#include "sync/folder_sync.h"

namespace orvane {

class FileSystem;

// The files below a folder that a synchronization compares (IsImportable, with `convertible`),
// listed on a thread of their own from the moment it is made: the library and the card's
// source index are read meanwhile. `fileSystem` must take calls from that thread.
class FolderListing {
public:
    FolderListing(FileSystem& fileSystem, const QString& folder, bool convertible);

    const QString& Folder() const { return folder_; }
    // Waits for the files, once. Throws Error when the folder, a folder below it, a link in
    // it or one of its files cannot be read: its song would look gone from the folder.
    ImportList Files();

private:
    QString folder_;
    std::future<ImportList> files_;
};

// PlanFolderSync over a listing begun already and the places of the library's songs as
// ReadSongPlaces read them; options.convert is the listing's.
FolderSyncPlan PlanFolderSync(LibraryDb& db, FileSystem& fileSystem, Host& host,
                              FolderListing& listing, const SongPlaces& places,
                              const SourceIndex& sources, const DefaultNames& defaults,
                              RandomSource& random, const ImportOptions& options);

}  // namespace orvane
