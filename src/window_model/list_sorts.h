#pragma once

#include <QMap>
#include <QString>

#include "browser/arranged_table.h"
#include "browser/virtual_path.h"

namespace orvane {

class Settings;

// The order the user chose last for each kind of level, shown again on every level of that
// kind and kept in the settings key "ListSort", beside the window's eight: "AlbumSongs:6
// Artists:-2" (the kind, the column sorted by, negative when descending). An album's songs
// are one kind whether the album was opened from the albums or from its artist.
class ListSorts {
public:
    // Reads the key without adding it to the items the store will save. Entries that are not
    // a name, a colon and a number other than 0 are left out.
    static ListSorts Peek(const Settings& settings);
    void Write(Settings& settings) const;

    // The order a level of `level`'s kind opens in: its own (column 0) when none was chosen.
    ArrangedTable::SortKey For(BrowserLevel level) const;
    void Remember(BrowserLevel level, ArrangedTable::SortKey sort);

private:
    // By the kind's name; kinds this program does not know are kept as they were read.
    QMap<QString, ArrangedTable::SortKey> sorts_;
};

}  // namespace orvane
