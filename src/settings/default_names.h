#pragma once

#include <QString>

#include "settings/settings_texts.h"

namespace orvane {

class Settings;

// The names that stand in for a missing artist, album or genre on import. Never empty.
struct DefaultNames {
    QString artist = texts::kDefaultArtist;
    QString album = texts::kDefaultAlbum;
    QString genre = texts::kDefaultGenre;

    // Each name trimmed of spaces at both ends; an empty one becomes its fallback.
    static DefaultNames FromTexts(const QString& artist, const QString& album,
                                  const QString& genre);
    // Reads "DefaultArtist", "DefaultAlbum" and "DefaultGenre", in that order.
    static DefaultNames Read(Settings& settings);
    // The same, without adding the keys to the items the store will save.
    static DefaultNames Peek(const Settings& settings);
    void Write(Settings& settings) const;
};

}  // namespace orvane
