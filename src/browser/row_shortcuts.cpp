/*
 * Takes the rename and delete commands from the two ends of a row's menu, so the order of
 * ContextMenuFor's items decides the result, and that list must not be empty.
 */
#include "browser/row_shortcuts.h"

namespace orvane {

ItemCommand RenameCommandOf(ContextMenuKind menu) {
    return ContextMenuFor(menu).items.first().command;
}

ItemCommand DeleteCommandOf(ContextMenuKind menu) {
    return ContextMenuFor(menu).items.last().command;
}

}  // namespace orvane
