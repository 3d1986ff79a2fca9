#pragma once

#include <QString>
#include <QtGlobal>

#include "commands/remove_command.h"

namespace orvane {

class LibraryDb;

// What the questions before a deletion say under the question: how much will go. Song files
// leave the card only when the library is written back to it, and the notes say so.

// How many songs removing the item takes with it, as RemoveLibraryItem removes them with
// `withTracks` (an artist's or genre's albums with all their songs; a playlist's songs).
// REQUIRES: an open library; a failing statement throws DbError.
qint32 SongsRemovedWith(LibraryDb& db, LibraryItemKind kind, qint32 key);

// Under a delete question: "12 songs and their files on the card will be deleted. ...".
QString SongsDeletedNote(qint32 songs);
// Under the first question of a playlist's delete, which asks about the playlist alone; and
// of a delete of several playlists, with the songs of all.
QString PlaylistDeletedNote(qint32 songs);
QString PlaylistsDeletedNote(qint32 songs);
// Under the clear question: every song, and every file of the card's song folder.
QString LibraryClearedNote(qint32 songs);
// Under the quit question: the write-back, and the song files it will delete.
QString WriteBackNote(int pendingDeletes);

}  // namespace orvane
