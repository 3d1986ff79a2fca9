#pragma once

#include <QString>

namespace orvane {

class LibraryDb;
class SourceIndex;
struct ImportEntry;

// Notes in the card's source index that `entry` is song `key`, whose file the library names
// at `place`: the song it became (`isNew`), or, by its tags, one the library held before
// (unless the index knows either already).
void NoteSource(SourceIndex& sources, qint32 key, const ImportEntry& entry, const QString& place,
                bool isNew);

// Where the library names song `key`'s file. Throws DbError.
QString SongPlaceOf(LibraryDb& db, qint32 key);

}  // namespace orvane
