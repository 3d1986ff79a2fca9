#pragma once

#include <QList>
#include <QString>

#include "import/import_run.h"

namespace orvane {

class FileSystem;
class Host;
class LibraryDb;

// How an exported playlist reaches its songs.
enum class ExportMode {
    NameCardFiles,  // their files on the card
    CopySongs,      // copies beside the playlist, for another computer or player
};

struct PlaylistExportReport {
    bool written = false;   // false: cancelled, nothing written
    qsizetype entries = 0;  // entries the written playlist holds
    qsizetype copied = 0;   // song files copied beside it
    // Entries left out (by their song's file, or their number), and why.
    QList<ImportNote> leftOut;
};

// "Export playlist...": writes the playlist `playlistKey` of `db` to `file` as an extended
// M3U playlist in UTF-8 (WriteM3u8), in the phone's order, each entry with its duration, artist
// and title. NameCardFiles names each song's file on the card (`cardFolder`): relative to the
// playlist's folder when it lies below it, else absolute. CopySongs copies each song once
// beside the playlist under its name on the card (a file of that name and size there already
// is taken for it, another one is not replaced: the copy gets a name of its own), showing
// "Copying songs" with a Cancel. Entries whose file is not on the card or could not be copied
// are left out and listed. Changes nothing in the library or on the card. Throws Error when
// `file` lies in the card's song folder or cannot be written, DbError when a statement fails.
PlaylistExportReport ExportPlaylist(LibraryDb& db, FileSystem& fileSystem, Host& host,
                                    const QString& cardFolder, qint32 playlistKey,
                                    const QString& file, ExportMode mode);

}  // namespace orvane
