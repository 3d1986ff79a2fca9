/*
 * Counts the songs a deletion takes with it and words the notes that tell the user so.
 * SongsRemovedWith is the part that reads the library; the note functions only turn a number into
 * a sentence, choosing singular or plural.
 */
#include "library/deletion_notes.h"

#include "library/library_db.h"
#include "platform/text.h"

namespace orvane {

namespace {

// Each statement takes the key as its single parameter. Where the key is needed twice it is
// written ?1 both times, which still counts as one value to bind.
QString CountSql(LibraryItemKind kind) {
    switch (kind) {
        case LibraryItemKind::Song:
            return QStringLiteral("SELECT count(*) FROM songinfo WHERE DB_Song_ID = ?");
        case LibraryItemKind::Album:
            return QStringLiteral("SELECT count(*) FROM songinfo WHERE FK_Album_ID = ?");
        case LibraryItemKind::Artist:
            // Takes in songs by others on the artist's albums. OR counts a song matching both ways
            // once: 3 songs of the artist, 2 of them on an own album with 4 songs by others, make
            // 7.
            return QStringLiteral(
                "SELECT count(*) FROM songinfo WHERE FK_Artist_ID = ?1 OR FK_Album_ID IN "
                "(SELECT FK_Album_ID FROM album WHERE FK_Artist_ID = ?1)");
        case LibraryItemKind::Genre:
            return QStringLiteral(
                "SELECT count(*) FROM songinfo WHERE FK_Genre_ID = ?1 OR FK_Album_ID IN "
                "(SELECT FK_Album_ID FROM album WHERE FK_Genre_ID = ?1)");
        case LibraryItemKind::Playlist:
            // IN counts a song once even when the playlist holds it twice.
            return QStringLiteral(
                "SELECT count(*) FROM songinfo WHERE DB_Song_ID IN "
                "(SELECT DB_Song_ID FROM playlist_item WHERE Playlist_ID = ?)");
    }
    // A new kind needs its own case above, since getting here is undefined behaviour.
    Q_UNREACHABLE();
}

const QString kWhenWrittenBack = QStringLiteral("when the library is written back to the card");

}  // namespace

qint32 SongsRemovedWith(LibraryDb& db, LibraryItemKind kind, qint32 key, bool withTracks) {
    // A playlist deleted alone takes no song with it. For the other kinds withTracks makes no
    // difference.
    if (kind == LibraryItemKind::Playlist && !withTracks) {
        return 0;
    }
    return db.QueryRow(CountSql(kind), {key}).value().toInt32();
}

QString SongsDeletedNote(qint32 songs) {
    if (songs == 0) {
        return QStringLiteral("No song will be deleted.");
    }
    // One song reads "1 song and its file on the card will be deleted; the file goes when ...";
    // three read "3 songs and their files ... the files go when ...".
    const QString what = songs == 1 ? QStringLiteral("1 song and its file")
                                    : QStringLiteral("%1 songs and their files").arg(songs);
    return QStringLiteral("%1 on the card will be deleted; the %2 %3.")
        .arg(what, songs == 1 ? QStringLiteral("file goes") : QStringLiteral("files go"),
             kWhenWrittenBack);
}

QString PlaylistDeletedNote(qint32 songs) {
    return QStringLiteral("The playlist of %1 will be deleted; the next question asks whether "
                          "its songs go too.")
        .arg(Counted(songs, QStringLiteral("song"), QStringLiteral("songs")));
}

QString LibraryClearedNote(qint32 songs) {
    // Even with no songs the sentence goes on to the song folder, because files there are removed
    // whatever the library lists.
    const QString records =
        songs == 0 ? QStringLiteral("The library holds no songs")
                   : QStringLiteral("All %1 will be deleted")
                         .arg(Counted(songs, QStringLiteral("song"), QStringLiteral("songs")));
    return QStringLiteral("%1, and every file in the card's song folder goes %2.")
        .arg(records, kWhenWrittenBack);
}

QString WriteBackNote(int pendingDeletes) {
    if (pendingDeletes == 0) {
        return QStringLiteral("The library will be written back to the card.");
    }
    return QStringLiteral("The library will be written back to the card, and %1 deleted from it.")
        .arg(Counted(pendingDeletes, QStringLiteral("song file"), QStringLiteral("song files")));
}

}  // namespace orvane
