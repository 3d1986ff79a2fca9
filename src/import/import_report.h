#pragma once

#include <QString>
#include <QStringList>

#include "import/import_run.h"

namespace orvane {

// The files a run did not import, one line each: "path: reason".
QStringList ImportReportLines(const ImportReport& report);
// One sentence over them: "3 files were not imported: 2 skipped, 1 already in the library.".
// REQUIRES: report.notImported is not empty.
QString ImportReportSummary(const ImportReport& report);

}  // namespace orvane
