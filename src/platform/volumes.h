#pragma once

#include <QList>
#include <QString>

namespace orvane {

// A mounted file system: its root folder and whether it sits on removable media.
struct Volume {
    QString root;
    bool removable = false;
};

// The mounted volumes in search order, behind an interface so that tests hand in their own.
class VolumeSource {
public:
    virtual ~VolumeSource() = default;
    virtual QList<Volume> Volumes() = 0;
};

// The system's volumes: the folders of $ORVANE_EXTRA_VOLUMES first (as removable roots),
// then the mounts of /proc/self/mountinfo in order of their root path.
VolumeSource& SystemVolumes();

}  // namespace orvane
