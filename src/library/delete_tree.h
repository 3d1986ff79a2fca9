#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

class FileSystem;
class Host;

// What ListTree found below a folder, as host paths.
struct FileTree {
    // Breadth-first: a folder's files (in name order) before those of its sub-folders.
    // Links count as files and are never followed, so a walk never leaves its root.
    QStringList files;
    // In the order they can be removed: every folder after the folders inside it, folders of
    // one depth in the order found. The root itself is not among them.
    QStringList folders;
};

// Every file and folder below `root` (no trailing "/"); nothing when it cannot be read.
FileTree ListTree(FileSystem& fileSystem, const QString& root);

// What DeleteFilesAndFolders left behind. A file or folder already gone is no failure, nor is
// a folder that still holds something: it is kept.
struct DeleteTreeReport {
    int filesDeleted = 0;  // not counting those already gone
    int filesNotDeleted = 0;
    int foldersNotRemoved = 0;
    QString firstFailure;   // the first failure's message, file or folder
    QStringList filesLeft;  // the files that could not be deleted
};

// Deletes `files`, then removes `folders` in the order given, each only if it ended up empty.
// Shows the progress "Removing files" (files done) and "Removing folders" (folders done
// before the one just removed: it starts at 0 and never reaches the total), lets window
// messages run after each, and ends the progress at the end.
[[nodiscard]] DeleteTreeReport DeleteFilesAndFolders(FileSystem& fileSystem, Host& host,
                                                     const QStringList& files,
                                                     const QStringList& folders);

}  // namespace orvane
