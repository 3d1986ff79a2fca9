/*
 * Empties the library tables and resets the key counter in one transaction, because a counter at 0
 * beside surviving records would give out keys already in use.
 */
#include "library/library_clear.h"

#include "library/library_db.h"
#include "library/library_keys.h"

namespace orvane {

void ClearLibraryTables(LibraryDb& db) {
    Transaction transaction(db);
    db.ExecuteBatch(
        QStringLiteral("DELETE FROM songinfo; DELETE FROM playlist_item; DELETE FROM associations; "
                       "DELETE FROM videoinfo; DELETE FROM storage; DELETE FROM genre; "
                       "DELETE FROM artist; DELETE FROM albumartist; DELETE FROM album; "
                       "DELETE FROM album_art; DELETE FROM playlist"));
    SetLastLibraryKey(db, 0);
    transaction.Commit();
}

}  // namespace orvane
