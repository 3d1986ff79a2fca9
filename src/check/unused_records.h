#pragma once

#include <QList>

#include "check/finding.h"

namespace orvane {

class LibraryDb;

// Artists, album artists, albums and genres that nothing uses. An album is in use while a
// song names it; an artist, album artist or genre while a song or an album in use names it.
// So removing them never leaves a link broken, and an artist kept only by an unused album goes
// with that album.

// One finding for each unused record. Throws DbError.
QList<Finding> UnusedRecordFindings(LibraryDb& db);

// Deletes them, as the removals delete records nothing uses. Throws DbError.
QList<RepairStep> RemoveUnusedRecords(LibraryDb& db);

}  // namespace orvane
