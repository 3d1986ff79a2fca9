#pragma once

#include <QString>

namespace orvane {

// The about box's text, lines separated by CR LF.
QString AboutText();

}  // namespace orvane
