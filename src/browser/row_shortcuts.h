#pragma once

#include "browser/context_menus.h"

namespace orvane {

// The commands that keys run on a row, taken from the row's menu.

// F2: the menu's first command, which edits the row's name or title in place.
ItemCommand RenameCommandOf(ContextMenuKind menu);
// Delete: the menu's delete command, its last.
ItemCommand DeleteCommandOf(ContextMenuKind menu);

}  // namespace orvane
