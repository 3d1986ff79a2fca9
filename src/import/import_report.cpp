/*
 * Keeps the tally of a run and puts it into words. Each event raises its counts and, unless the
 * song came in undamaged, leaves a note with the path and the reason. The report's lines come from
 * the notes alone, the summary from notes and counts together, so an event must change both.
 * `accepted` also counts files that were taken for songs but then failed or were cancelled.
 */
#include "import/import_report.h"

#include "import/import_texts.h"
#include "platform/platform_texts.h"

namespace orvane {

void ImportReport::Added() {
    ++accepted;
}

// A damaged source still gives a song, so its note stays out of notImported.
void ImportReport::AddedDamaged(const QString& path, const QString& note) {
    ++accepted;
    damaged.append({path, note});
}

void ImportReport::Skipped(const QString& path, const QString& reason) {
    ++skipped;
    notImported.append({path, reason});
}

// Puts these notes ahead of those already there: 2 places before 3 notes make 5, with the 2 in
// front.
void ImportReport::SkippedFirst(const QList<ImportNote>& places) {
    skipped += static_cast<int>(places.size());
    notImported = places + notImported;
}

void ImportReport::AlreadyInLibrary(const QString& path) {
    ++alreadyInLibrary;
    notImported.append({path, texts::kAlreadyInLibrary});
}

void ImportReport::NotCopied(const QString& path, const QString& note, const QString& reason) {
    ++accepted;
    // The test sees the count before it is raised, so only the first failure's reason is kept;
    // FinishCopies shows that one in its warning.
    if (failedToCopy++ == 0) {
        firstCopyFailure = reason;
    }
    notImported.append({path, note});
}

void ImportReport::CopyFailed(const QString& path, const QString& reason) {
    NotCopied(path, texts::kNotCopied.arg(reason), reason);
}

void ImportReport::Cancelled(const QString& path) {
    ++accepted;
    ++cancelled;
    notImported.append({path, texts::kNotImportedCancelled});
}

QStringList ImportReportLines(const ImportReport& report) {
    QStringList lines;
    lines.reserve(report.notImported.size() + report.damaged.size());
    for (const QList<ImportNote>* notes : {&report.notImported, &report.damaged}) {
        for (const ImportNote& note : *notes) {
            lines.append(texts::kReportLine.arg(note.path, note.reason));
        }
    }
    return lines;
}

QString ImportReportSummary(const ImportReport& report) {
    QStringList parts;
    if (report.skipped > 0) {
        parts.append(texts::kNotImportedSkipped.forCount(report.skipped));
    }
    if (report.alreadyInLibrary > 0) {
        parts.append(texts::kNotImportedPresent.forCount(report.alreadyInLibrary));
    }
    if (report.failedToCopy > 0) {
        parts.append(texts::kNotImportedNotCopied.forCount(report.failedToCopy));
    }
    if (report.cancelled > 0) {
        parts.append(texts::kNotImportedCancelledCount.forCount(report.cancelled));
    }
    QStringList sentences;
    const QString counts = parts.join(texts::kListSeparator.toString());
    // The total is the number of notes. It agrees with the counts listed after it because each
    // note in notImported was added together with one step of one of the four counts.
    if (!report.notImported.isEmpty()) {
        sentences.append(texts::kNotImported.forCount(report.notImported.size()).arg(counts));
    }
    if (!report.damaged.isEmpty()) {
        sentences.append(texts::kImportedDamaged.forCount(report.damaged.size()));
    }
    return sentences.join(u' ');
}

// Times are given in seconds with one decimal: 61240 ms read of 65000 ms declared gives "61.2" and
// "65.0". Dividing by 1000.0 keeps the fraction.
QString DamagedSourceNote(const ConvertedAudio& audio) {
    const QString read = QString::number(audio.DurationMs() / 1000.0, 'f', 1);
    const QString declared = QString::number(audio.declaredMs / 1000.0, 'f', 1);
    // Nothing missing leaves only damaged packets to tell, which is why the source must be
    // damaged: otherwise this would report 0 packets. The last text is for sources with both kinds
    // of damage.
    if (audio.MissingMs() == 0) {
        return texts::kDamagedPackets.forCount(audio.damagedPackets);
    }
    if (audio.damagedPackets == 0) {
        return texts::kDamagedMissing.arg(read, declared);
    }
    return texts::kDamagedPacketsAndMissing.forCount(audio.damagedPackets).arg(read, declared);
}

}  // namespace orvane
