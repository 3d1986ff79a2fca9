#pragma once

#include <QString>
#include <optional>

#include "library/removal.h"

namespace orvane {

class LibraryDb;
class LibrarySession;
class Prompt;

// The kinds of library items that can be removed with their songs.
enum class LibraryItemKind { Song, Album, Artist, Genre, Playlist };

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

// Tells the user of the song files a removal left on the card, when there are any.
void WarnAboutFilesLeft(Prompt& prompt, const RemovalReport& report);

}  // namespace orvane
