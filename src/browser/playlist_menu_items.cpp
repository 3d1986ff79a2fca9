/*
 * Builds the playlist part of the context menus and maps the playlists of a submenu to command ids
 * and back. The two id functions share one base, so an index turned into a command id comes back
 * as the same index.
 */
#include "browser/playlist_menu_items.h"

#include "browser/browser_texts.h"
#include "browser/virtual_path.h"

namespace orvane {

namespace {

// Above every other command id: the submenu's playlists count from here.
constexpr qint32 kFirstPlaylistChoice = 6000;

ContextMenuItem Item(ItemCommand command, TrText text) {
    return {command, text, false};
}

}  // namespace

QList<ContextMenuItem> PlaylistMenuItems(ContextMenuKind menu, bool playlistEntry) {
    QList<ContextMenuItem> items = {{ItemCommand::PlaylistItemsSeparator, {}, true},
                                    Item(ItemCommand::AddToPlaylist, texts::kMenuAddToPlaylist)};
    if (menu == ContextMenuKind::Song && playlistEntry) {
        items.append({Item(ItemCommand::RemoveFromPlaylist, texts::kMenuRemoveFromPlaylist),
                      Item(ItemCommand::MoveEntryUp, texts::kMenuMoveUp),
                      Item(ItemCommand::MoveEntryDown, texts::kMenuMoveDown)});
    }
    if (menu == ContextMenuKind::Playlist) {
        items.append({Item(ItemCommand::NewPlaylist, texts::kMenuNewPlaylist),
                      Item(ItemCommand::ExportPlaylist, texts::kMenuExportPlaylist)});
    }
    return items;
}

QList<ContextMenuItem> LevelMenuItems(const QString& currentPath) {
    const std::optional<VirtualPath> path = ParseVirtualPath(currentPath);
    // A path that does not parse gives an empty menu, and so does the song list of a single
    // playlist, which is a level of its own.
    if (!path || path->level != BrowserLevel::Playlists) {
        return {};
    }
    return {Item(ItemCommand::NewPlaylist, texts::kMenuNewPlaylist)};
}

qint32 AddToPlaylistChoice(qsizetype index) {
    return kFirstPlaylistChoice + static_cast<qint32>(index);
}

// Inverse of AddToPlaylistChoice: 6000 gives 0, 6002 gives 2 and 5999 gives nothing. No upper
// bound is applied, so the result can lie beyond the playlists the submenu showed.
std::optional<qsizetype> ChosenPlaylist(qint32 commandId) {
    if (commandId < kFirstPlaylistChoice) {
        return std::nullopt;
    }
    return commandId - kFirstPlaylistChoice;
}

}  // namespace orvane
