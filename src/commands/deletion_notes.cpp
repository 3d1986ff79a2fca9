#include "commands/deletion_notes.h"

#include "commands/commands_texts.h"
#include "library/library_db.h"

namespace orvane {

namespace {

QString CountSql(LibraryItemKind kind) {
    switch (kind) {
        case LibraryItemKind::Song:
            return QStringLiteral("SELECT count(*) FROM songinfo WHERE DB_Song_ID = ?");
        case LibraryItemKind::Album:
            return QStringLiteral("SELECT count(*) FROM songinfo WHERE FK_Album_ID = ?");
        case LibraryItemKind::Artist:
            return QStringLiteral(
                "SELECT count(*) FROM songinfo WHERE FK_Artist_ID = ?1 OR FK_Album_ID IN "
                "(SELECT FK_Album_ID FROM album WHERE FK_Artist_ID = ?1)");
        case LibraryItemKind::Genre:
            return QStringLiteral(
                "SELECT count(*) FROM songinfo WHERE FK_Genre_ID = ?1 OR FK_Album_ID IN "
                "(SELECT FK_Album_ID FROM album WHERE FK_Genre_ID = ?1)");
        case LibraryItemKind::Playlist:
            return QStringLiteral(
                "SELECT count(*) FROM songinfo WHERE DB_Song_ID IN "
                "(SELECT DB_Song_ID FROM playlist_item WHERE Playlist_ID = ?)");
    }
    Q_UNREACHABLE();
}

}  // namespace

qint32 SongsRemovedWith(LibraryDb& db, LibraryItemKind kind, qint32 key) {
    return db.QueryRow(CountSql(kind), {key}).value().toInt32();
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
