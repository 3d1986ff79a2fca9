/*
 * Turns what a user typed or a row's key into the numeric key of a library item, and checks that
 * the item a folder level opens still exists. A key is read in two stages: the text is proved to
 * be digits, then converted with a range check. Folder keys are parsed into their level first, and
 * the level decides which kind of item the last id stands for. Only LevelExists looks in the
 * database; a key read from text may name an item that is gone.
 */
#include "commands/item_keys.h"

#include <QList>
#include <algorithm>

#include "browser/row_keys.h"
#include "browser/virtual_path.h"

namespace orvane {

namespace {

// Allows the digits 0 to 9 alone, so signs, spaces and other scripts' digits are refused before
// toInt sees the text. Empty text is no number.
bool IsNumber(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Digits can still be too large: "2147483647" gives a key, "2147483648" gives nothing.
std::optional<qint32> KeyOf(QStringView digits) {
    bool ok = false;
    const qint32 key = digits.toInt(&ok);
    return ok ? std::optional<qint32>(key) : std::nullopt;
}

// The level a folder row opens and the item it names, when every id of the row key is a number.
struct FolderRow {
    BrowserLevel level;
    // A view into the row key's text, so the key must outlive this struct.
    QStringView id;
};

std::optional<FolderRow> ReadFolderRow(const QString& key) {
    const std::optional<VirtualPath> path = ParseVirtualPath(key);
    if (!path) {
        return std::nullopt;
    }
    const QList<QStringView> parts = QStringView(key).split(u'/');
    // "/Artist/3/12" splits into "", "Artist", "3" and "12"; dropping the first two leaves the ids
    // 3 and 12, and the last one, 12, is the item's.
    const QList<QStringView> ids = parts.mid(2);
    if (ids.isEmpty() || !std::all_of(ids.begin(), ids.end(), IsNumber)) {
        return std::nullopt;
    }
    return FolderRow{path->level, ids.last()};
}

}  // namespace

std::optional<qint32> LibraryItemKeyNamed(LibraryItemKind kind, const QString& text) {
    // A bare number is taken for whichever kind the caller asked for, and one that is too large
    // ends here with nothing.
    if (IsNumber(text)) {
        return KeyOf(text);
    }
    if (kind == LibraryItemKind::Song) {
        const QStringView digits = SongKeyText(text);
        return IsSongRowKey(text) && IsNumber(digits) ? KeyOf(digits) : std::nullopt;
    }
    const std::optional<FolderRow> row = ReadFolderRow(text);
    if (!row) {
        return std::nullopt;
    }
    const auto opens = [&](std::initializer_list<BrowserLevel> levels) {
        return std::find(levels.begin(), levels.end(), row->level) != levels.end();
    };
    bool named = false;
    switch (kind) {
        case LibraryItemKind::Album:
            // An album's row can stand in two places, so "/Album/12" and "/Artist/3/12" both give
            // 12.
            named = opens({BrowserLevel::AlbumSongs, BrowserLevel::ArtistAlbumSongs});
            break;
        case LibraryItemKind::Artist:
            named = opens({BrowserLevel::ArtistAlbums});
            break;
        case LibraryItemKind::Genre:
            named = opens({BrowserLevel::GenreSongs});
            break;
        case LibraryItemKind::Playlist:
            named = opens({BrowserLevel::PlaylistSongs});
            break;
        // Songs have returned above; the case only keeps the switch complete.
        case LibraryItemKind::Song:
            break;
    }
    return named ? KeyOf(row->id) : std::nullopt;
}

bool LevelExists(LibraryDb& db, const VirtualPath& level) {
    switch (level.level) {
        case BrowserLevel::ArtistAlbums:
        case BrowserLevel::ArtistSongs:
            return LibraryItemExists(db, LibraryItemKind::Artist, level.firstId);
        case BrowserLevel::ArtistAlbumSongs:
            return LibraryItemExists(db, LibraryItemKind::Artist, level.firstId) &&
                   LibraryItemExists(db, LibraryItemKind::Album, level.secondId);
        case BrowserLevel::AlbumSongs:
            return LibraryItemExists(db, LibraryItemKind::Album, level.firstId);
        case BrowserLevel::GenreSongs:
            return LibraryItemExists(db, LibraryItemKind::Genre, level.firstId);
        case BrowserLevel::PlaylistSongs:
            return LibraryItemExists(db, LibraryItemKind::Playlist, level.firstId);
        default:
            return true;
    }
}

}  // namespace orvane
