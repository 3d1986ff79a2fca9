/*
 * Exports a C-linkage factory whose caller receives a newly allocated ejector.
 */
#include "desktop/udisks_ejector.h"

extern "C" __attribute__((visibility("default"))) orvane::VolumeEjector* orvane_volume_ejector() {
    return new orvane::UDisksEjector();
}
