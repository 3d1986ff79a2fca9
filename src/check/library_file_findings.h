#pragma once

#include <QList>
#include <QString>

#include "check/finding.h"

namespace orvane {

class FileSystem;
class LibraryDb;

// What lies in the card's WM_SYSTEM folder beside the library: a journal or log with changes
// SQLite has not put into the library yet, and the temporary library a write-back that was
// cut short left. Reads only.
QList<Finding> LibraryFolderFindings(FileSystem& fileSystem, const QString& cardFolder);

// How the library file is laid out, against what SQLite gave a new file when the phone was
// made (2009): pages of 1024 bytes, text in UTF-8, a rollback journal (no write-ahead log,
// which older SQLite cannot read). Information only: Orvane changes none of it.
QList<Finding> HeaderFindings(LibraryDb& db);

}  // namespace orvane
