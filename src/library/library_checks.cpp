/*
 * Judges whether an open database can serve as the phone's library. JudgeLibrary runs the checks
 * from the most basic up and stops at the first problem: damage, then missing tables, then the key
 * counter. The order is needed because the counter check names tables in its SQL and would throw
 * DbError if one were missing.
 */
#include "library/library_checks.h"

#include <QStringList>

#include "library/library_db.h"
#include "library/library_texts.h"
#include "platform/platform_texts.h"

namespace orvane {

namespace {

// The tables every operation reads; a file without them is no phone library.
const QStringList kLibraryTables = {QStringLiteral("dbinfo"),   QStringLiteral("songinfo"),
                                    QStringLiteral("artist"),   QStringLiteral("albumartist"),
                                    QStringLiteral("album"),    QStringLiteral("genre"),
                                    QStringLiteral("playlist"), QStringLiteral("playlist_item")};

}  // namespace

QString DamageProblem(LibraryDb& db) {
    QStringList findings;
    // The 5 caps how many findings are returned, which keeps the message short for a badly damaged
    // file.
    for (const DbRow& row : db.QueryRows(QStringLiteral("PRAGMA quick_check(5)"))) {
        findings.append(row.at(0).toString());
    }
    // A sound file answers with the single row "ok", so the whole list is compared, not just its
    // first entry.
    if (findings == QStringList{QStringLiteral("ok")}) {
        return {};
    }
    return texts::kLibraryDamaged.arg(findings.join(QStringLiteral("; ")));
}

QString TablesProblem(LibraryDb& db) {
    QStringList missing;
    for (const QString& table : kLibraryTables) {
        // SQLite matches table names without regard to ASCII case, so a table "SongInfo" serves
        // the other queries and must not be reported as missing.
        if (db.QueryRow(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = "
                                       "'table' AND name = ? COLLATE NOCASE"),
                        {table})
                .value()
                .toInt64() == 0) {
            missing.append(table);
        }
    }
    if (missing.isEmpty()) {
        return {};
    }
    return texts::kNotAPhoneLibrary.forCount(missing.size())
        .arg(missing.join(texts::kListSeparator.toString()));
}

namespace {

// Tells three cases apart: no counter row, a row whose counter is NULL, and a counter below the
// highest key.
QString KeyCounterProblem(LibraryDb& db) {
    const qint64 rows =
        db.QueryRow(QStringLiteral("SELECT count(*) FROM dbinfo")).value().toInt64();
    const QueryResult counter = db.QueryRow(QStringLiteral("SELECT DB_Last_Key FROM dbinfo"));
    const qint64 highest = HighestKeyInUse(db);
    // Has to come before the next test, because a missing row also yields an empty value and would
    // be reported as an unset counter.
    if (rows == 0) {
        return texts::kKeyCounterMissing;
    }
    if (counter.value().isEmpty()) {
        return texts::kKeyCounterUnset;
    }
    // Equal is fine, since the counter holds the last key given out: with a highest key of 42, 42
    // passes and 41 is too low.
    if (counter.value().toInt64() < highest) {
        return texts::kKeyCounterLow.arg(counter.value().toInt64()).arg(highest);
    }
    return {};
}

}  // namespace

// All six tables draw on one series of keys, so the highest is sought across them. max() with
// several arguments is NULL as soon as one of them is, and an empty table's max is NULL; hence the
// coalesce around each.
qint64 HighestKeyInUse(LibraryDb& db) {
    return db
        .QueryRow(QStringLiteral("SELECT max(coalesce((SELECT max(DB_Song_ID) FROM songinfo), 0), "
                                 "coalesce((SELECT max(FK_Artist_ID) FROM artist), 0), "
                                 "coalesce((SELECT max(FK_Album_Artist_ID) FROM albumartist), 0), "
                                 "coalesce((SELECT max(FK_Album_ID) FROM album), 0), "
                                 "coalesce((SELECT max(FK_Genre_ID) FROM genre), 0), "
                                 "coalesce((SELECT max(Playlist_ID) FROM playlist), 0))"))
        .value()
        .toInt64();
}

LibraryVerdict JudgeLibrary(LibraryDb& db) {
    if (QString damage = DamageProblem(db); !damage.isEmpty()) {
        return {damage, true};
    }
    if (QString tables = TablesProblem(db); !tables.isEmpty()) {
        // Not repairable, as the file is some other database and not a broken library.
        return {tables, false};
    }
    const QString counter = KeyCounterProblem(db);
    return {counter, !counter.isEmpty()};
}

QString LibraryProblem(LibraryDb& db) {
    return JudgeLibrary(db).problem;
}

}  // namespace orvane
