#include "browser/column_sets.h"

#include <QList>

namespace orvane {

namespace {

struct ColumnSpec {
    const char16_t* key;
    const char16_t* header;
    // width = share * (W - reserved * p) + fixed * p
    double share;
    double reserved;
    double fixed;
    ColumnAlignment alignment;
};

QList<ColumnSpec> Specs(ColumnSet set) {
    constexpr auto L = ColumnAlignment::Left;
    constexpr auto C = ColumnAlignment::Centre;
    const ColumnSpec number{u"a0", u"", 0, 0, 30, L};
    switch (set) {
        case ColumnSet::Root:
            return {number,
                    {u"a1", u"Music Database - Root", 1, 130, 0, L},
                    {u"a2", u"Items count", 0, 0, 80, C}};
        case ColumnSet::Songs:
            return {number,
                    {u"a1", u"Title", 0.4, 50, 0, L},
                    {u"a2", u"Author", 0.2, 50, 0, C},
                    {u"a3", u"Album", 0.2, 50, 0, C},
                    {u"a4", u"Genre", 0.2, 50, 0, C}};
        case ColumnSet::Artists:
            return {
                number, {u"a1", u"Artist", 1, 130, 0, L}, {u"a2", u"Albums count", 0, 0, 80, C}};
        case ColumnSet::Albums:
            return {number,
                    {u"a1", u"Album Name", 0.7, 130, 0, L},
                    {u"a2", u"Genre", 0.3, 130, 0, C},
                    {u"a3", u"Songs count", 0, 0, 80, C}};
        case ColumnSet::Genres:
            return {number, {u"a1", u"Genre", 1, 130, 0, L}, {u"a3", u"Songs count", 0, 0, 80, C}};
        case ColumnSet::Playlists:
            return {number,
                    {u"a1", u"Playlist name", 1, 130, 0, L},
                    {u"a3", u"Songs count", 0, 0, 80, C}};
    }
    return {};
}

}  // namespace

void AddColumnSet(ListingSink& list, ColumnSet set) {
    const double w = list.Width();
    const double p = list.PixelLength();
    for (const ColumnSpec& spec : Specs(set)) {
        const double width = spec.share * (w - spec.reserved * p) + spec.fixed * p;
        list.AddColumn(BrowserColumn{QString::fromUtf16(spec.key), QString::fromUtf16(spec.header),
                                     width, spec.alignment});
    }
}

}  // namespace orvane
