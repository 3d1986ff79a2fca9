#pragma once

#include <QList>

#include "platform/volumes.h"

namespace orvane::test {

// Hands the card search the volumes a test lists, in that order.
class FixedVolumes : public VolumeSource {
public:
    FixedVolumes() = default;
    explicit FixedVolumes(QList<Volume> volumes) : volumes(std::move(volumes)) {}
    QList<Volume> Volumes() override { return volumes; }

    QList<Volume> volumes;
};

}  // namespace orvane::test
