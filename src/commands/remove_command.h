#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "library/removal.h"

namespace orvane {

class LibraryDb;
class LibrarySession;
class Prompt;

// The kinds of library items that can be removed with their songs.
enum class LibraryItemKind { Song, Album, Artist, Genre, Playlist };

// One item of the library, as a row of the list stands for it.
struct LibraryItem {
    LibraryItemKind kind;
    qint32 key;
    bool operator==(const LibraryItem&) const = default;
};

// The item kind named by `name` ("song", "album", "artist", "genre", "playlist").
std::optional<LibraryItemKind> LibraryItemKindNamed(const QString& name);

// Whether the library holds an item of that kind with that key. REQUIRES: a connected session.
bool LibraryItemExists(LibrarySession& session, LibraryItemKind kind, qint32 key);
bool LibraryItemExists(LibraryDb& db, LibraryItemKind kind, qint64 key);

// Removes the item, its songs and their files from the card, as the browser's delete
// commands do; `withTracks` matters for playlists only. Other commands that change the
// library are held off while it runs; nothing, with a short notice, when another operation
// runs already. REQUIRES: a connected session; a failing statement throws DbError.
[[nodiscard]] std::optional<RemovalReport> RemoveLibraryItem(LibrarySession& session,
                                                             LibraryItemKind kind, qint32 key,
                                                             bool withTracks = false);

// The songs removing the items takes with them, each once, as the removals find them: an
// artist's or a genre's songs with every song of the albums that name it, a playlist's songs
// (removed only with its tracks). REQUIRES: an open library; throws DbError.
QList<qint32> SongsOfItems(LibraryDb& db, const QList<LibraryItem>& items);

// Removes the items with their songs and the songs' files (a playlist's songs only
// `withTracks`) as one change: one transaction, one progress "Removing..." (songs done) with a
// Cancel, one step of the history. A cancel, or a failing statement (DbError, thrown), leaves
// the library and the files waiting for deletion as they were: the report then counts nothing
// removed. Nothing, with a short notice, while another operation runs.
// REQUIRES: a connected session.
[[nodiscard]] std::optional<RemovalReport> RemoveLibraryItems(LibrarySession& session,
                                                              const QList<LibraryItem>& items,
                                                              bool withTracks = false);

// Tells the user of the song files a removal left on the card, when there are any.
void WarnAboutFilesLeft(Prompt& prompt, const RemovalReport& report);

}  // namespace orvane
