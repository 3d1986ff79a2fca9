#pragma once

#include <QString>
#include <optional>

namespace orvane::cli {

// A row's key as a word on the command line names it, as ls prints it: "SID_20" or a folder's
// path ("/Album/12"); a bare number is a song's key. Nothing for any other word.
std::optional<QString> RowKeyOf(const QString& word);

}  // namespace orvane::cli
