/*
 * Chooses the hint for an empty list; a missing connection outranks a zero song count.
 */
#include "shell/list_hint.h"

#include "platform/texts.h"

namespace orvane {

QString EmptyListHint(bool connected, qint32 songs) {
    if (!connected) {
        return texts::kHintConnect;
    }
    if (songs == 0) {
        return texts::kHintAddSongs;
    }
    return QString();
}

}  // namespace orvane
