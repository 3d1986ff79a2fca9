#include "library/delete_tree.h"

#include <QStringList>
#include <algorithm>

#include "library/progress_caption.h"
#include "platform/file_system.h"
#include "platform/host.h"

namespace orvane {

namespace {

void NoteFailure(DeleteTreeReport& report, int& counter, const IoStatus& status) {
    if (status.ok() || status.code() == IoStatus::Code::NotFound) {
        return;
    }
    if (report.firstFailure.isEmpty()) {
        report.firstFailure = status.message();
    }
    ++counter;
}

// Deletes the files breadth-first and returns every folder met, as paths relative to the
// root that begin and end with "/"; the first is "/", the root itself.
QStringList DeleteFiles(FileSystem& fileSystem, Host& host, const QString& root,
                        DeleteTreeReport& report) {
    QStringList folders{QStringLiteral("/")};
    // The list grows while it is walked.
    for (qsizetype i = 0; i < folders.size();) {
        const QString folder = folders.at(i++);
        const auto entries = fileSystem.ListFolder(root + folder);
        if (!entries) {
            continue;
        }
        for (const FolderEntry& entry : *entries) {
            if (entry.kind == FolderEntry::Kind::Folder) {
                folders.append(folder + entry.name + QLatin1Char('/'));
            } else {
                NoteFailure(report, report.filesNotDeleted,
                            fileSystem.RemoveFile(root + folder + entry.name));
            }
            host.SetCaption(ProgressCaption(QStringLiteral("Removing files"),
                                            TruncatedPercent(i, folders.size())));
            host.ProcessEvents();
        }
    }
    return folders;
}

}  // namespace

DeleteTreeReport DeleteTree(FileSystem& fileSystem, Host& host, const QString& root) {
    PlainCaptionOnExit plainCaption(host);
    DeleteTreeReport report;
    QStringList folders = DeleteFiles(fileSystem, host, root, report);
    // Longest first puts every folder after the folders inside it.
    std::stable_sort(folders.begin(), folders.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (qsizetype j = 0; j < folders.size(); ++j) {
        NoteFailure(report, report.foldersNotRemoved,
                    fileSystem.RemoveFolder(root + folders.at(j).chopped(1)));
        host.SetCaption(ProgressCaption(QStringLiteral("Removing folders"),
                                        TruncatedPercent(j, folders.size())));
        host.ProcessEvents();
    }
    return report;
}

}  // namespace orvane
