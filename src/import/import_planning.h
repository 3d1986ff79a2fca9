#pragma once

#include <QList>
#include <QStringList>

#include "import/add_song.h"
#include "import/import_list.h"
#include "import/song_values.h"
#include "platform/copy_progress.h"

namespace orvane {

class KnownRecordsReading;
class LibrarySession;
class RandomSource;
struct DefaultNames;
struct ImportReport;

// An entry taken for a song, with its values read and its file's place on the card chosen,
// all before the first record is written: the card transaction notes every file at once.
struct PlannedSong {
    qsizetype entry = 0;  // its index in the list
    SongValues song;
    CardPlace place;
    CopyJob copy;  // without a target when every free name was taken
    // Converted onto the card at copy.target rather than copied; its record waits for that.
    bool converted = false;
};

// Reads every entry's header (or a file to convert's tags) and chooses its file's place on
// the card, showing how many are read. An entry the card's source index knows unchanged, and
// a file to convert whose song `known` holds already, are already in the library (the latter
// noted in the index); an entry that cannot be taken is skipped; an entry with no free name
// left is not copied: `report` tells each. Files to convert are taken only with `convert`.
// REQUIRES: a connected session. Throws Error when the library could not be read.
QList<PlannedSong> PlanSongs(LibrarySession& session, const ImportList& list,
                             KnownRecordsReading& known, const DefaultNames& defaults,
                             RandomSource& random, bool convert, ImportReport& report);

// Every file the planned songs may leave on the card: their targets, and where conversions
// write.
QStringList PlannedTargets(const QList<PlannedSong>& planned);

}  // namespace orvane
