/*
 * Builds the import list from what the user dropped or chose, walking folders breadth first and
 * filtering by extension. A drop goes through ImportListFromDrop, which hands each folder to
 * FindFilesRecursive and turns the relative paths it gets back into full ones. Places that could
 * not be read are gathered in a separate list, which NoteUnreadPlaces later turns into report
 * entries.
 */
#include "import/import_sources.h"

#include <QSet>
#include <utility>

#include "convert/convertible_audio.h"
#include "import/import_texts.h"
#include "platform/file_system.h"

namespace orvane {

QString UnreadPlaceReason(const UnreadPlace& place) {
    return place.link ? texts::kUnreadLink : texts::kUnreadPlace;
}

qint32 FindFilesRecursive(FileSystem& fileSystem, const QString& root, ImportList& results,
                          QList<UnreadPlace>* unread) {
    results.clear();
    const auto note = [&](const QString& path, bool link) {
        if (unread) {
            unread->append({path, link});
        }
    };
    // Folders already queued, by device and inode, since one folder can be reached under several
    // paths.
    QSet<std::pair<quint64, quint64>> read;
    // Tests and marks in one step, at queueing time, so two links to one folder in the same
    // listing queue it once.
    const auto firstTime = [&](const FileInfo& folder) {
        const std::pair<quint64, quint64> identity{folder.device, folder.inode};
        if (read.contains(identity)) {
            return false;
        }
        read.insert(identity);
        return true;
    };
    // The root counts as read from the start, so a link below that leads back to it is not queued.
    if (const auto info = fileSystem.Stat(root)) {
        firstTime(*info);
    }
    // Read while it grows: each folder found joins the end of the queue.
    QStringList queue{QStringLiteral("/")};
    const auto enter = [&](const QString& path, bool link) {
        const auto info = fileSystem.Stat(root + path);
        if (!info) {
            // Something that can be read but is no folder, such as a FIFO, is neither queued nor
            // noted.
            note(root + path, link);
        } else if (info->isFolder && firstTime(*info)) {
            queue.append(path + u'/');
        }
    };
    for (qsizetype i = 0; i < queue.size(); ++i) {
        // A copy, not a reference: enter appends to the queue, which may move its elements.
        const QString sub = queue[i];
        const auto entries = fileSystem.ListFolder(root + sub);
        if (!entries) {
            note(root + sub, false);
            continue;
        }
        // Links to folders, links that lead nowhere, and what is no file at all (a FIFO).
        QStringList others;
        for (const FolderEntry& entry : *entries) {
            const QString path = sub + entry.name;
            if (entry.kind == FolderEntry::Kind::File) {
                results.append({path, entry.size, entry.nameUndecodable, entry.modifiedNs});
            } else if (entry.kind == FolderEntry::Kind::Folder) {
                enter(path, false);
            } else {
                others.append(path);
            }
        }
        // After the folders: one reached both ways is read by its own name.
        for (const QString& path : others) {
            enter(path, true);
        }
    }
    return static_cast<qint32>(results.size());
}

bool PassesExtensionTest(const QString& path) {
    // Without a "." lastIndexOf gives -1, so mid starts at 0 and takes the whole path.
    const QString extension = path.mid(path.lastIndexOf(u'.') + 1);
    return extension.contains(QStringLiteral("wma"), Qt::CaseInsensitive);
}

bool IsImportable(const QString& path, bool convertible) {
    return PassesExtensionTest(path) || (convertible && HasConvertibleAudioExtension(path));
}

ImportList ImportListFromDrop(FileSystem& fileSystem, const QStringList& names, bool convertible,
                              QList<UnreadPlace>* unread) {
    ImportList list;
    for (const QString& name : names) {
        const auto info = fileSystem.Stat(name);
        if (!info) {
            if (unread) {
                unread->append({name, false});
            }
            continue;
        }
        if (info->isFolder) {
            // A root given with its trailing "/" must not double it.
            const QString root = name.endsWith(u'/') ? name.chopped(1) : name;
            // Filled afresh for each dropped folder, because FindFilesRecursive clears the list it
            // is given.
            ImportList found;
            FindFilesRecursive(fileSystem, root, found, unread);
            list.reserve(list.size() + found.size());
            for (const ImportEntry& file : found) {
                if (IsImportable(file.path, convertible)) {
                    // The found path begins with "/", so root "/music" and "/a.wma" join as
                    // "/music/a.wma".
                    list.append(
                        {root + file.path, file.size, file.nameUndecodable, file.modifiedNs});
                }
            }
        } else if (IsImportable(name, convertible)) {
            list.append({name, info->size, false, info->modifiedNs});
        }
    }
    return list;
}

void NoteUnreadPlaces(ImportReport& report, const QList<UnreadPlace>& unread) {
    QList<ImportNote> places;
    for (const UnreadPlace& place : unread) {
        places.append({place.path, UnreadPlaceReason(place)});
    }
    // Handed over in one call, so the places stay together in the order they were met.
    report.SkippedFirst(places);
}

ImportList ImportListFromChosenFiles(FileSystem& fileSystem, const QStringList& files) {
    ImportList list;
    for (const QString& file : files) {
        // Folders and files that cannot be read drop out here without a note.
        if (const auto info = fileSystem.Stat(file); info && !info->isFolder) {
            list.append({file, info->size, false, info->modifiedNs});
        }
    }
    return list;
}

}  // namespace orvane
