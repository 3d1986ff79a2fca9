/*
 * Carries a repair from the first check to the check afterwards. RepairCard connects the card's
 * library, lets MendLibrary change the working copy, writes it back by disconnecting and examines
 * the card again. The caught errors end the repair by filling in the report's failure text, and
 * whatever was reported up to then stays. Steps enter the report only after the write-back, so
 * they never describe changes that stayed in the working copy.
 */
#include "check/card_repair.h"

#include "check/broken_links.h"
#include "check/card_check.h"
#include "check/check_texts.h"
#include "check/key_counter_check.h"
#include "check/library_damage.h"
#include "check/song_files_check.h"
#include "check/unused_records.h"
#include "library/library_db.h"
#include "library/library_session.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/platform_texts.h"

namespace orvane {

namespace {

// The key counter, the records of missing files, unused records, broken links, the write-back
// and the check afterwards; each file no song names is one more.
constexpr int kFixedUnits = 6;

// Counts finished units and lets waiting window messages run after each one. It keeps references
// to the host and the callback, so both must outlive it.
class RepairProgress {
public:
    RepairProgress(Host& host, const std::function<void(int, int)>& onProgress)
        : host_(host), onProgress_(onProgress) {}
    void SetTotal(int total) { total_ = total; }
    void Advance() {
        ++done_;
        // The callback is optional, and calling an empty std::function would throw.
        if (onProgress_) {
            onProgress_(done_, total_);
        }
        host_.ProcessEvents();
    }

private:
    Host& host_;
    const std::function<void(int, int)>& onProgress_;
    int done_ = 0;
    int total_ = 0;
};

bool Holds(const CardCheck& check, FindingKind kind) {
    for (const Finding& finding : check.findings) {
        if (finding.kind == kind) {
            return true;
        }
    }
    return false;
}

// Mends the open working copy; the changes of the records stay together in one transaction.
QList<RepairStep> MendLibrary(LibrarySession& session, const DefaultNames& defaults,
                              RandomSource& random, RepairProgress& progress) {
    LibraryDb& db = session.Db();
    auto& services = session.Services();
    const QString cardFolder = session.ConnectedCardFolder();
    // Damage is mended before the survey reads the records, and outside the transaction opened
    // below.
    QList<RepairStep> steps = MendDamage(db);
    services.host.ProcessEvents();

    // Taken once, before any record is removed; the removal and the import further down both work
    // from it.
    const SongFileSurvey survey = SurveySongFiles(db, services.fileSystem, cardFolder);
    // Three files without a record give a total of 9: four units advance here, one for each file,
    // and two in RepairCard.
    progress.SetTotal(kFixedUnits + static_cast<int>(survey.unnamed.size()));
    Transaction transaction(db);
    if (const std::optional<RepairStep> counter = MendKeyCounter(db)) {
        steps.append(*counter);
    }
    progress.Advance();
    steps += RemoveDanglingRecords(db, services.host, cardFolder, survey);
    progress.Advance();
    // Removing songs above can leave other records unused, so this step follows it. Records made
    // while mending links come later and are not looked at here.
    steps += RemoveUnusedRecords(db);
    progress.Advance();
    steps += MendBrokenLinks(db, defaults);
    progress.Advance();
    // The clock is read once for the call, so the import gets a single time for all files.
    steps += ImportUnnamedFiles(db, services.host, cardFolder, survey, defaults, random,
                                services.clock.Now(), [&](qsizetype) { progress.Advance(); });
    transaction.Commit();
    return steps;
}

}  // namespace

RepairReport RepairCard(LibrarySession& session, const QString& cardFolder,
                        const DefaultNames& defaults, RandomSource& random,
                        const std::function<void(int done, int total)>& onProgress) {
    RepairReport report;
    // Tested before even the first check, so a busy session costs no reading of the card.
    if (session.Gate().HoldOff()) {
        report.failure = texts::kRepairBusy;
        return report;
    }
    auto& services = session.Services();
    try {
        report.before = CheckCard(services.fileSystem, cardFolder, defaults, random);
    } catch (const Error& error) {
        report.failure = error.message();
        return report;
    }
    if (report.before.Problems() == 0) {
        // With the same result as before and no failure text, Complete() returns true.
        report.after = report.before;
        return report;
    }

    // Lives until the function returns, covering the mending, the write-back and the second check.
    // This matters because the progress reports let window messages run in between.
    OperationGate::BusyScope busy(session.Gate());
    try {
        session.ConnectDatabase(cardFolder, CardTransaction::Admit::Repairable);
    } catch (const SessionError& error) {
        report.failure = error.message();
        return report;
    }
    RepairProgress progress(services.host, onProgress);
    QList<RepairStep> steps;
    try {
        // Kept in a local list for now, since the changes exist only in the working copy.
        steps = MendLibrary(session, defaults, random, progress);
    } catch (const Error& error) {
        // The text returned here becomes part of the failure message, so the call must come before
        // the message is built.
        const QString kept = session.AbandonChanges();
        report.failure = texts::kRepairStopped.arg(error.message(), kept);
        return report;
    }
    try {
        const CommitReport committed = session.DisconnectDatabase();
        if (!committed.unconfirmed.isEmpty()) {
            // A missing confirmation is only a warning; the repair goes on to the second check.
            report.warning = texts::kRepairUnconfirmed.arg(committed.unconfirmed);
        }
    } catch (const WriteBackError& error) {
        const QString kept = session.AbandonChanges();
        report.failure = texts::kRepairedLibraryKept.arg(error.message(), kept);
        return report;
    } catch (const SessionError& error) {
        report.failure = error.message();
        return report;
    }
    // The write-back has succeeded, so the steps stay in the report even if the second check
    // fails.
    report.steps = steps;
    progress.Advance();

    try {
        report.after = CheckCard(services.fileSystem, cardFolder, defaults, random);
    } catch (const Error& error) {
        // Complete() is false from here on although the changes were written back, and the
        // report's second check stays empty.
        report.failure = texts::kRepairNotRechecked.arg(error.message());
        return report;
    }
    // The connect and the write-back themselves finished these.
    const std::pair<FindingKind, const TrText*> finishedOnTheWay[] = {
        {FindingKind::PendingJournal, &texts::kRepairedJournal},
        {FindingKind::UnfinishedSession, &texts::kRepairedUnfinished},
        {FindingKind::TemporaryFile, &texts::kRepairedRemoved}};
    // A kind counts as finished only when the second check finds none of it. With two leftover
    // temporary files of which one remains, neither gets a step.
    for (const Finding& finding : report.before.findings) {
        for (const auto& [kind, done] : finishedOnTheWay) {
            if (finding.kind == kind && !Holds(report.after, kind)) {
                report.steps.append(
                    {kind,
                     done->arg(finding.paths.join(texts::kListSeparator.toString())),
                     {},
                     finding.paths});
            }
        }
    }
    progress.Advance();
    return report;
}

}  // namespace orvane
