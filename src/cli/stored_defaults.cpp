/*
 * Reads stored settings through Peek on a temporary Settings object, which is built only when the
 * settings file exists; without the file callers get default-constructed values.
 */
#include "cli/stored_defaults.h"

#include <QFile>

#include "import/import_settings.h"
#include "platform/app_paths.h"
#include "settings/settings.h"

namespace orvane::cli {

DefaultNames StoredDefaults(const AppPaths& paths) {
    if (!QFile::exists(paths.SettingsFile())) {
        return {};
    }
    return DefaultNames::Peek(Settings(paths.SettingsFile()));
}

ImportOptions StoredImportOptions(const AppPaths& paths) {
    // Only the conversion comes from the file; the other options keep their defaults.
    ImportOptions options;
    if (QFile::exists(paths.SettingsFile())) {
        options.conversion = ImportSettings::Peek(Settings(paths.SettingsFile())).Conversion();
    }
    return options;
}

}  // namespace orvane::cli
