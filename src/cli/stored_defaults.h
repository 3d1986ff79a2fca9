#pragma once

#include "settings/default_names.h"

namespace orvane {
class AppPaths;
}  // namespace orvane

namespace orvane::cli {

// The window's default names, without creating a settings file where none is.
DefaultNames StoredDefaults(const AppPaths& paths);

}  // namespace orvane::cli
