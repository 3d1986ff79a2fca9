#include "platform/volumes.h"

namespace orvane {

namespace {

class EnvironmentVolumes final : public VolumeSource {
public:
    QList<Volume> Volumes() override {
        QList<Volume> volumes;
        const QString extra = qEnvironmentVariable("ORVANE_EXTRA_VOLUMES");
        for (const QString& root : extra.split(u':', Qt::SkipEmptyParts)) {
            volumes.append(Volume{root, true});
        }
        return volumes;
    }
};

}  // namespace

VolumeSource& SystemVolumes() {
    static EnvironmentVolumes instance;
    return instance;
}

}  // namespace orvane
