#pragma once

#include <QLocale>
#include <QString>

#include "platform/progress.h"

namespace orvane {

// What the status bar says beside a progress's bar: "copied 120 of 340 files, 45 MB of
// 120 MB", "converted 3 of 20 files", "removed 3 of 12 songs"; for another operation its label
// and what it counts ("Reading the card's library: 1.2 MB of 3.4 MB"), or its label alone
// while it has nothing to count ("Clearing database..."). Sizes in decimal units as `locale`
// writes them.
QString ProgressStatusText(const Progress& progress, const QLocale& locale);

}  // namespace orvane
