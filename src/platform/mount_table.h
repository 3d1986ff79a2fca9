#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "platform/volumes.h"

namespace orvane {

// The volumes described by `mountInfo` (the bytes of /proc/self/mountinfo), in order of their
// root path; a mount hidden by a later mount on the same folder is left out. A volume is
// removable when its block device, or the disk it is a partition of, is marked removable in
// the sysfs tree at `sysfsRoot` ("/sys" on a real system) or hangs off a USB or MMC bus.
// Malformed lines are skipped.
QList<Volume> VolumesFromMountInfo(const QByteArray& mountInfo, const QString& sysfsRoot);

// The source of the file system that `mountInfo` mounts at `mountPoint` exactly (its device,
// e.g. "/dev/sdb1"); of the last one when several are mounted there. Nothing when none is.
std::optional<QString> MountSourceAt(const QByteArray& mountInfo, const QString& mountPoint);
// The name of the entry of `byUuidFolder` ("/dev/disk/by-uuid" on a real system) that leads to
// the same file as `device`: the UUID of the file system on it. Nothing when none does.
std::optional<QString> UuidOfDevice(const QString& device, const QString& byUuidFolder);

}  // namespace orvane
