#pragma once

#include <QByteArray>
#include <QString>

#include "platform/file_system.h"

namespace orvane {

// A library file and what SQLite keeps beside it (its journal or write-ahead log) are one
// unit: the library as SQLite, and so the phone, reads it. These move and judge the unit
// whole, so that no journal is ever parted from its library or left beside another one.

// Copies the library at `source` and the journal or log beside it to `target` (the side
// files get the same suffixes), removing stale side files at the target first. `onChunk`
// runs during the library's copy.
IoStatus CopyLibraryFiles(FileSystem& fileSystem, const QString& source, const QString& target,
                          const FileSystem::ChunkCallback& onChunk);

// Renames the library and its side files to `target`.
IoStatus MoveLibraryFiles(FileSystem& fileSystem, const QString& source, const QString& target);

// Deletes the library and its side files; files already gone are no failure.
IoStatus RemoveLibraryFiles(FileSystem& fileSystem, const QString& path);

// A fingerprint of the unit as it lies: which files exist, their sizes and bytes. Equal
// fingerprints mean the same library as SQLite reads it; the suffixes, not the folder, are
// named, so a copy has its original's fingerprint.
IoStatus FingerprintLibraryFiles(FileSystem& fileSystem, const QString& path,
                                 QByteArray& fingerprint);

// Whether a journal or log beside the library holds changes that SQLite would still roll
// back or apply when it next opens the library.
bool HasPendingChanges(FileSystem& fileSystem, const QString& path);

// Lets SQLite finish what a journal or log beside the library holds (a rollback, or a
// checkpoint of the log), so that the library file alone is the whole library. SQLite's own
// recovery, so a kill meanwhile leaves what it found. Throws DbError when SQLite cannot.
void SettleLibraryFiles(const QString& path);

}  // namespace orvane
