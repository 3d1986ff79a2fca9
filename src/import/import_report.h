#pragma once

#include <QString>
#include <QStringList>

#include "import/import_run.h"

namespace orvane {

class ASFMeta;

// Why an entry did not become a new song, as the report at the end of an import says it.
// Why the header `meta` read last is not a file the phone plays ("not a WMA 9 file: ...").
QString NotAcceptedReason(const ASFMeta& meta);
QString UnreadableHeaderReason(const QString& why);
QString TooLargeReason();
QString AlreadyInLibraryReason();
QString CopyFailedReason(const QString& why);

// The files a run did not import, one line each: "path: reason".
QStringList ImportReportLines(const ImportReport& report);
// One sentence over them: "3 files were not imported: 2 skipped, 1 already in the library."
QString ImportReportSummary(const ImportReport& report);

}  // namespace orvane
