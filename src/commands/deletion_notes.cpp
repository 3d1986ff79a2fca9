/*
 * Counts the songs a removal would take and words the notes under the questions; callers pass the
 * counts in, and zero has a text of its own in three of the five note functions.
 */
#include "commands/deletion_notes.h"

#include "commands/commands_texts.h"
#include "library/library_db.h"

namespace orvane {

// The count is the size of what SongsOfItems returns for a list of one item.
qint32 SongsRemovedWith(LibraryDb& db, LibraryItemKind kind, qint32 key) {
    return static_cast<qint32>(SongsOfItems(db, {{kind, key}}).size());
}

QString SongsDeletedNote(qint32 songs) {
    if (songs == 0) {
        return texts::kNoteNoSongDeleted;
    }
    return texts::kNoteSongsDeleted.forCount(songs);
}

QString PlaylistDeletedNote(qint32 songs) {
    return texts::kNotePlaylistDeleted.forCount(songs);
}

QString PlaylistsDeletedNote(qint32 songs) {
    return texts::kNotePlaylistsDeleted.forCount(songs);
}

QString LibraryClearedNote(qint32 songs) {
    if (songs == 0) {
        return texts::kNoteEmptyLibraryCleared;
    }
    return texts::kNoteLibraryCleared.forCount(songs);
}

QString WriteBackNote(int pendingDeletes) {
    if (pendingDeletes == 0) {
        return texts::kNoteWriteBack;
    }
    return texts::kNoteWriteBackAndDelete.forCount(pendingDeletes);
}

}  // namespace orvane
