#include "import/import_report.h"

#include "platform/texts.h"

namespace orvane {

QStringList ImportReportLines(const ImportReport& report) {
    QStringList lines;
    lines.reserve(report.notImported.size());
    for (const ImportNote& note : report.notImported) {
        lines.append(texts::kReportLine.arg(note.path, note.reason));
    }
    return lines;
}

QString ImportReportSummary(const ImportReport& report) {
    QStringList parts;
    if (report.skipped > 0) {
        parts.append(texts::kNotImportedSkipped.arg(report.skipped));
    }
    if (report.alreadyInLibrary > 0) {
        parts.append(texts::kNotImportedPresent.arg(report.alreadyInLibrary));
    }
    if (report.failedToCopy > 0) {
        parts.append(texts::kNotImportedNotCopied.arg(report.failedToCopy));
    }
    if (report.cancelled > 0) {
        parts.append(texts::kNotImportedCancelledCount.arg(report.cancelled));
    }
    const QString counts = parts.join(QStringLiteral(", "));
    const qsizetype total = report.notImported.size();
    return total == 1 ? texts::kNotImportedOne.arg(counts)
                      : texts::kNotImportedMany.arg(total).arg(counts);
}

}  // namespace orvane
