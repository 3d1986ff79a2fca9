#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/volumes.h"

namespace orvane {

// The volumes described by `mountInfo` (the bytes of /proc/self/mountinfo), in order of their
// root path; a mount hidden by a later mount on the same folder is left out. A volume is
// removable when its block device, or the disk it is a partition of, is marked removable in
// the sysfs tree at `sysfsRoot` ("/sys" on a real system) or hangs off a USB or MMC bus.
// Malformed lines are skipped.
QList<Volume> VolumesFromMountInfo(const QByteArray& mountInfo, const QString& sysfsRoot);

}  // namespace orvane
