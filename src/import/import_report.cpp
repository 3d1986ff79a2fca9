#include "import/import_report.h"

#include "import/import_texts.h"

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
    const QString counts = parts.join(QStringLiteral(", "));
    return texts::kNotImported.forCount(report.notImported.size()).arg(counts);
}

}  // namespace orvane
