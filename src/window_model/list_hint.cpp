/*
 * Picks the empty list's hint, testing the connection first so that the count matters only once
 * connected.
 */
#include "window_model/list_hint.h"

#include "window_model/window_model_texts.h"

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
