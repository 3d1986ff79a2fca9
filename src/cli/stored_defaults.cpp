#include "cli/stored_defaults.h"

#include <QFile>

#include "platform/app_paths.h"
#include "settings/settings.h"

namespace orvane::cli {

DefaultNames StoredDefaults(const AppPaths& paths) {
    if (!QFile::exists(paths.SettingsFile())) {
        return {};
    }
    return DefaultNames::Peek(Settings(paths.SettingsFile()));
}

}  // namespace orvane::cli
