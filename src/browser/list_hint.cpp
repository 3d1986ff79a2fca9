/*
 * Picks the hint for an empty list: the connection is tested first, so the song count matters only
 * once connected, and a library with songs gets an empty string.
 */
#include "browser/list_hint.h"

namespace orvane {

QString EmptyListHint(bool connected, qint32 songs) {
    if (!connected) {
        return QStringLiteral("Insert the phone's card and choose File > Connect (Ctrl+S)");
    }
    if (songs == 0) {
        return QStringLiteral(
            "To add songs, drop files or folders here, or choose Database > Import WMA "
            "files... (Ctrl+O)");
    }
    return QString();
}

}  // namespace orvane
