#pragma once

#include <QDBusConnection>

#include "platform/volume_ejector.h"

namespace orvane {

// Ejects through UDisks2, the disk service of Linux desktops, over D-Bus: Filesystem.Unmount
// on the block device mounted at the mount point, then Drive.PowerOff when the drive says it
// can. The system may ask the user for leave (polkit) meanwhile; the calls wait for it.
class UDisksEjector : public VolumeEjector {
public:
    // `bus`: the system bus on a real system; tests hand in a private one.
    explicit UDisksEjector(QDBusConnection bus = QDBusConnection::systemBus());

    EjectResult Eject(const QString& mountPoint) override;

private:
    QDBusConnection bus_;
};

}  // namespace orvane
