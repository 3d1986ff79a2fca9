#pragma once

#include "platform/tr_text.h"

// The texts of the playlist files' readers, marked for translation in the context
// "playlist_files".
namespace orvane::texts {

inline constexpr TrText kPlaylistNotXml{
    "playlist_files",
    QT_TRANSLATE_NOOP("playlist_files", "it is not well-formed XML (line %1: %2)")};

}  // namespace orvane::texts
