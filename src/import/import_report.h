#pragma once

#include <QString>
#include <QStringList>

#include "convert/wma_conversion.h"
#include "import/import_run.h"

namespace orvane {

// The files a run did not import, then those it imported damaged, one line each:
// "path: reason". Empty when there is nothing to tell.
QStringList ImportReportLines(const ImportReport& report);
// A sentence over each kind: "3 files were not imported: 2 skipped, 1 already in the
// library. 1 song was imported from a damaged file.".
// REQUIRES: ImportReportLines(report) is not empty.
QString ImportReportSummary(const ImportReport& report);

// What the decoder skipped of a damaged source, as its line in the report gives it.
// REQUIRES: audio.Damaged().
QString DamagedSourceNote(const ConvertedAudio& audio);

}  // namespace orvane
