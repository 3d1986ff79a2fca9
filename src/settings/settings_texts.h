#pragma once

#include "platform/tr_text.h"

// The texts of the settings, marked for translation in the context "settings".
namespace orvane::texts {

// The default names of what an imported file does not name.
inline constexpr TrText kDefaultArtist{"settings", QT_TRANSLATE_NOOP("settings", "Unknown Artist")};
inline constexpr TrText kDefaultAlbum{"settings", QT_TRANSLATE_NOOP("settings", "Unknown Album")};
inline constexpr TrText kDefaultGenre{"settings", QT_TRANSLATE_NOOP("settings", "Unknown Genre")};

inline constexpr TrText kSettingsNotSaved{
    "settings", QT_TRANSLATE_NOOP("settings", "Could not save the settings to %1")};

}  // namespace orvane::texts
