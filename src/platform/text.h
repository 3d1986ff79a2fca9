#pragma once

#include <QString>

namespace orvane {

// Removes spaces (only U+0020, not tabs or other blanks) at both ends.
QString TrimSpaces(const QString& text);

// The text before the last "/" of a host path; a path ending in "/" loses only that "/".
// A path without "/" gives the empty text.
QString ParentFolder(const QString& path);

// The text with every surrogate that is not half of a pair replaced by U+FFFD, so that every
// conversion to UTF-8 (the library engine's, the file system's) gives the same bytes.
QString WithoutLoneSurrogates(QString text);

// `prefix`, `number` in decimal and `suffix`, made with one allocation: lists of tens of
// thousands of rows build a few of these per row.
QString WithNumber(QStringView prefix, qint64 number, QStringView suffix = {});

}  // namespace orvane
