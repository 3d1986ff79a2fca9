#pragma once

#include <QString>
#include <optional>

#include "commands/remove_command.h"

namespace orvane {

class LibraryDb;
struct VirtualPath;

// The key of an item of `kind` as the user gives it: the number alone, or the key of its row
// as the library list makes it ("SID_20" for a song; "/Album/12" or "/Artist/3/12" for an
// album; "/Artist/3", "/Genre/5", "/Playlist/7"). Nothing when the text names no item of that
// kind or its number does not fit 32 bits.
std::optional<qint32> LibraryItemKeyNamed(LibraryItemKind kind, const QString& text);

// Whether the artist, album, genre or playlist that `level` opens is in the library; true for
// the levels that open none.
bool LevelExists(LibraryDb& db, const VirtualPath& level);

}  // namespace orvane
