#pragma once

#include "import/import_run.h"
#include "settings/default_names.h"

namespace orvane {
class AppPaths;
}  // namespace orvane

namespace orvane::cli {

// The window's default names, without creating a settings file where none is.
DefaultNames StoredDefaults(const AppPaths& paths);

// The window's conversion settings, the same way: imports convert at the stored bit rate.
ImportOptions StoredImportOptions(const AppPaths& paths);

}  // namespace orvane::cli
