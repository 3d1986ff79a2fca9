#pragma once

#include <QString>

#include "check/finding.h"

namespace orvane {

class FileSystem;
class RandomSource;
struct DefaultNames;

// Examines a card without changing anything on it: the library as the phone reads it (with any
// journal beside it, ReadOnlyLibrary), the files beside it and the song folder. `defaults` and
// `random` read the headers of files no song names as an import would. Throws SessionError or
// DbError when the library cannot be read at all, or is no phone library, and Error when a
// folder below the song folder cannot be read.
CardCheck CheckCard(FileSystem& fileSystem, const QString& cardFolder, const DefaultNames& defaults,
                    RandomSource& random);

}  // namespace orvane
