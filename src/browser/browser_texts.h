/*
 * Holds the browser's visible texts as constants that pair a translation context with the English
 * source. The context is written twice in each: once as data in the TrText, once inside
 * QT_TRANSLATE_NOOP, which only marks the literal for Qt's lupdate tool and leaves it
 * untranslated. Context and source text together identify a translation, so rewording a text here
 * means its translations must be updated too.
 */
#pragma once

#include "platform/tr_text.h"

// The texts of the library browser, marked for translation in the context "browser".
namespace orvane::texts {

// The library list and the song details.
inline constexpr TrText kUpRow{"browser", QT_TRANSLATE_NOOP("browser", "..")};
// Shown at the top of an artist's albums; the brackets set it apart from the root's "All songs",
// which is a separate text to translate.
inline constexpr TrText kAllSongsRow{"browser", QT_TRANSLATE_NOOP("browser", "[All songs]")};
// The detail labels carry their own colon and trailing space, so a translation has to keep both.
inline constexpr TrText kDetailTitle{"browser", QT_TRANSLATE_NOOP("browser", "Title: ")};
inline constexpr TrText kDetailAuthor{"browser", QT_TRANSLATE_NOOP("browser", "Author: ")};
inline constexpr TrText kDetailAlbum{"browser", QT_TRANSLATE_NOOP("browser", "Album: ")};
inline constexpr TrText kDetailTrack{"browser", QT_TRANSLATE_NOOP("browser", "Track no.: ")};
inline constexpr TrText kDetailYear{"browser", QT_TRANSLATE_NOOP("browser", "Year: ")};
inline constexpr TrText kDetailGenre{"browser", QT_TRANSLATE_NOOP("browser", "Genre: ")};
inline constexpr TrText kDetailLength{"browser", QT_TRANSLATE_NOOP("browser", "Length: ")};
inline constexpr TrText kDetailAudio{"browser", QT_TRANSLATE_NOOP("browser", "Audio: ")};
// A unit rather than a label: the comma and space at the end are part of the text.
inline constexpr TrText kDetailKbps{"browser", QT_TRANSLATE_NOOP("browser", "kbps, ")};

// The library list's columns, rows and context menus.
inline constexpr TrText kColumnRoot{"browser",
                                    QT_TRANSLATE_NOOP("browser", "Music Database - Root")};
// Heads the counts of the root alone; other folder levels name what they count, albums or songs.
inline constexpr TrText kColumnItemsCount{"browser", QT_TRANSLATE_NOOP("browser", "Items count")};
inline constexpr TrText kColumnTitle{"browser", QT_TRANSLATE_NOOP("browser", "Title")};
// Heads the artist names on song levels; the Artists level uses kColumnArtist instead.
inline constexpr TrText kColumnAuthor{"browser", QT_TRANSLATE_NOOP("browser", "Author")};
// The song levels' heading; album levels use kColumnAlbumName.
inline constexpr TrText kColumnAlbum{"browser", QT_TRANSLATE_NOOP("browser", "Album")};
// Shared by the song, album and genre column sets, so one translation has to fit all three.
inline constexpr TrText kColumnGenre{"browser", QT_TRANSLATE_NOOP("browser", "Genre")};
inline constexpr TrText kColumnTrack{"browser", QT_TRANSLATE_NOOP("browser", "Track")};
inline constexpr TrText kColumnArtist{"browser", QT_TRANSLATE_NOOP("browser", "Artist")};
inline constexpr TrText kColumnAlbumsCount{"browser", QT_TRANSLATE_NOOP("browser", "Albums count")};
inline constexpr TrText kColumnAlbumName{"browser", QT_TRANSLATE_NOOP("browser", "Album Name")};
// Shared by the album, genre and playlist levels. For playlists the number counts items, so a
// repeated song counts each time.
inline constexpr TrText kColumnSongsCount{"browser", QT_TRANSLATE_NOOP("browser", "Songs count")};
inline constexpr TrText kColumnPlaylistName{"browser",
                                            QT_TRANSLATE_NOOP("browser", "Playlist name")};
// These five name the root's rows, in the order BuildRoot lists them.
inline constexpr TrText kRootAllSongs{"browser", QT_TRANSLATE_NOOP("browser", "All songs")};
inline constexpr TrText kRootArtists{"browser", QT_TRANSLATE_NOOP("browser", "Artists")};
inline constexpr TrText kRootAlbums{"browser", QT_TRANSLATE_NOOP("browser", "Albums")};
inline constexpr TrText kRootGenres{"browser", QT_TRANSLATE_NOOP("browser", "Genres")};
inline constexpr TrText kRootPlaylists{"browser", QT_TRANSLATE_NOOP("browser", "Playlists")};
inline constexpr TrText kMenuEditPlaylistTitle{"browser",
                                               QT_TRANSLATE_NOOP("browser", "Edit playlist title")};
inline constexpr TrText kMenuDeletePlaylist{"browser",
                                            QT_TRANSLATE_NOOP("browser", "Delete playlist...")};
inline constexpr TrText kMenuEditAlbumTitle{"browser",
                                            QT_TRANSLATE_NOOP("browser", "Edit album title")};
inline constexpr TrText kMenuEditAlbumGenre{"browser",
                                            QT_TRANSLATE_NOOP("browser", "Edit album genre")};
inline constexpr TrText kMenuDeleteAlbum{"browser",
                                         QT_TRANSLATE_NOOP("browser", "Delete album...")};
inline constexpr TrText kMenuEditArtistName{"browser",
                                            QT_TRANSLATE_NOOP("browser", "Edit artist name")};
// Names the artist's songs as what is deleted, where the other delete texts name the row's own
// kind.
inline constexpr TrText kMenuDeleteArtist{"browser",
                                          QT_TRANSLATE_NOOP("browser", "Delete artist's songs...")};
inline constexpr TrText kMenuEditGenreTitle{"browser",
                                            QT_TRANSLATE_NOOP("browser", "Edit genre title")};
inline constexpr TrText kMenuDeleteGenre{"browser",
                                         QT_TRANSLATE_NOOP("browser", "Delete genre...")};
// Title, artist, album and genre follow the order of columns 2 to 5 on a song level. The second
// says artist although its column is headed Author.
inline constexpr TrText kMenuEditSongTitle{"browser",
                                           QT_TRANSLATE_NOOP("browser", "Edit song title")};
inline constexpr TrText kMenuEditSongArtist{"browser",
                                            QT_TRANSLATE_NOOP("browser", "Edit song artist")};
inline constexpr TrText kMenuEditSongAlbum{"browser",
                                           QT_TRANSLATE_NOOP("browser", "Edit song album")};
inline constexpr TrText kMenuEditSongGenre{"browser",
                                           QT_TRANSLATE_NOOP("browser", "Edit song genre")};
inline constexpr TrText kMenuDeleteSong{"browser", QT_TRANSLATE_NOOP("browser", "Delete song...")};

// Editing in place.
inline constexpr TrText kSongGone{
    "browser", QT_TRANSLATE_NOOP("browser", "The song %1 is no longer in the library.")};
inline constexpr TrText kAlbumGone{
    "browser", QT_TRANSLATE_NOOP("browser", "The album %1 is no longer in the library.")};
// The one %1 stands for the song even when it is the artist that is missing, so the text leaves
// open which of the two is gone.
inline constexpr TrText kSongOrArtistGone{
    "browser",
    QT_TRANSLATE_NOOP("browser", "The song %1 or its artist is no longer in the library.")};
// Has no %1, unlike the text after it, so it is complete as it stands.
inline constexpr TrText kEditNotSavedClosed{
    "browser", QT_TRANSLATE_NOOP("browser", "The change was not saved: no library is open.")};
// A translation must keep the %1 after the colon, or the value filled in has no place to go.
inline constexpr TrText kEditNotSaved{"browser",
                                      QT_TRANSLATE_NOOP("browser", "The change was not saved: %1")};

// The playlist items below the rows' menus.
inline constexpr TrText kMenuAddToPlaylist{"browser",
                                           QT_TRANSLATE_NOOP("browser", "Add to playlist")};
inline constexpr TrText kMenuNewPlaylist{"browser",
                                         QT_TRANSLATE_NOOP("browser", "New playlist...")};
inline constexpr TrText kMenuRemoveFromPlaylist{
    "browser", QT_TRANSLATE_NOOP("browser", "Remove from playlist")};
inline constexpr TrText kMenuMoveUp{"browser", QT_TRANSLATE_NOOP("browser", "Move up")};
inline constexpr TrText kMenuMoveDown{"browser", QT_TRANSLATE_NOOP("browser", "Move down")};
inline constexpr TrText kMenuExportPlaylist{"browser",
                                            QT_TRANSLATE_NOOP("browser", "Export playlist...")};
inline constexpr TrText kMenuCopyToComputer{"browser",
                                            QT_TRANSLATE_NOOP("browser", "Copy to computer...")};

}  // namespace orvane::texts
