/*
 * Builds the source index's record for an imported file, storing it through Record for a new song
 * and through Learn for one already held, and reads a song's place from the library.
 */
#include "import/source_index_notes.h"

#include "import/import_list.h"
#include "library/db_value.h"
#include "library/library_db.h"
#include "library/source_index.h"

namespace orvane {

void NoteSource(SourceIndex& sources, qint32 key, const ImportEntry& entry, const QString& place,
                bool isNew) {
    const SourceRecord record{entry.path, entry.size, entry.modifiedNs, place};
    if (isNew) {
        sources.Record(key, record);
    } else {
        sources.Learn(key, record);
    }
}

// In SQL a null joined with || makes the whole result null, so ifnull lets the other half survive.
QString SongPlaceOf(LibraryDb& db, qint32 key) {
    return db
        .QueryRow(QStringLiteral("SELECT ifnull(DB_Song_RootPath, '') || "
                                 "ifnull(DB_Song_FileName, '') FROM songinfo "
                                 "WHERE DB_Song_ID = ?"),
                  {DbValue(key)})
        .value()
        .toString();
}

}  // namespace orvane
