#pragma once

namespace orvane {
struct ImportReport;
}

namespace orvane::cli {

struct CliContext;

// Every file the import left out, with its reason, on stderr.
void PrintNotImported(CliContext& context, const ImportReport& report);
// PrintNotImported, then the import's counts on stdout.
void PrintImportReport(CliContext& context, const ImportReport& report);

}  // namespace orvane::cli
