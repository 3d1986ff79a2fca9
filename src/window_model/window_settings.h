#pragma once

#include <QRect>
#include <QSizeF>

#include "platform/file_system.h"
#include "settings/default_names.h"

namespace orvane {

class Settings;

// What the window keeps in "settings.ini": its geometry in pixels, the folder-sync help flag
// and the three default names.
struct WindowSettings {
    int folderSyncHelp = 0;
    QRect geometry;
    DefaultNames names;
};

// The window's smallest size: below it the frames would be cut.
inline constexpr int kFloorWidth = 600;
inline constexpr int kFloorHeight = 400;
// The size of a first start, before any is saved: room for every column of a songs level.
inline constexpr int kFirstWidth = 960;
inline constexpr int kFirstHeight = 640;

// Reads the eight keys in their stored order, raises the size to at least 600 x 400 and
// centres a position that lies left of or above the primary screen (`screen`, in pixels) or
// beyond it. A size larger than the screen shrinks to it (not below 600 x 400), and a window
// that starts on the screen but reaches past its far edge moves back onto it. A text that is
// no number, or a number that does not fit 32 bits, reads as 0. With no size stored at all (a
// first start), the window is 960 x 640, shrunk to the screen, and centred on it.
WindowSettings ReadWindowSettings(Settings& settings, QSizeF screen);

// Sets the eight keys from `values` and saves the store. When the file cannot be written the
// previous file stays whole and the status says why.
IoStatus SaveWindowSettings(Settings& settings, const WindowSettings& values);

}  // namespace orvane
