/*
 * Examines a card and gathers the results of the separate checks into one sorted list. CheckCard
 * opens the library for reading only, refuses one whose tables are unsuitable, and then joins the
 * findings about the folder, the header and the records. ExamineLibrary decides whether a database
 * error ends the check or is told as part of damage already found.
 */
#include "check/card_check.h"

#include <algorithm>

#include "check/broken_links.h"
#include "check/check_texts.h"
#include "check/duplicate_songs.h"
#include "check/key_counter_check.h"
#include "check/library_damage.h"
#include "check/library_file_findings.h"
#include "check/song_files_check.h"
#include "check/unused_records.h"
#include "library/card_layout.h"
#include "library/library_checks.h"
#include "library/library_db.h"
#include "library/read_only_library.h"
#include "library/session_error.h"

namespace orvane {

namespace {

// The stable sort keeps findings of one kind in the order they were gathered. A kind absent from
// AllFindingKinds() would get the index -1 and come first.
void SortByKind(QList<Finding>& findings) {
    const QList<FindingKind>& order = AllFindingKinds();
    std::stable_sort(findings.begin(), findings.end(), [&](const Finding& a, const Finding& b) {
        return order.indexOf(a.kind) < order.indexOf(b.kind);
    });
}

// What the records and song files of the open library hold.
QList<Finding> ExamineLibrary(LibraryDb& db, FileSystem& fileSystem, const QString& cardFolder,
                              const DefaultNames& defaults, RandomSource& random) {
    QList<Finding> findings;
    // Asked before the try block, so the handler knows whether known damage can explain a failed
    // query.
    const std::optional<Finding> damage = DamageFinding(IntegrityErrors(db));
    try {
        if (const std::optional<Finding> counter = KeyCounterFinding(db)) {
            findings.append(*counter);
        }
        const SongFileSurvey survey = SurveySongFiles(db, fileSystem, cardFolder);
        findings += SongFileFindings(db, survey, cardFolder, defaults, random);
        findings += BrokenLinkFindings(db, defaults);
        findings += UnusedRecordFindings(db);
        findings += DuplicateSongFindings(db, cardFolder);
    } catch (const DbError& error) {
        // Without known damage the error has no finding to explain it, so it goes to the caller.
        if (!damage) {
            throw;
        }
        // The damage itself may stop the reading; the repair mends it first.
        Finding told = *damage;
        told.what = texts::kFoundRecordsUnexamined.arg(told.what, error.engineMessage());
        // Findings gathered before the error are kept; CheckCard sorts the damage into its place.
        return findings << told;
    }
    if (damage) {
        findings.prepend(*damage);
    }
    return findings;
}

}  // namespace

CardCheck CheckCard(FileSystem& fileSystem, const QString& cardFolder, const DefaultNames& defaults,
                    RandomSource& random) {
    const QString libraryPath = CardLibraryPath(cardFolder);
    ReadOnlyLibrary library(fileSystem, libraryPath);
    LibraryDb& db = library.Db();
    // Comes before the checks below, which query this library's tables.
    if (const QString problem = TablesProblem(db); !problem.isEmpty()) {
        throw SessionError(texts::kLibraryUncheckable.arg(libraryPath, problem));
    }
    CardCheck check;
    check.cardFolder = cardFolder;
    check.findings = LibraryFolderFindings(fileSystem, cardFolder);
    check.findings += HeaderFindings(db);
    check.findings += ExamineLibrary(db, fileSystem, cardFolder, defaults, random);
    SortByKind(check.findings);
    return check;
}

}  // namespace orvane
