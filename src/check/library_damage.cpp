#include "check/library_damage.h"

#include "library/library_db.h"

namespace orvane {

namespace {

const QString kLibraryPath = QStringLiteral("WM_SYSTEM/ldb.db");

}  // namespace

QStringList IntegrityErrors(LibraryDb& db) {
    QStringList errors;
    try {
        for (const DbRow& row : db.QueryRows(QStringLiteral("PRAGMA integrity_check(20)"))) {
            errors.append(row.at(0).toString());
        }
    } catch (const DbError& error) {
        return {QStringLiteral("the check itself fails: ") + error.engineMessage()};
    }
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
                   QStringLiteral("SQLite's integrity check finds the library damaged: %1")
                       .arg(errors.join(QStringLiteral("; "))),
                   {},
                   {kLibraryPath},
                   QStringLiteral("Rebuild its indexes and, if that is not enough, the whole "
                                  "file, keeping every row that can be read")};
}

QList<RepairStep> MendDamage(LibraryDb& db) {
    QList<RepairStep> steps;
    const QStringList before = IntegrityErrors(db);
    if (before.isEmpty()) {
        return steps;
    }
    db.ExecuteBatch(QStringLiteral("REINDEX"));
    steps.append({FindingKind::DamagedLibrary,
                  QStringLiteral("Rebuilt the library's indexes"),
                  {},
                  {kLibraryPath}});
    if (IntegrityErrors(db).isEmpty()) {
        return steps;
    }
    db.ExecuteBatch(QStringLiteral("VACUUM"));
    steps.append({FindingKind::DamagedLibrary,
                  QStringLiteral("Rebuilt the whole library file"),
                  {},
                  {kLibraryPath}});
    if (const QStringList after = IntegrityErrors(db); !after.isEmpty()) {
        throw RepairError(
            QStringLiteral("The library is damaged beyond what a repair can mend (SQLite still "
                           "finds: %1). Nothing on the card was changed; a backup of an earlier "
                           "library may serve instead.")
                .arg(after.join(QStringLiteral("; "))));
    }
    return steps;
}

}  // namespace orvane
