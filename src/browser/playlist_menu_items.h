#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "browser/context_menus.h"

namespace orvane {

// The playlist items below a row's menu: "Add to playlist" for every row that stands for
// songs; for an entry of a playlist's song list, "Remove from playlist" and the moves; for a
// playlist, "New playlist..." and "Export playlist...". First a separator.
QList<ContextMenuItem> PlaylistMenuItems(ContextMenuKind menu, bool playlistEntry);
// The menu of the level `currentPath` lists, for a right click on its ".." row or below its
// rows: "New playlist..." in the Playlists level; empty elsewhere.
QList<ContextMenuItem> LevelMenuItems(const QString& currentPath);

// The command of the i-th playlist (from 0) in the "Add to playlist" submenu.
qint32 AddToPlaylistChoice(qsizetype index);
// Which playlist of the submenu a command chose (from 0); nothing for other commands.
std::optional<qsizetype> ChosenPlaylist(qint32 commandId);

}  // namespace orvane
