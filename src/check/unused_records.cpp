/*
 * Finds the rows of four tables that no song reaches, directly or through an album, and either
 * reports them or deletes them. Both entry points run FindUnused afresh, so a removal acts on the
 * database as it stands then and not on findings gathered before. kTables supplies the names for
 * the SQL as well as the texts for the finding and the repair step.
 */
#include "check/unused_records.h"

#include "check/check_texts.h"
#include "library/library_db.h"

namespace orvane {

namespace {

struct RecordTable {
    const char* table;
    // The same column name links the table to songinfo and, for the tables other than album, to
    // album too; the queries rely on that.
    const char* keyColumn;
    const char* nameColumn;
    TrText found;    // a record of it that no song uses, by its key and name
    TrText removed;  // that record removed
};

// Albums first: the others may be kept only by albums that go.
const RecordTable kTables[] = {
    {"album", "FK_Album_ID", "Album_Name", texts::kFoundUnusedAlbum, texts::kRemovedAlbum},
    {"artist", "FK_Artist_ID", "Artist_Name", texts::kFoundUnusedArtist, texts::kRemovedArtist},
    {"albumartist", "FK_Album_Artist_ID", "Album_Artist_Name", texts::kFoundUnusedAlbumArtist,
     texts::kRemovedAlbumArtist},
    {"genre", "FK_Genre_ID", "Genre_Name", texts::kFoundUnusedGenre, texts::kRemovedGenre},
};

struct UnusedRecord {
    // Points into kTables, which outlives the lists of records.
    const RecordTable* table = nullptr;
    qint32 key = 0;
    QString name;
};

QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

// Collects the unused rows table by table, in the order of kTables and by key within each, without
// changing the database.
QList<UnusedRecord> FindUnused(LibraryDb& db) {
    QList<UnusedRecord> unused;
    for (const RecordTable& table : kTables) {
        const QString key = Latin(table.keyColumn);
        QString sql = QStringLiteral(
                          "SELECT r.%1, r.%2 FROM %3 r WHERE NOT EXISTS (SELECT 1 FROM songinfo s "
                          "WHERE s.%1 = r.%1)")
                          .arg(key, Latin(table.nameColumn), Latin(table.table));
        // An album that no song names does not keep its artist. If artist 7 is named by album 3
        // alone and no song names album 3, one pass returns both, so no second pass is needed
        // after the album goes.
        if (qstrcmp(table.table, "album") != 0) {
            sql += QStringLiteral(
                       " AND NOT EXISTS (SELECT 1 FROM album a WHERE a.%1 = r.%1 AND EXISTS "
                       "(SELECT 1 FROM songinfo s WHERE s.FK_Album_ID = a.FK_Album_ID))")
                       .arg(key);
        }
        for (const DbRow& row : db.QueryRows(sql + QStringLiteral(" ORDER BY r.%1").arg(key))) {
            unused.append({&table, row.at(0).toInt32(), row.at(1).toString()});
        }
    }
    return unused;
}

}  // namespace

QList<Finding> UnusedRecordFindings(LibraryDb& db) {
    QList<Finding> findings;
    for (const UnusedRecord& record : FindUnused(db)) {
        // The key is filled in before the name: a name that itself holds "%2" is then not taken
        // for a place to fill.
        findings.append({FindingKind::UnusedRecord,
                         record.table->found.arg(record.key).arg(record.name),
                         {record.key},
                         {},
                         texts::kFixUnusedRecord});
    }
    return findings;
}

QList<RepairStep> RemoveUnusedRecords(LibraryDb& db) {
    QList<RepairStep> steps;
    // The list is complete before the first deletion, so removing an album cannot change which
    // artists or genres are found.
    for (const UnusedRecord& record : FindUnused(db)) {
        // SQL cannot bind table and column names, so they come from the constants of kTables; the
        // key is bound.
        db.QueryRow(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                        .arg(Latin(record.table->table), Latin(record.table->keyColumn)),
                    {record.key});
        steps.append({FindingKind::UnusedRecord,
                      record.table->removed.arg(record.key).arg(record.name),
                      {record.key},
                      {}});
    }
    return steps;
}

}  // namespace orvane
