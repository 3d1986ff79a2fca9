/*
 * Keeps one sort order per kind of level and turns the set into a single settings text and back.
 * Peek parses the text and Write rebuilds it; For and Remember go through KindOf, so levels that
 * share a kind name share an order.
 */
#include "window_model/list_sorts.h"

#include <QStringList>
#include <cstdlib>

#include "settings/settings.h"

namespace orvane {

namespace {

const QString kListSortKey = QStringLiteral("ListSort");

QString KindOf(BrowserLevel level) {
    using L = BrowserLevel;
    switch (level) {
        case L::Root:
            return QStringLiteral("Root");
        case L::AllSongs:
            return QStringLiteral("AllSongs");
        case L::Artists:
            return QStringLiteral("Artists");
        case L::ArtistAlbums:
            return QStringLiteral("ArtistAlbums");
        case L::ArtistSongs:
            return QStringLiteral("ArtistSongs");
        case L::ArtistAlbumSongs:
        case L::AlbumSongs:
            return QStringLiteral("AlbumSongs");
        case L::Albums:
            return QStringLiteral("Albums");
        case L::Genres:
            return QStringLiteral("Genres");
        case L::GenreSongs:
            return QStringLiteral("GenreSongs");
        case L::Playlists:
            return QStringLiteral("Playlists");
        case L::PlaylistSongs:
            return QStringLiteral("PlaylistSongs");
    }
    // An empty name would not survive a restart: its entry starts with the colon, which Peek
    // skips.
    return QString();
}

}  // namespace

ListSorts ListSorts::Peek(const Settings& settings) {
    ListSorts sorts;
    const QStringList entries = settings.PeekItem(kListSortKey).split(u' ', Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const qsizetype colon = entry.indexOf(u':');
        // indexOf gives -1 without a colon and 0 when the name before it is empty.
        if (colon < 1) {
            continue;
        }
        bool ok = false;
        // A short keeps std::abs within int's range; a larger number clears ok. "Artists:-2"
        // becomes column 2, descending.
        const int column = QStringView(entry).sliced(colon + 1).toShort(&ok);
        if (ok && column != 0) {
            sorts.sorts_.insert(entry.left(colon), {std::abs(column), column < 0});
        }
    }
    return sorts;
}

void ListSorts::Write(Settings& settings) const {
    QStringList entries;
    for (auto it = sorts_.begin(); it != sorts_.end(); ++it) {
        entries.append(it.key() + u':' +
                       QString::number(it->descending ? -it->column : it->column));
    }
    settings.SetItem(kListSortKey, entries.join(u' '));
}

ArrangedTable::SortKey ListSorts::For(BrowserLevel level) const {
    return sorts_.value(KindOf(level));
}

void ListSorts::Remember(BrowserLevel level, ArrangedTable::SortKey sort) {
    // Column 0 is stored as no entry at all, since Peek would drop a written 0.
    if (sort.column == 0) {
        sorts_.remove(KindOf(level));
    } else {
        sorts_.insert(KindOf(level), sort);
    }
}

}  // namespace orvane
