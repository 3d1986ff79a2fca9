#pragma once

#include <QList>

#include "check/finding.h"

namespace orvane {

class LibraryDb;

// Songs listed more than once: the same title, artist name, album name and size. Information
// only: each has its own file, and which to keep is the user's choice. One finding for each
// group. Throws DbError.
QList<Finding> DuplicateSongFindings(LibraryDb& db, const QString& cardFolder);

}  // namespace orvane
