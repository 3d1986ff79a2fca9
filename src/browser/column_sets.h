#pragma once

#include "browser/browser_list.h"

namespace orvane {

// The column layouts of the library's levels.
enum class ColumnSet { Root, Songs, Artists, Albums, Genres, Playlists };

// A songs level's columns: the number, then title, artist, album and genre (2 to 5, the ones
// edited in place), then the track number.
inline constexpr int kSongGenreColumn = 5;

// Appends the set's columns to `list`, sized from the list's current width less 20 pixels;
// they keep those widths until the next level is built.
void AddColumnSet(ListingSink& list, ColumnSet set);

// The width `rule` gives a column of a list `width` wide whose pixel is `pixelLength` long.
double ColumnWidthFor(const ColumnWidthRule& rule, double width, double pixelLength);

}  // namespace orvane
