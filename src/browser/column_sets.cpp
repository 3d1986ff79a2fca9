/*
 * Defines the column layout for each kind of library level and adds it to a list. AddColumnSet
 * reads the list's width and pixel length once, turns each spec's rule into a width, and passes
 * the rule along so the widths can be worked out again after a resize.
 */
#include "browser/column_sets.h"

#include <QList>

#include "browser/browser_texts.h"

namespace orvane {

namespace {

struct ColumnSpec {
    const char16_t* key;
    QString header;
    ColumnWidthRule rule;
    ColumnAlignment alignment;
};

QList<ColumnSpec> Specs(ColumnSet set) {
    constexpr auto L = ColumnAlignment::Left;
    constexpr auto C = ColumnAlignment::Centre;
    const ColumnSpec number{u"a0", QString(), {0, 0, 30}, L};
    switch (set) {
        case ColumnSet::Root:
            return {number,
                    {u"a1", texts::kColumnRoot, {1, 130, 0}, L},
                    {u"a2", texts::kColumnItemsCount, {0, 0, 80}, C}};
        case ColumnSet::Songs:
            // At a width of 600 with one-unit pixels, the shares of 600 - 110 = 490 give 196 and
            // three times 98; with the fixed 30 and 60 that makes 580, leaving 20 pixels free. For
            // this to hold in a set, the shares must add up to 1 and the reserve must be the fixed
            // pixels plus 20.
            return {number,
                    {u"a1", texts::kColumnTitle, {0.4, 110, 0}, L},
                    {u"a2", texts::kColumnAuthor, {0.2, 110, 0}, C},
                    {u"a3", texts::kColumnAlbum, {0.2, 110, 0}, C},
                    {u"a4", texts::kColumnGenre, {0.2, 110, 0}, C},
                    {u"a5", texts::kColumnTrack, {0, 0, 60}, C}};
        case ColumnSet::Artists:
            return {number,
                    {u"a1", texts::kColumnArtist, {1, 130, 0}, L},
                    {u"a2", texts::kColumnAlbumsCount, {0, 0, 80}, C}};
        case ColumnSet::Albums:
            return {number,
                    {u"a1", texts::kColumnAlbumName, {0.7, 130, 0}, L},
                    {u"a2", texts::kColumnGenre, {0.3, 130, 0}, C},
                    {u"a3", texts::kColumnSongsCount, {0, 0, 80}, C}};
        case ColumnSet::Genres:
            // The count keeps the key a3 that it has for albums, so a key does not always match
            // its column's position.
            return {number,
                    {u"a1", texts::kColumnGenre, {1, 130, 0}, L},
                    {u"a3", texts::kColumnSongsCount, {0, 0, 80}, C}};
        case ColumnSet::Playlists:
            return {number,
                    {u"a1", texts::kColumnPlaylistName, {1, 130, 0}, L},
                    {u"a3", texts::kColumnSongsCount, {0, 0, 80}, C}};
    }
    return {};
}

}  // namespace

void AddColumnSet(ListingSink& list, ColumnSet set) {
    const double w = list.Width();
    const double p = list.PixelLength();
    for (const ColumnSpec& spec : Specs(set)) {
        list.AddColumn(BrowserColumn{QString::fromUtf16(spec.key), spec.header,
                                     ColumnWidthFor(spec.rule, w, p), spec.alignment, spec.rule});
    }
}

// Both pixel amounts are scaled to the list's unit: with 15 units per pixel, a fixed 60 becomes
// 900.
double ColumnWidthFor(const ColumnWidthRule& rule, double width, double pixelLength) {
    return rule.share * (width - rule.reserved * pixelLength) + rule.fixed * pixelLength;
}

}  // namespace orvane
