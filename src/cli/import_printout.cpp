/*
 * Splits an import's outcome between two streams, the files left out on the error stream and the
 * counts on the output stream, so that redirected output holds the counts alone.
 */
#include "cli/import_printout.h"

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/terminal_text.h"
#include "import/import_report.h"
#include "import/import_run.h"

namespace orvane::cli {

void PrintNotImported(CliContext& context, const ImportReport& report) {
    for (const QString& line : ImportReportLines(report)) {
        context.err << TerminalText(line) << "\n";
    }
}

void PrintImportReport(CliContext& context, const ImportReport& report) {
    PrintNotImported(context, report);
    // The values must stay in the order of the text's placeholders.
    context.out << texts::kCliImported.arg(report.accepted)
                       .arg(report.skipped)
                       .arg(report.alreadyInLibrary)
                       .arg(report.failedToCopy);
}

}  // namespace orvane::cli
