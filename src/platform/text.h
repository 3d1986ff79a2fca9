#pragma once

#include <QString>

namespace orvane {

// Removes spaces (only U+0020, not tabs or other blanks) at both ends.
QString TrimSpaces(const QString& text);

// The text before the last "/" of a host path; a path ending in "/" loses only that "/".
// A path without "/" gives the empty text.
QString ParentFolder(const QString& path);

}  // namespace orvane
