/*
 * Decides which popup menu a right click in the library list opens and which item it acts on, and
 * holds the contents of those menus. ChooseContextMenu splits the path of the current list, and
 * IdSourceFor turns the parts into a menu kind plus the place in the row key where the item id
 * stands. The id is then read from that place, and a path, key or id that doesn't fit ends in no
 * choice. The menus themselves are one constant table, which the lookups by kind and by command id
 * search.
 */
#include "browser/context_menus.h"

#include "browser/browser_texts.h"
#include "browser/row_keys.h"
#include "platform/error.h"
#include "platform/leading_number.h"
#include "platform/numbers.h"

namespace orvane {

namespace {

ContextMenuItem Command(ItemCommand command, const TrText& text) {
    return {command, text, false};
}

ContextMenuItem Separator(ItemCommand id) {
    return {id, {}, true};
}

// Where a list's row key holds the item id: part `part` of the key split at "/", or the song
// key of a song row.
struct IdSource {
    ContextMenuKind menu;
    int part;  // 0: a song row's key
};

// The levels that list folders of one kind, each with song lists below it.
struct FolderLevel {
    const char16_t* name;
    ContextMenuKind menu;
};

// The names are compared as exact text with the first level of the path, so they have to match the
// way the paths spell it.
const FolderLevel kFolderLevels[] = {
    {u"Album", ContextMenuKind::Album},
    {u"Artist", ContextMenuKind::Artist},
    {u"Genre", ContextMenuKind::Genre},
    {u"Playlist", ContextMenuKind::Playlist},
};

std::optional<IdSource> IdSourceFor(const QStringList& pathParts) {
    // A path starts with "/", so part 0 of the split is empty and the kind is part 1. "/Album/12"
    // splits into "", "Album" and "12": the kind is "Album" and the depth 2. A missing part reads
    // as an empty string, which matches no level.
    const QString kind = pathParts.value(1);
    const qsizetype depth = pathParts.size() - 1;
    if (kind == u"All songs") {
        return IdSource{ContextMenuKind::Song, 0};
    }
    // An artist's albums sit between the artists and the songs.
    if (kind == u"Artist" && depth == 2) {
        // In the list of "/Artist/7" an album row's key has the artist id at part 2 and the album
        // id at part 3. This test has to come before the loop, which would take depth 2 for a song
        // list.
        return IdSource{ContextMenuKind::Album, 3};
    }
    for (const FolderLevel& level : kFolderLevels) {
        if (kind == level.name) {
            // Depth 1 is the list of the folders themselves, with keys such as "/Genre/4" whose
            // part 2 is the id. Deeper levels list songs, and that includes an artist's level at
            // depth 3.
            return depth == 1 ? IdSource{level.menu, 2} : IdSource{ContextMenuKind::Song, 0};
        }
    }
    return std::nullopt;
}

}  // namespace

const QList<ContextMenu>& ContextMenus() {
    // Built on the first call and kept until the program ends, so references into it, such as
    // those ContextMenuFor returns, stay valid.
    static const QList<ContextMenu> menus = {
        {ContextMenuKind::Playlist,
         {Command(ItemCommand::EditPlaylistTitle, texts::kMenuEditPlaylistTitle),
          Separator(ItemCommand::PlaylistSeparator),
          Command(ItemCommand::DeletePlaylist, texts::kMenuDeletePlaylist)}},
        {ContextMenuKind::Album,
         {Command(ItemCommand::EditAlbumTitle, texts::kMenuEditAlbumTitle),
          Command(ItemCommand::EditAlbumGenre, texts::kMenuEditAlbumGenre),
          Separator(ItemCommand::AlbumSeparator),
          Command(ItemCommand::DeleteAlbum, texts::kMenuDeleteAlbum)}},
        {ContextMenuKind::Artist,
         {Command(ItemCommand::EditArtistName, texts::kMenuEditArtistName),
          Separator(ItemCommand::ArtistSeparator),
          Command(ItemCommand::DeleteArtist, texts::kMenuDeleteArtist)}},
        {ContextMenuKind::Genre,
         {Command(ItemCommand::EditGenreTitle, texts::kMenuEditGenreTitle),
          Separator(ItemCommand::GenreSeparator),
          Command(ItemCommand::DeleteGenre, texts::kMenuDeleteGenre)}},
        {ContextMenuKind::Song,
         {Command(ItemCommand::EditSongTitle, texts::kMenuEditSongTitle),
          Command(ItemCommand::EditSongArtist, texts::kMenuEditSongArtist),
          Command(ItemCommand::EditSongAlbum, texts::kMenuEditSongAlbum),
          Command(ItemCommand::EditSongGenre, texts::kMenuEditSongGenre),
          Separator(ItemCommand::SongSeparator),
          Command(ItemCommand::DeleteSong, texts::kMenuDeleteSong)}},
    };
    return menus;
}

QList<ContextMenuItem> CopyMenuItems() {
    return {Separator(ItemCommand::CopyItemsSeparator),
            Command(ItemCommand::CopyToComputer, texts::kMenuCopyToComputer)};
}

const ContextMenu& ContextMenuFor(ContextMenuKind kind) {
    for (const ContextMenu& menu : ContextMenus()) {
        if (menu.kind == kind) {
            return menu;
        }
    }
    // Reaching this point is undefined behaviour, so a new ContextMenuKind needs its entry in
    // ContextMenus() as well.
    Q_UNREACHABLE();
}

bool MenuHasCommand(ContextMenuKind menu, qint32 commandId) {
    for (const ContextMenuItem& item : ContextMenuFor(menu).items) {
        // Separators have ids of their own, so they are ruled out explicitly: AlbumSeparator gives
        // false even for the album menu. Casting the enum rather than the argument lets any number
        // be passed in.
        if (!item.separator && static_cast<qint32>(item.command) == commandId) {
            return true;
        }
    }
    return false;
}

std::optional<ContextMenuChoice> ChooseContextMenu(const QString& currentPath,
                                                   const QString& rowKey) {
    const std::optional<IdSource> source = IdSourceFor(currentPath.split(u'/'));
    if (!source) {
        return std::nullopt;
    }
    qint32 id = 0;
    try {
        if (source->part == 0) {
            id = SongIdOfRowKey(rowKey);
        } else {
            const QStringList keyParts = rowKey.split(u'/');
            // A key can be shorter than the level's folder keys: the key "/" of an up row splits
            // into two parts, so part 2 does not exist.
            if (source->part >= keyParts.size()) {
                return std::nullopt;
            }
            id = RoundToInt32(LeadingNumber(keyParts[source->part]));
        }
    } catch (const RangeError&) {
        return std::nullopt;
    }
    if (id == 0) {
        return std::nullopt;
    }
    return ContextMenuChoice{source->menu, id};
}

}  // namespace orvane
