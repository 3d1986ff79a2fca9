#pragma once

#include <QStringList>

#include "import/import_list.h"
#include "import/import_run.h"

namespace orvane {

class FileSystem;

// A place below the given names that could not be read, so that files there may be missing
// from a list made of them.
struct UnreadPlace {
    QString path;
    bool link = false;  // a link that leads nowhere that can be read; else a folder or a name
};

// Why an import took nothing from the place, as the user reads it after its path and ": ".
QString UnreadPlaceReason(const UnreadPlace& place);

// Every file below `root`, breadth first: the files of a folder, in name order, before those
// of its sub-folders. Paths are relative to `root` and begin with "/". Links are followed:
// music folders often lead to another disk. Each folder is read once (known by its device and
// inode), so a link back up the tree never loops and a folder reached twice gives its files
// once. Returns how many files were found. A folder that cannot be read, or a link that
// cannot be followed, is passed over; it goes to `unread` when one is given.
qint32 FindFilesRecursive(FileSystem& fileSystem, const QString& root, ImportList& results,
                          QList<UnreadPlace>* unread = nullptr);

// Whether a dropped file is taken: the text after its last "." (the whole path when there is
// none) contains "wma", in any letter case.
bool PassesExtensionTest(const QString& path);

// Whether a dropped or found file is taken: it passes the extension test, or, with
// `convertible`, it ends in one of the audio extensions an import converts (.mp3 .m4a .aac
// .flac .ogg .oga .opus .wav).
bool IsImportable(const QString& path, bool convertible);

// The import list of a drop: the dropped names in order, a folder giving its files (those
// IsImportable takes) at its place. Names that cannot be read, and the places below them that
// cannot be (FindFilesRecursive), are left out; they go to `unread` when one is given.
ImportList ImportListFromDrop(FileSystem& fileSystem, const QStringList& names,
                              bool convertible = true, QList<UnreadPlace>* unread = nullptr);

// Puts the places a drop could not read at the head of the report's files not imported, each
// counted as skipped: the user hears of every one.
void NoteUnreadPlaces(ImportReport& report, const QList<UnreadPlace>& unread);

// The import list of the file dialog: each chosen file that can be read, with its size; the
// dialog's filter is the only extension check. Empty when none can be read.
ImportList ImportListFromChosenFiles(FileSystem& fileSystem, const QStringList& files);

}  // namespace orvane
