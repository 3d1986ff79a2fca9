/*
 * Creates a folder path from the top down by recursion: CreateFolderPath climbs through the
 * parents until it meets an existing folder or the floor, then makes each missing level on the way
 * back. The floor itself is only checked with Stat, and its absence is reported as NotFound before
 * anything is made.
 */
#include "platform/folder_path.h"

#include "platform/platform_texts.h"
#include "platform/text.h"

namespace orvane {

namespace {

QString WithoutTrailingSlash(QString path) {
    while (path.size() > 1 && path.endsWith(u'/')) {
        path.chop(1);
    }
    return path;
}

IoStatus CardFolderGone(const QString& target, const QString& floor) {
    return IoStatus::Failure(IoStatus::Code::NotFound,
                             texts::kCardFolderMissing.arg(target, floor));
}

bool IsFolder(FileSystem& fileSystem, const QString& path) {
    const auto info = fileSystem.Stat(path);
    return info && info->isFolder;
}

}  // namespace

IoStatus CreateFolderPath(FileSystem& fileSystem, const QString& path, const QString& floor) {
    const QString target = WithoutTrailingSlash(path);
    const QString bottom = WithoutTrailingSlash(floor);
    if (const auto info = fileSystem.Stat(target)) {
        if (info->isFolder) {
            return {};
        }
        return IoStatus::Failure(IoStatus::Code::AlreadyExists, texts::kFileInTheWay.arg(target));
    }
    // The added slash makes the test stop at a whole name: with floor "/media/card",
    // "/media/card2/x" is refused. A missing floor given as the target is refused here too.
    if (!target.startsWith(bottom == u"/" ? bottom : bottom + u'/')) {
        return CardFolderGone(target, bottom);
    }
    const QString parent = ParentFolder(target);
    if (parent.isEmpty() || parent == bottom) {
        if (!IsFolder(fileSystem, bottom)) {
            return CardFolderGone(target, bottom);
        }
    } else if (const IoStatus above = CreateFolderPath(fileSystem, parent, bottom); !above.ok()) {
        return above;
    }
    // By now the parent exists, so one level is enough.
    const IoStatus made = fileSystem.MakeFolder(target);
    if (made.code() == IoStatus::Code::AlreadyExists && IsFolder(fileSystem, target)) {
        return {};  // made by something else meanwhile
    }
    return made;
}

}  // namespace orvane
