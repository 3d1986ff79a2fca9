#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "platform/tr_text.h"

namespace orvane {

// The five popup menus of the library list, one per kind of row.
enum class ContextMenuKind { Playlist, Album, Artist, Genre, Song };

// The command ids of the menus' items; unique over all five menus, separators included.
enum class ItemCommand : qint32 {
    EditAlbumTitle = 5001,
    EditArtistName = 5002,
    EditSongTitle = 5003,
    EditSongArtist = 5004,
    EditSongGenre = 5005,
    EditSongAlbum = 5006,
    EditPlaylistTitle = 5007,
    DeletePlaylist = 5008,
    DeleteSong = 5009,
    DeleteAlbum = 5010,
    DeleteArtist = 5011,
    AlbumSeparator = 5012,
    ArtistSeparator = 5013,
    SongSeparator = 5014,
    PlaylistSeparator = 5015,
    GenreSeparator = 5016,
    EditGenreTitle = 5017,
    DeleteGenre = 5018,
    EditAlbumGenre = 5019,
    // The playlist items, which the window puts below the items above (PlaylistMenuItems).
    AddToPlaylist = 5020,  // a submenu: the playlists, then AddToNewPlaylist
    AddToNewPlaylist = 5021,
    NewPlaylist = 5022,
    RemoveFromPlaylist = 5023,
    MoveEntryUp = 5024,
    MoveEntryDown = 5025,
    ExportPlaylist = 5026,
    PlaylistItemsSeparator = 5027,
    // Below those: CopyMenuItems.
    CopyToComputer = 5028,
    CopyItemsSeparator = 5029,
    // "Edit N songs…", which the window puts below a song row's menu among several selected.
    EditSongs = 5030,
};

// One item of a menu: a command with its text, or a separator (no text). All items are
// enabled and unchecked.
struct ContextMenuItem {
    ItemCommand command;
    TrText text;
    bool separator = false;
};

struct ContextMenu {
    ContextMenuKind kind;
    QList<ContextMenuItem> items;  // top to bottom
};

// The five menus in building order (playlist, album, artist, genre, song). The window turns
// each into a popup once at start-up.
const QList<ContextMenu>& ContextMenus();
const ContextMenu& ContextMenuFor(ContextMenuKind kind);
// Whether `menu` holds a command (not a separator) with that id.
bool MenuHasCommand(ContextMenuKind menu, qint32 commandId);

// The items the window puts at the foot of every row's menu, below the playlist items: a
// separator and "Copy to computer...".
QList<ContextMenuItem> CopyMenuItems();

// Which menu a right click opens, and the key of the item it works on.
struct ContextMenuChoice {
    ContextMenuKind menu;
    qint32 itemId;

    bool operator==(const ContextMenuChoice&) const = default;
};

// The menu for the selected row with key `rowKey` in the list of `currentPath`. None on the
// root list, on up rows and the "[All songs]" row, on keys with too few parts and on rows
// whose id is 0 or does not fit 32 bits.
std::optional<ContextMenuChoice> ChooseContextMenu(const QString& currentPath,
                                                   const QString& rowKey);

}  // namespace orvane
