/*
 * Moves the default artist, album and genre names between the settings and a DefaultNames. Both
 * ways of reading pass through FromTexts, so a blank or missing setting never yields an empty
 * name; Write stores the fields as they are.
 */
#include "settings/default_names.h"

#include "platform/text.h"
#include "settings/settings.h"

namespace orvane {

namespace {

QString OrFallback(const QString& text, const QString& fallback) {
    const QString trimmed = TrimSpaces(text);
    return trimmed.isEmpty() ? fallback : trimmed;
}

const QString kArtistKey = QStringLiteral("DefaultArtist");
const QString kAlbumKey = QStringLiteral("DefaultAlbum");
const QString kGenreKey = QStringLiteral("DefaultGenre");

}  // namespace

DefaultNames DefaultNames::FromTexts(const QString& artist, const QString& album,
                                     const QString& genre) {
    // A fresh object already holds the fallback texts, so each field serves as its own fallback.
    DefaultNames names;
    names.artist = OrFallback(artist, names.artist);
    names.album = OrFallback(album, names.album);
    names.genre = OrFallback(genre, names.genre);
    return names;
}

DefaultNames DefaultNames::Read(Settings& settings) {
    // GetItem may append an item to the store, and C++ leaves the order of evaluating arguments
    // open; separate statements keep the saved order fixed.
    const QString artist = settings.GetItem(kArtistKey);
    const QString album = settings.GetItem(kAlbumKey);
    const QString genre = settings.GetItem(kGenreKey);
    return FromTexts(artist, album, genre);
}

DefaultNames DefaultNames::Peek(const Settings& settings) {
    return FromTexts(settings.PeekItem(kArtistKey), settings.PeekItem(kAlbumKey),
                     settings.PeekItem(kGenreKey));
}

void DefaultNames::Write(Settings& settings) const {
    settings.SetItem(kArtistKey, artist);
    settings.SetItem(kAlbumKey, album);
    settings.SetItem(kGenreKey, genre);
}

}  // namespace orvane
