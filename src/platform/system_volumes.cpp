#include <QFile>

#include "platform/mount_table.h"
#include "platform/volumes.h"

namespace orvane {

namespace {

class SystemVolumeSource final : public VolumeSource {
public:
    QList<Volume> Volumes() override {
        QList<Volume> volumes;
        const QString extra = qEnvironmentVariable("ORVANE_EXTRA_VOLUMES");
        for (const QString& root : extra.split(u':', Qt::SkipEmptyParts)) {
            volumes.append(Volume{root, true});
        }
        QFile mountInfo(QStringLiteral("/proc/self/mountinfo"));
        if (mountInfo.open(QIODevice::ReadOnly)) {
            volumes.append(VolumesFromMountInfo(mountInfo.readAll(), QStringLiteral("/sys")));
        }
        return volumes;
    }
};

}  // namespace

VolumeSource& SystemVolumes() {
    static SystemVolumeSource instance;
    return instance;
}

}  // namespace orvane
