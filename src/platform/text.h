#pragma once

#include <QString>

namespace orvane {

// Removes spaces (only U+0020, not tabs or other blanks) at both ends.
QString TrimSpaces(const QString& text);

}  // namespace orvane
