#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace orvane {

class Host;
class KnownRecords;
class LibraryDb;
struct SongValues;

// A song's place on the card: its file name and its folder below "WM/", written the phone's
// way ("Artist\Album\").
struct CardPlace {
    QString fileName;
    QString rootPath;
};

struct AddedSong {
    qint32 key = 0;
    bool isNew = false;  // false: the library already held this title by this artist on this album
};

// Adds a song record with its artist, album artist, genre and album (found by name in
// `known`, or created and noted there), and its entry in the playlist `playlistKey` (none
// when below 0). A song whose title, artist and album the library already holds is not added
// again: its key comes back with isNew false. The counter rises by 1, or by 2 with a playlist
// entry. Lets events run after each step. REQUIRES: an open library, which `known` was read
// from; throws DbError or RangeError.
AddedSong AddSong(LibraryDb& db, Host& host, KnownRecords& known, const SongValues& song,
                  const CardPlace& place, qint32 playlistKey);

// The key of the song the library holds already under this title, artist and album, found
// in `known` as AddSong finds them: the key AddSong would return without adding anything.
// Nothing when AddSong would add the song. Writes nothing.
std::optional<qint32> FindSameSong(const KnownRecords& known, const SongValues& song);

// The name of an import run's playlist: "Orvane 2012/2/26 09:05:03" (date unpadded, time
// padded).
QString ImportPlaylistName(const QDateTime& start);

}  // namespace orvane
