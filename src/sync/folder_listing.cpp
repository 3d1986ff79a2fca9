/*
 * Lists a folder on its own thread, started by the constructor, and hands the result over through
 * a future. An Error thrown there is stored and rethrown by Files.
 */
#include "sync/folder_listing.h"

#include "import/import_sources.h"
#include "platform/error.h"
#include "sync/sync_texts.h"

namespace orvane {

// `fileSystem` is captured by reference and must outlive the listing.
FolderListing::FolderListing(FileSystem& fileSystem, const QString& folder, bool convertible)
    : folder_(folder), files_(std::async(std::launch::async, [&fileSystem, folder, convertible] {
          QList<UnreadPlace> unread;
          ImportList files = ImportListFromDrop(fileSystem, {folder}, convertible, &unread);
          if (!unread.isEmpty()) {
              const UnreadPlace& first = unread.first();
              throw Error((first.link ? texts::kSyncLinkUnfollowable : texts::kSyncFolderUnreadable)
                              .arg(first.path));
          }
          return files;
      })) {}

ImportList FolderListing::Files() {
    // get empties the future, hence the single call.
    return files_.get();
}

}  // namespace orvane
