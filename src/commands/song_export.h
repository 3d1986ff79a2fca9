#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "import/import_run.h"

namespace orvane {

class FileChoices;
class FileSystem;
class Host;
class LibraryDb;
class LibrarySession;
class RandomSource;

// What "Copy to computer..." did.
struct SongExportReport {
    bool cancelled = false;   // stopped by the user; what was copied until then stays
    qsizetype copied = 0;     // songs written into the folder
    qsizetype unchanged = 0;  // there already with the same content, left alone
    QStringList playlists;    // the playlist files written or found there, by path
    // Songs (by their file on the card) and playlists not copied, and why.
    QList<ImportNote> leftOut;
    // Songs copied without the library's values: their header could not be rewritten.
    QList<ImportNote> copiedAsIs;
};

// Copies the songs the rows `rowKeys` stand for (SongsOfRow; a song once, however many rows
// name it) from the card (`cardFolder`) into `folder`, made when missing, as
// "<album artist>/<album>/<NN> <title>.wma" (the artist when the album has none; no number
// for track 0), each name made safe for any file system (SanitizeCardName). Each copy's header
// carries the library's title, artist, album, album artist, genre, track and year
// (WithSongTags); a file whose header cannot be rewritten is copied as it is, and listed. A
// file of that name with the same content is left alone; one with other content is never
// replaced: the copy takes the next free name, "name (2).wma"... A playlist row also writes
// "<playlist>.m3u8" in `folder` (the same way), naming the copies relative to it. Each file is
// written in one step, so a cancel or a failure leaves no part of one. Shows "Copying songs to
// the computer" with a Cancel, asked between songs. Only reads the card and the library.
// Throws Error when `folder` lies in the card folder or cannot be made, DbError when a
// statement fails.
SongExportReport ExportSongs(LibraryDb& db, FileSystem& fileSystem, Host& host,
                             RandomSource& random, const QString& cardFolder,
                             const QStringList& rowKeys, const QString& folder);

struct CopiedToComputer {
    QString folder;
    SongExportReport report;
};
// "Copy to computer...": with a library open, the folder chosen through `choices`, then
// ExportSongs of the rows `rowKeys` from the session's card while other commands wait. Nothing
// when no row is given or the user cancels; asks nothing while another operation runs. Throws
// as ExportSongs does.
std::optional<CopiedToComputer> RunCopyToComputerCommand(LibrarySession& session,
                                                         FileChoices& choices, RandomSource& random,
                                                         const QStringList& rowKeys);

}  // namespace orvane
