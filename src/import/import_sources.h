#pragma once

#include <QStringList>

#include "import/import_list.h"

namespace orvane {

class FileSystem;

// Every file below `root`, breadth first: the files of a folder, in name order, before those
// of its sub-folders. Paths are relative to `root` and begin with "/". Links to folders are
// not followed. Returns how many files were found. A folder that cannot be read is passed
// over; its path goes to `unreadable` when one is given.
qint32 FindFilesRecursive(FileSystem& fileSystem, const QString& root, ImportList& results,
                          QStringList* unreadable = nullptr);

// Whether a dropped file is taken: the text after its last "." (the whole path when there is
// none) contains "wma", in any letter case.
bool PassesExtensionTest(const QString& path);

// Whether a dropped or found file is taken: it passes the extension test, or, with
// `convertible`, it ends in one of the audio extensions an import converts (.mp3 .m4a .aac
// .flac .ogg .oga .opus .wav).
bool IsImportable(const QString& path, bool convertible);

// The import list of a drop: the dropped names in order, a folder giving its files (those
// IsImportable takes) at its place. Names that cannot be read, and folders below them that
// cannot be, are left out; their paths go to `unreadable` when one is given.
ImportList ImportListFromDrop(FileSystem& fileSystem, const QStringList& names,
                              bool convertible = true, QStringList* unreadable = nullptr);

// The import list of the file dialog: each chosen file that can be read, with its size; the
// dialog's filter is the only extension check. Empty when none can be read.
ImportList ImportListFromChosenFiles(FileSystem& fileSystem, const QStringList& files);

}  // namespace orvane
