#pragma once

#include <QList>

#include "check/finding.h"

namespace orvane {

class LibraryDb;
struct DefaultNames;

// The links between records that the program keeps (card-layout.md): a song's artist, album
// artist, genre and album, an album's artist, album artist and genre, and a playlist entry's
// playlist and song. A link is broken when it names no record (or is NULL).

// One finding for each broken link. The fixes name the default names. Throws DbError.
QList<Finding> BrokenLinkFindings(LibraryDb& db, const DefaultNames& defaults);

// Points each broken link of a song or an album at the record an import would give it
// instead: the default artist, genre or album (found by name, or made as an import makes it),
// and for an album artist the one named after the record's artist. Drops playlist entries
// that name a missing playlist or song. Throws DbError or RangeError.
QList<RepairStep> MendBrokenLinks(LibraryDb& db, const DefaultNames& defaults);

}  // namespace orvane
