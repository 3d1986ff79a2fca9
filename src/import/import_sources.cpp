#include "import/import_sources.h"

#include "convert/convertible_audio.h"
#include "platform/file_system.h"

namespace orvane {

qint32 FindFilesRecursive(FileSystem& fileSystem, const QString& root, ImportList& results,
                          QStringList* unreadable) {
    results.clear();
    // Read while it grows: each folder found joins the end of the queue.
    QStringList queue{QStringLiteral("/")};
    for (qsizetype i = 0; i < queue.size(); ++i) {
        const QString sub = queue[i];
        const auto entries = fileSystem.ListFolder(root + sub);
        if (!entries) {
            if (unreadable) {
                unreadable->append(root + sub);
            }
            continue;
        }
        for (const FolderEntry& entry : *entries) {
            if (entry.kind == FolderEntry::Kind::Folder) {
                queue.append(sub + entry.name + u'/');
            } else if (entry.kind == FolderEntry::Kind::File) {
                results.append({sub + entry.name, entry.size, entry.nameUndecodable});
            }
        }
    }
    return static_cast<qint32>(results.size());
}

bool PassesExtensionTest(const QString& path) {
    const QString extension = path.mid(path.lastIndexOf(u'.') + 1);
    return extension.contains(QStringLiteral("wma"), Qt::CaseInsensitive);
}

bool IsImportable(const QString& path, bool convertible) {
    return PassesExtensionTest(path) || (convertible && HasConvertibleAudioExtension(path));
}

ImportList ImportListFromDrop(FileSystem& fileSystem, const QStringList& names, bool convertible,
                              QStringList* unreadable) {
    ImportList list;
    for (const QString& name : names) {
        const auto info = fileSystem.Stat(name);
        if (!info) {
            if (unreadable) {
                unreadable->append(name);
            }
            continue;
        }
        if (info->isFolder) {
            // A root given with its trailing "/" must not double it.
            const QString root = name.endsWith(u'/') ? name.chopped(1) : name;
            ImportList found;
            FindFilesRecursive(fileSystem, root, found, unreadable);
            for (const ImportEntry& file : found) {
                if (IsImportable(file.path, convertible)) {
                    list.append({root + file.path, file.size, file.nameUndecodable});
                }
            }
        } else if (IsImportable(name, convertible)) {
            list.append({name, info->size});
        }
    }
    return list;
}

ImportList ImportListFromChosenFiles(FileSystem& fileSystem, const QStringList& files) {
    ImportList list;
    for (const QString& file : files) {
        if (const auto info = fileSystem.Stat(file); info && !info->isFolder) {
            list.append({file, info->size});
        }
    }
    return list;
}

}  // namespace orvane
