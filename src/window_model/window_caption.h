#pragma once

#include <QString>

#include "platform/progress.h"

namespace orvane {

// The window's caption with no operation running: "Docomo Orvane".
QString WindowCaption();

// The caption while an operation runs: its progress as a bracketed suffix of the plain one,
// "Docomo Orvane [Files copying - 45.3%]" (see PercentText for the figure).
QString WindowCaption(const Progress& progress);

}  // namespace orvane
