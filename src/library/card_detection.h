#pragma once

#include <QString>
#include <optional>

#include "platform/file_system.h"
#include "platform/host.h"
#include "platform/volumes.h"

namespace orvane {

// Bytes available to this user on the file system holding `path`, in full 64 bits; 0 when it
// cannot be told.
quint64 GetFreeSpace(FileSystem& fileSystem, const QString& path);

// The card folder of the first removable volume, in the volumes' order, with free space above
// 0 whose library folder ("PRIVATE/DOCOMO/MMFILE/WM_SYSTEM/") holds at least one ordinary file (not
// hidden, not a folder); nothing when there is none. Tells nobody.
std::optional<QString> FindPhoneCard(VolumeSource& volumes, FileSystem& fileSystem);

// Queues "Phone microSD card autodetected" and then "Press Connect button under File menu to
// start", delay 30 each: what a search that finds a card says.
void AnnouncePhoneCard(Host& host);

// The start-up search: FindPhoneCard, and when it finds a card, sets `cardFolder`, announces it
// (AnnouncePhoneCard) and returns true. A miss changes nothing and returns false.
bool DetectPhoneCard(VolumeSource& volumes, FileSystem& fileSystem, Host& host,
                     QString& cardFolder);

}  // namespace orvane
