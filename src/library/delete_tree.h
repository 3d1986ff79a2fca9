#pragma once

#include <QString>

namespace orvane {

class FileSystem;
class Host;

// What DeleteTree left behind. A file or folder already gone is no failure.
struct DeleteTreeReport {
    int filesNotDeleted = 0;
    int foldersNotRemoved = 0;
    QString firstFailure;  // the first failure's message, file or folder
};

// Deletes every file and folder below `root` (no trailing "/"), then `root` itself when it
// ends up empty. Each folder's entries are taken sorted by name; a folder is removed only
// after its sub-folders. Links are never followed: a link is deleted like a file. Whatever
// cannot be deleted stays, and so do the folders that hold it. Captions
// "Docomo Orvane [Removing files - N%]" and "[Removing folders - N%]", window messages
// after each entry, the plain caption at the end.
DeleteTreeReport DeleteTree(FileSystem& fileSystem, Host& host, const QString& root);

}  // namespace orvane
