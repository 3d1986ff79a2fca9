/*
 * Compares dbinfo.DB_Last_Key with the highest key in use, and either reports the difference or
 * sets the counter. The finding and the repair both read the state afresh through ReadKeyCounter
 * and share the test in Right, so they agree on what is wrong.
 */
#include "check/key_counter_check.h"

#include "check/check_texts.h"
#include "library/library_checks.h"
#include "library/library_db.h"

namespace orvane {

namespace {

struct KeyCounter {
    bool hasRow = false;
    std::optional<qint64> value;
    qint64 highest = 0;

    // Equal is enough: with 57 as the highest key, 57 passes and 56 does not. A counter without a
    // value is wrong even in a library with no keys.
    bool Right() const { return value && *value >= highest; }
};

KeyCounter ReadKeyCounter(LibraryDb& db) {
    KeyCounter counter;
    // Counted apart from the value, because an empty table and a row without a value look alike in
    // the next query but are mended differently.
    counter.hasRow =
        db.QueryRow(QStringLiteral("SELECT count(*) FROM dbinfo")).value().toInt64() > 0;
    const QueryResult value = db.QueryRow(QStringLiteral("SELECT DB_Last_Key FROM dbinfo"));
    if (!value.isEmpty()) {
        counter.value = value.value().toInt64();
    }
    counter.highest = HighestKeyInUse(db);
    return counter;
}

}  // namespace

std::optional<Finding> KeyCounterFinding(LibraryDb& db) {
    const KeyCounter counter = ReadKeyCounter(db);
    if (counter.Right()) {
        return std::nullopt;
    }
    QString what;
    if (!counter.hasRow) {
        what = texts::kFoundKeyCounterMissing;
    } else if (!counter.value) {
        what = texts::kFoundKeyCounterUnset;
    } else {
        what = texts::kFoundKeyCounterLow.arg(*counter.value).arg(counter.highest);
    }
    return Finding{
        FindingKind::KeyCounter, what, {}, {}, texts::kFixKeyCounter.arg(counter.highest)};
}

std::optional<RepairStep> MendKeyCounter(LibraryDb& db) {
    const KeyCounter counter = ReadKeyCounter(db);
    if (counter.Right()) {
        return std::nullopt;
    }
    // An UPDATE on an empty table would change nothing and raise no error, so a missing row has to
    // be inserted.
    db.QueryRow(counter.hasRow ? QStringLiteral("UPDATE dbinfo SET DB_Last_Key = ?")
                               : QStringLiteral("INSERT INTO dbinfo (DB_Last_Key) VALUES (?)"),
                {counter.highest});
    return RepairStep{
        FindingKind::KeyCounter, texts::kRepairedKeyCounter.arg(counter.highest), {}, {}};
}

}  // namespace orvane
