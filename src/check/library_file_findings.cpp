#include "check/library_file_findings.h"

#include "check/check_texts.h"
#include "library/card_layout.h"
#include "library/library_db.h"
#include "library/library_files.h"
#include "platform/file_system.h"

namespace orvane {

namespace {

constexpr qint64 kPhonePageSize = 1024;
const QString kPhoneEncoding = QStringLiteral("UTF-8");

bool NotEmpty(FileSystem& fileSystem, const QString& path) {
    // A file that cannot be looked up falls back to a default FileInfo, so a missing file needs no
    // branch of its own.
    return fileSystem.Stat(path).value_or(FileInfo{}).size > 0;
}

Finding HeaderFinding(const QString& what) {
    return {FindingKind::UnusualHeader,
            what,
            {},
            {LibraryPathInCardFolder()},
            texts::kFixNothingLayout};
}

}  // namespace

QList<Finding> LibraryFolderFindings(FileSystem& fileSystem, const QString& cardFolder) {
    QList<Finding> findings;
    const QString library = CardLibraryPath(cardFolder);
    if (HasPendingChanges(fileSystem, library)) {
        // One finding at most comes from the two side files: a log that is not empty wins, and
        // otherwise the journal is named. The suffix and the sentence must follow the same flag.
        const bool log = NotEmpty(fileSystem, library + kWalSuffix);
        const QString side = library + (log ? kWalSuffix : kJournalSuffix);
        findings.append({FindingKind::PendingJournal,
                         (log ? texts::kFoundLogChanges : texts::kFoundCutShortChange)
                             .arg(CardRelativePath(cardFolder, side)),
                         {},
                         {CardRelativePath(cardFolder, side)},
                         texts::kFixPendingJournal});
    }
    const QString temporary = CardTemporaryLibraryPath(cardFolder);
    // Being there is enough, whatever the size, since a cut-short write may have left an empty
    // file.
    if (fileSystem.Stat(temporary)) {
        const QString path = CardRelativePath(cardFolder, temporary);
        findings.append({FindingKind::TemporaryFile,
                         texts::kFoundTemporaryLibrary.arg(path),
                         {},
                         {path},
                         texts::kFixTemporaryLibrary});
    }
    return findings;
}

QList<Finding> HeaderFindings(LibraryDb& db) {
    QList<Finding> findings;
    const qint64 pageSize = db.QueryRow(QStringLiteral("PRAGMA page_size")).value().toInt64();
    if (pageSize != kPhonePageSize) {
        findings.append(HeaderFinding(texts::kFoundPageSize.arg(pageSize).arg(kPhonePageSize)));
    }
    const QString encoding = db.QueryRow(QStringLiteral("PRAGMA encoding")).value().toString();
    if (encoding != kPhoneEncoding) {
        findings.append(HeaderFinding(texts::kFoundEncoding.arg(encoding, kPhoneEncoding)));
    }
    const QString journal =
        db.QueryRow(QStringLiteral("PRAGMA journal_mode")).value().toString().toLower();
    if (journal == QStringLiteral("wal")) {
        findings.append(HeaderFinding(texts::kFoundWriteAheadLog));
    }
    return findings;
}

}  // namespace orvane
