#pragma once

#include <QString>
#include <optional>

#include "cli/cli.h"

namespace orvane::cli {

// The card folder the command works on: from --card DIR (a card folder holding
// WM_SYSTEM/ldb.db, or a volume root holding PRIVATE/DOCOMO/MMFILE/WM_SYSTEM/ldb.db), or
// else from DetectPhoneCard over context.volumes. Nothing, with a message on context.err,
// when there is none. The folder is absolute and ends in "/".
std::optional<QString> ResolveCardFolder(CliContext& context);

}  // namespace orvane::cli
