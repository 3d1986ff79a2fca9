/*
 * Runs SQLite's integrity check, words its messages as a finding, and rebuilds the library step by
 * step. MendDamage repeats the check after each step and goes on only while errors remain.
 */
#include "check/library_damage.h"

#include "check/check_texts.h"
#include "library/card_layout.h"
#include "library/library_db.h"

namespace orvane {

QStringList IntegrityErrors(LibraryDb& db) {
    QStringList errors;
    try {
        for (const DbRow& row : db.QueryRows(QStringLiteral("PRAGMA integrity_check(20)"))) {
            errors.append(row.at(0).toString());
        }
    } catch (const DbError& error) {
        // A check that cannot run counts as damage, and its reason replaces any rows read before
        // it failed.
        return {texts::kIntegrityCheckFails.arg(error.engineMessage())};
    }
    // A library without faults gives the single row "ok", which must not pass for an error.
    if (errors == QStringList{QStringLiteral("ok")}) {
        return {};
    }
    return errors;
}

std::optional<Finding> DamageFinding(const QStringList& errors) {
    if (errors.isEmpty()) {
        return std::nullopt;
    }
    return Finding{FindingKind::DamagedLibrary,
                   texts::kFoundDamage.arg(errors.join(QStringLiteral("; "))),
                   {},
                   {LibraryPathInCardFolder()},
                   texts::kFixDamage};
}

QList<RepairStep> MendDamage(LibraryDb& db) {
    QList<RepairStep> steps;
    const QStringList before = IntegrityErrors(db);
    if (before.isEmpty()) {
        return steps;
    }
    // Rebuilds the indexes from the table rows, so it cannot mend damage in the tables themselves.
    db.ExecuteBatch(QStringLiteral("REINDEX"));
    steps.append(
        {FindingKind::DamagedLibrary, texts::kRepairedIndexes, {}, {LibraryPathInCardFolder()}});
    if (IntegrityErrors(db).isEmpty()) {
        return steps;
    }
    // Writes the content into a fresh file; SQLite refuses this inside a transaction.
    db.ExecuteBatch(QStringLiteral("VACUUM"));
    steps.append(
        {FindingKind::DamagedLibrary, texts::kRepairedWholeFile, {}, {LibraryPathInCardFolder()}});
    if (const QStringList after = IntegrityErrors(db); !after.isEmpty()) {
        throw RepairError(texts::kDamagedBeyondRepair.arg(after.join(QStringLiteral("; "))));
    }
    return steps;
}

}  // namespace orvane
