#pragma once

#include <QStringList>

#include "platform/volume_ejector.h"

namespace orvane::test {

// Ejects nothing: records the mount points asked for and answers as the test sets.
class FakeEjector : public VolumeEjector {
public:
    EjectResult Eject(const QString& mountPoint) override {
        asked.append(mountPoint);
        return answer;
    }

    EjectResult answer{EjectResult::Outcome::PoweredOff, {}};
    QStringList asked;
};

}  // namespace orvane::test
