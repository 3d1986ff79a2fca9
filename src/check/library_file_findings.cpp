#include "check/library_file_findings.h"

#include "library/card_layout.h"
#include "library/library_db.h"
#include "library/library_files.h"
#include "platform/file_system.h"

namespace orvane {

namespace {

constexpr qint64 kPhonePageSize = 1024;
const QString kPhoneEncoding = QStringLiteral("UTF-8");
const QString kLibraryFile = QStringLiteral("WM_SYSTEM/ldb.db");

bool NotEmpty(FileSystem& fileSystem, const QString& path) {
    return fileSystem.Stat(path).value_or(FileInfo{}).size > 0;
}

Finding HeaderFinding(const QString& what) {
    return {FindingKind::UnusualHeader,
            what,
            {},
            {kLibraryFile},
            QStringLiteral("Nothing: Orvane never changes how the library file is laid out")};
}

}  // namespace

QList<Finding> LibraryFolderFindings(FileSystem& fileSystem, const QString& cardFolder) {
    QList<Finding> findings;
    const QString library = CardLibraryPath(cardFolder);
    if (HasPendingChanges(fileSystem, library)) {
        const bool log = NotEmpty(fileSystem, library + kWalSuffix);
        const QString side = library + (log ? kWalSuffix : kJournalSuffix);
        findings.append(
            {FindingKind::PendingJournal,
             log ? QStringLiteral("%1 holds changes that are not in the library file yet; "
                                  "SQLite, and the phone, apply them when they next open it")
                       .arg(CardRelativePath(cardFolder, side))
                 : QStringLiteral("%1 holds a change of the library that was cut short; SQLite, "
                                  "and the phone, roll it back when they next open the library")
                       .arg(CardRelativePath(cardFolder, side)),
             {},
             {CardRelativePath(cardFolder, side)},
             QStringLiteral("Let SQLite finish it on the card's library, as the phone would, "
                            "before the repaired library is written")});
    }
    const QString temporary = CardTemporaryLibraryPath(cardFolder);
    if (fileSystem.Stat(temporary)) {
        const QString path = CardRelativePath(cardFolder, temporary);
        findings.append({FindingKind::TemporaryFile,
                         QStringLiteral("%1 is a library that an Orvane write-back left when it "
                                        "was cut short; the phone does not read it")
                             .arg(path),
                         {},
                         {path},
                         QStringLiteral("Remove it; the library beside it stays")});
    }
    return findings;
}

QList<Finding> HeaderFindings(LibraryDb& db) {
    QList<Finding> findings;
    const qint64 pageSize = db.QueryRow(QStringLiteral("PRAGMA page_size")).value().toInt64();
    if (pageSize != kPhonePageSize) {
        findings.append(HeaderFinding(
            QStringLiteral("Its pages are %1 bytes, not the %2 of a new library when the phone "
                           "was made")
                .arg(pageSize)
                .arg(kPhonePageSize)));
    }
    const QString encoding = db.QueryRow(QStringLiteral("PRAGMA encoding")).value().toString();
    if (encoding != kPhoneEncoding) {
        findings.append(
            HeaderFinding(QStringLiteral("Its text is in %1, not the %2 of a new library when the "
                                         "phone was made")
                              .arg(encoding, kPhoneEncoding)));
    }
    const QString journal =
        db.QueryRow(QStringLiteral("PRAGMA journal_mode")).value().toString().toLower();
    if (journal == QStringLiteral("wal")) {
        findings.append(HeaderFinding(
            QStringLiteral("It keeps a write-ahead log, which SQLite before 3.7.0 (2010), and "
                           "so perhaps the phone, cannot read")));
    }
    return findings;
}

}  // namespace orvane
