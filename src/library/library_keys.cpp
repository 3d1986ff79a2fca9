/*
 * Hands out record keys by reading the counter in dbinfo, adding one and storing the result before
 * returning it.
 */
#include "library/library_keys.h"

#include <limits>

#include "library/library_db.h"
#include "library/library_texts.h"

namespace orvane {

qint32 LastLibraryKey(LibraryDb& db) {
    return db.QueryRow(QStringLiteral("SELECT DB_Last_Key FROM dbinfo")).value().toInt32();
}

void SetLastLibraryKey(LibraryDb& db, qint32 key) {
    db.QueryRow(QStringLiteral("UPDATE dbinfo SET DB_Last_Key = ?"), {key});
}

qint32 NextLibraryKey(LibraryDb& db) {
    const qint32 last = LastLibraryKey(db);
    // Tested before adding, since 2147483647 + 1 would overflow; the stored counter stays as it
    // was.
    if (last == std::numeric_limits<qint32>::max()) {
        throw RangeError(texts::kKeysUsedUp);
    }
    const qint32 key = last + 1;
    SetLastLibraryKey(db, key);
    return key;
}

}  // namespace orvane
