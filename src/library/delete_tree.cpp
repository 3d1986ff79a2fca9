/*
 * Lists a folder tree without recursion and deletes such a list, files first and folders after.
 * Deleting neither sorts nor looks inside folders, so it depends on getting the folders innermost
 * first, as ListTree returns them. A failure is noted in the report and the run goes on with the
 * next entry.
 */
#include "library/delete_tree.h"

#include <algorithm>

#include "library/library_texts.h"
#include "platform/file_system.h"
#include "platform/host.h"

namespace orvane {

namespace {

// Records a failure; true when there was one.
bool NoteFailure(DeleteTreeReport& report, int& counter, const IoStatus& status) {
    // Already gone and not empty are neither success nor failure: such an entry changes no counter
    // and leaves no message.
    if (status.ok() || status.code() == IoStatus::Code::NotFound ||
        status.code() == IoStatus::Code::NotEmpty) {
        return false;
    }
    if (report.firstFailure.isEmpty()) {
        report.firstFailure = status.message();
    }
    ++counter;
    return true;
}

}  // namespace

FileTree ListTree(FileSystem& fileSystem, const QString& root) {
    FileTree tree;
    QStringList found{root};
    // The list grows while it is walked.
    for (qsizetype i = 0; i < found.size(); ++i) {
        const auto entries = fileSystem.ListFolder(found.at(i));
        // An unreadable folder adds no entries but stays in the list, so its removal is still
        // tried.
        if (!entries) {
            continue;
        }
        for (const FolderEntry& entry : *entries) {
            const QString path = found.at(i) + u'/' + entry.name;
            if (entry.kind == FolderEntry::Kind::Folder) {
                found.append(path);
            } else {
                tree.files.append(path);
            }
        }
    }
    // The root is dropped while it is still first; the sort would move it to the end. With root
    // "/m", the folders "/m/a", "/m/b", "/m/a/c" come out as "/m/a/c", "/m/a", "/m/b".
    found.removeFirst();
    // A folder's sub-folders have longer paths, so longest first puts it after them.
    std::stable_sort(found.begin(), found.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    tree.folders = found;
    return tree;
}

DeleteTreeReport DeleteFilesAndFolders(FileSystem& fileSystem, Host& host, const QStringList& files,
                                       const QStringList& folders) {
    EndProgressOnExit endProgress(host);
    DeleteTreeReport report;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const IoStatus removed = fileSystem.RemoveFile(files.at(i));
        if (removed.ok()) {
            ++report.filesDeleted;
        } else if (NoteFailure(report, report.filesNotDeleted, removed)) {
            report.filesLeft.append(files.at(i));
        }
        host.ShowProgress({texts::kProgressRemovingFiles, static_cast<quint64>(i + 1),
                           static_cast<quint64>(files.size())});
        host.ProcessEvents();
    }
    for (qsizetype j = 0; j < folders.size(); ++j) {
        // The result is not needed here: the report counts the folders that failed but does not
        // list them.
        NoteFailure(report, report.foldersNotRemoved, fileSystem.RemoveFolder(folders.at(j)));
        host.ShowProgress({texts::kProgressRemovingFolders, static_cast<quint64>(j),
                           static_cast<quint64>(folders.size())});
        host.ProcessEvents();
    }
    return report;
}

}  // namespace orvane
