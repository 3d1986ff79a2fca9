#pragma once

#include <QList>
#include <QString>

#include "import/import_run.h"

namespace orvane {

class LibrarySession;
class Prompt;
class RandomSource;
struct DefaultNames;

struct PlaylistImportReport {
    bool ran = false;  // false: held off, or the file could not be read (the user was told)
    qint32 playlistKey = 0;
    QString name;
    bool nameTaken = false;  // another playlist had this name already
    qsizetype added = 0;     // entries put in the new playlist
    // The file's entries that are not in it, by their location as written, and why.
    QList<ImportNote> notFound;
    // The import of the files the library lacked; ran is false when there were none.
    ImportReport imported;
};

// "Import playlist...": reads a playlist file of another player (ReadPlaylistFile), finds the
// library's song for each entry (PlaylistEntryMatcher), imports the files the library lacks
// first as one import run without a playlist of its own (converting as `options` say), then
// makes a playlist of the songs in the file's order: named `name`, or else the name the file
// gives itself, or else the file's name without its extension. Entries without a song are left
// out and listed with why; the whole is one step of the history. Shows "Reading files" while it
// matches the entries. A file that
// cannot be read as a playlist is warned about through `prompt` (title "Orvane"). Held off
// while another operation runs. REQUIRES: a connected session; throws DbError.
PlaylistImportReport ImportPlaylistFile(LibrarySession& session, Prompt& prompt,
                                        const QString& file, const QString& name,
                                        const DefaultNames& defaults, RandomSource& random,
                                        ImportOptions options);

}  // namespace orvane
