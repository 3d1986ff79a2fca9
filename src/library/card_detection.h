#pragma once

#include <QString>

#include "platform/file_system.h"
#include "platform/host.h"
#include "platform/volumes.h"

namespace orvane {

// The card folder below a volume root: root + "/PRIVATE/DOCOMO/MMFILE/".
QString CardFolderOf(const QString& volumeRoot);

// Bytes available to this user on the file system holding `path`, in full 64 bits; 0 when it
// cannot be told.
quint64 GetFreeSpace(FileSystem& fileSystem, const QString& path);

// Looks through the volumes in order; the first removable volume with free space above 0
// whose "PRIVATE/DOCOMO/MMFILE/WM_SYSTEM/" folder holds at least one ordinary file (not
// hidden, not a folder) wins: sets `cardFolder`, queues "Phone microSD card autodetected"
// and then "Press Connect button under File menu to start" (delay 30 each) and returns true.
// A miss changes nothing and returns false.
bool DetectPhoneCard(VolumeSource& volumes, FileSystem& fileSystem, Host& host,
                     QString& cardFolder);

}  // namespace orvane
