#pragma once

#include <QString>

namespace orvane {

// What came of asking the system to eject a volume.
struct [[nodiscard]] EjectResult {
    enum class Outcome {
        // Unmounted, and its drive powered off.
        PoweredOff,
        // Unmounted; the drive cannot be powered off, or refused to be (`message` says why).
        Unmounted,
        // Nothing was done: the volume is mounted as before; `message` says why.
        Refused,
    };
    Outcome outcome = Outcome::Refused;
    QString message;
};

// The system's service that unmounts volumes and powers their drives off, behind an interface
// so that tests replace it.
class VolumeEjector {
public:
    virtual ~VolumeEjector() = default;
    // Unmounts the file system mounted at `mountPoint`, then powers off the drive holding it
    // when that drive can be powered off. A refusal leaves the volume mounted, with a message
    // a person can act on.
    virtual EjectResult Eject(const QString& mountPoint) = 0;
};

// The entry point of the module that ejects through the desktop's disk service (orvane-cli
// loads it only to eject): a new ejector, the caller's to delete.
using VolumeEjectorEntry = VolumeEjector* (*)();
inline constexpr char kVolumeEjectorEntry[] = "orvane_volume_ejector";

}  // namespace orvane
