/*
 * Looks through the mounted volumes for a phone card and tells the user about a hit. Search and
 * announcement are separate steps, so a caller can repeat the search and decide for itself whether
 * the result is news; DetectPhoneCard joins the two for a single call.
 */
#include "library/card_detection.h"

#include <algorithm>

#include "library/card_layout.h"
#include "library/library_texts.h"

namespace orvane {

namespace {

constexpr int kCardFoundDelay = 30;

bool HoldsOrdinaryFile(FileSystem& fileSystem, const QString& folder) {
    const std::optional<QList<FolderEntry>> entries = fileSystem.ListFolder(folder);
    // A folder that cannot be listed counts as holding no file, so a volume without the card's
    // folders is passed over like an empty one.
    return entries && std::any_of(entries->begin(), entries->end(), [](const FolderEntry& entry) {
               return entry.kind == FolderEntry::Kind::File && !entry.hidden;
           });
}

}  // namespace

quint64 GetFreeSpace(FileSystem& fileSystem, const QString& path) {
    return fileSystem.FreeBytes(path);
}

std::optional<QString> FindPhoneCard(VolumeSource& volumes, FileSystem& fileSystem) {
    for (const Volume& volume : volumes.Volumes()) {
        // Zero stands for a full volume as well as an unknown size, so a completely full card is
        // skipped too.
        if (!volume.removable || GetFreeSpace(fileSystem, volume.root) == 0) {
            continue;
        }
        const QString folder = CardFolderOf(volume.root);
        if (HoldsOrdinaryFile(fileSystem, CardLibraryFolder(folder))) {
            return folder;
        }
    }
    return std::nullopt;
}

void AnnouncePhoneCard(Host& host) {
    host.AddNotifyMessage(texts::kCardAutodetected, kCardFoundDelay);
    host.AddNotifyMessage(texts::kPressConnect, kCardFoundDelay);
}

bool DetectPhoneCard(VolumeSource& volumes, FileSystem& fileSystem, Host& host,
                     QString& cardFolder) {
    const std::optional<QString> found = FindPhoneCard(volumes, fileSystem);
    if (!found) {
        return false;
    }
    cardFolder = *found;
    AnnouncePhoneCard(host);
    return true;
}

}  // namespace orvane
