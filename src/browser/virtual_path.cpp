/*
 * Reads the text paths of the virtual folders into a level and numeric ids. ParseVirtualPath
 * splits at the slashes and picks the level from the first name, matched with its case, and from
 * the number of parts. Ids pass through ReadId, so a part without leading digits becomes id 0
 * rather than an error.
 */
#include "browser/virtual_path.h"

#include <QList>
#include <limits>

namespace orvane {

qint64 ReadId(QStringView text) {
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 id = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            break;
        }
        const int digit = c.unicode() - u'0';
        // The test comes before the multiplication, so the product cannot overflow; once the
        // maximum is reached, further digits keep it there.
        id = id > (kMax - digit) / 10 ? kMax : id * 10 + digit;
    }
    return id;
}

qint64 ReadKeyId(QStringView key) {
    // Without a slash lastIndexOf gives -1, so the whole key is read from position 0.
    return ReadId(key.sliced(key.lastIndexOf(u'/') + 1));
}

std::optional<VirtualPath> ParseVirtualPath(const QString& path) {
    if (path == u"/") {
        return VirtualPath{BrowserLevel::Root};
    }
    // The leading slash makes the first part empty: "/Artist/7/12" gives four parts, with the name
    // at 1 and the ids at 2 and 3.
    const QList<QStringView> parts = QStringView(path).split(u'/');
    if (parts.size() < 2) {
        return std::nullopt;
    }
    const qsizetype count = parts.size();
    const QStringView name = parts[1];
    const auto id = [&](int index) { return ReadId(parts[index]); };

    if (name == u"All songs") {
        return VirtualPath{BrowserLevel::AllSongs};
    }
    if (name == u"Artist") {
        if (count == 2) {
            return VirtualPath{BrowserLevel::Artists};
        }
        if (count == 3) {
            return VirtualPath{BrowserLevel::ArtistAlbums, id(2)};
        }
        // The marker must be tested before the part is read as an id, since ReadId would turn it
        // into album 0.
        if (parts[3] == kAllSongsMarker) {
            return VirtualPath{BrowserLevel::ArtistSongs, id(2)};
        }
        return VirtualPath{BrowserLevel::ArtistAlbumSongs, id(2), id(3)};
    }
    const auto pick = [&](BrowserLevel folders, BrowserLevel songs) {
        // A name alone lists folders; a third part, even an empty one, selects songs, so "/Album/"
        // reads as album 0.
        return count == 2 ? VirtualPath{folders} : VirtualPath{songs, id(2)};
    };
    if (name == u"Album") {
        return pick(BrowserLevel::Albums, BrowserLevel::AlbumSongs);
    }
    if (name == u"Genre") {
        return pick(BrowserLevel::Genres, BrowserLevel::GenreSongs);
    }
    if (name == u"Playlist") {
        return pick(BrowserLevel::Playlists, BrowserLevel::PlaylistSongs);
    }
    return std::nullopt;
}

std::optional<qint32> PlaylistOfPath(const QString& path) {
    const std::optional<VirtualPath> parsed = ParseVirtualPath(path);
    // Id 0 is refused, so "/Playlist/x" gives nothing, and the upper bound keeps the cast to 32
    // bits from changing the value.
    if (!parsed || parsed->level != BrowserLevel::PlaylistSongs || parsed->firstId <= 0 ||
        parsed->firstId > std::numeric_limits<qint32>::max()) {
        return std::nullopt;
    }
    return static_cast<qint32>(parsed->firstId);
}

}  // namespace orvane
