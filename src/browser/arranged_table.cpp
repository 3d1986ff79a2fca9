/*
 * Presents a level through a list of row indices: the table keeps the level's own order, and
 * filtering and sorting change only `shown_`. Each change of filter or sort ends in Arrange, which
 * rebuilds that list and the row numbers, but does nothing between ClearRows or ClearColumns and
 * LevelListed. Rows count from 1 in the table and as shown, but from 0 in `shown_`, `selected_`
 * and `search_`. The cached search forms must follow every change to a cell.
 */
#include "browser/arranged_table.h"

#include <algorithm>
#include <vector>

#include "browser/virtual_path.h"

namespace orvane {

ArrangedTable::ArrangedTable(TextRules rules, double width, double pixelLength)
    : rules_(rules), table_(width, pixelLength) {
    // Whether the collator exists later decides how SortShown compares texts. Numeric mode puts
    // "2" before "10".
    if (rules == TextRules::Japanese) {
        collator_.emplace(QLocale(QLocale::Japanese));
        collator_->setNumericMode(true);
        collator_->setCaseSensitivity(Qt::CaseInsensitive);
    }
}

void ArrangedTable::SetFilter(const QString& filter) {
    filter_ = filter;
    words_ = SearchWords(filter, rules_);
    Arrange();
}

// Repeated calls for column 3 give ascending, descending, ascending; another column starts
// ascending again.
void ArrangedTable::SortBy(int column) {
    sort_ = SortKey{column, sort_.column == column && !sort_.descending};
    Arrange();
}

void ArrangedTable::SetSort(SortKey sort) {
    sort_ = sort;
    Arrange();
}

// The filter and the sort stay, so that a level listed again can be shown as before; LevelListed
// drops them for a new level.
void ArrangedTable::ClearRows() {
    table_.ClearRows();
    shown_.clear();
    arranged_ = false;
    search_.clear();
    selected_ = -1;
    listing_ = true;
}

void ArrangedTable::ClearColumns() {
    table_.ClearColumns();
    listing_ = true;
}

// In an arranged table the new row goes last, whatever the filter and the sort, until the next
// Arrange. The position returned is the one as shown.
int ArrangedTable::AddRow(QString key, QString text) {
    const int added = table_.AddRow(std::move(key), std::move(text));
    if (!arranged_) {
        return added;
    }
    shown_.append(added - 1);
    return static_cast<int>(shown_.size());
}

void ArrangedTable::AppendCell(int row, CellKey key, QString text) {
    table_.AppendCell(Source(row), key, std::move(text));
    UpdateSearchRow(Source(row));
}

int ArrangedTable::RowCount() const {
    return arranged_ ? static_cast<int>(shown_.size()) : table_.RowCount();
}

// A selected row that the filter hides gives indexOf -1 and so position 0, "none"; `selected_` is
// kept, and the row is selected again once it shows.
int ArrangedTable::SelectedRow() const {
    if (selected_ < 0) {
        return 0;
    }
    return arranged_ ? static_cast<int>(shown_.indexOf(selected_)) + 1 : selected_ + 1;
}

// The level index is taken first, as Source reads the list changed below. Later rows then move up
// by one: with `shown_` 0, 4, 2, removing row 3 takes out index 2 and leaves 0, 3.
void ArrangedTable::RemoveRow(int row) {
    const int index = Source(row) - 1;
    table_.RemoveRow(index + 1);
    if (arranged_) {
        shown_.removeAt(row - 1);
        for (int& shown : shown_) {
            if (shown > index) {
                --shown;
            }
        }
    }
    // The cache may cover only the first rows of the level, so the removed row need not be in it.
    if (index < search_.size()) {
        search_.removeAt(index);
    }
    if (selected_ == index) {
        selected_ = -1;
    } else if (selected_ > index) {
        --selected_;
    }
}

void ArrangedTable::SetRowText(int row, const QString& text) {
    table_.SetRowText(Source(row), text);
}

void ArrangedTable::SetCellText(int row, int column, const QString& text) {
    table_.SetCellText(Source(row), column, text);
    UpdateSearchRow(Source(row));
}

void ArrangedTable::LevelListed(bool newLevel) {
    listing_ = false;
    if (newLevel) {
        filter_.clear();
        words_.clear();
        sort_ = SortKey{};
    }
    Arrange();
}

int ArrangedTable::HeadRows() const {
    const int up = UpRows();
    if (up == 1 && table_.RowCount() > 1 &&
        table_.RowKey(2).endsWith(QLatin1Char('/') + kAllSongsMarker)) {
        return 2;
    }
    return up;
}

// The ".." row is known by its empty number text, so Renumber must never give it a number.
int ArrangedTable::UpRows() const {
    return table_.RowCount() > 0 && table_.RowAt(1).text.isEmpty() ? 1 : 0;
}

void ArrangedTable::Arrange() {
    if (listing_) {
        return;
    }
    // With no filter and no sort the list is dropped and positions are the level's own again. The
    // numbers must be written anew, since they counted the rows as arranged.
    if (words_.isEmpty() && sort_.column == 0) {
        if (arranged_) {
            arranged_ = false;
            shown_.clear();
            Renumber();
        }
        return;
    }
    EnsureSearchRows();
    const int head = std::min(HeadRows(), table_.RowCount());
    QList<int> shown;
    shown.reserve(table_.RowCount());
    for (int index = 0; index < table_.RowCount(); ++index) {
        // Head rows pass unfiltered and come first in the list, which lets SortShown leave its
        // first `head` entries alone.
        if (index < head || HoldsEveryWord(search_[index].texts, words_)) {
            shown.append(index);
        }
    }
    if (sort_.column != 0) {
        SortShown(shown, head);
    }
    shown_ = std::move(shown);
    arranged_ = true;
    Renumber();
}

void ArrangedTable::SortShown(QList<int>& shown, int head) const {
    const int column = sort_.column;
    const bool descending = sort_.descending;
    // Rows that tie keep the level's order, whichever way the column is sorted.
    if (column < 2) {
        // The number column compares level indices, not texts, so "10." does not come before "2.".
        std::stable_sort(shown.begin() + head, shown.end(),
                         [descending](int a, int b) { return descending ? b < a : a < b; });
        return;
    }
    if (!collator_) {
        std::stable_sort(shown.begin() + head, shown.end(), [&](int a, int b) {
            const int order = CompareNaturally(SearchText(a, column), SearchText(b, column));
            return descending ? order > 0 : order < 0;
        });
        return;
    }
    // Each text's collation key is made once, not at every comparison.
    struct Keyed {
        int index;
        QCollatorSortKey key;
    };
    // Keys are made from the texts as listed, not from their search forms. The sorted indices are
    // then written back after the head rows.
    std::vector<Keyed> keyed;
    keyed.reserve(shown.size() - head);
    for (auto it = shown.begin() + head; it != shown.end(); ++it) {
        keyed.push_back({*it, collator_->sortKey(table_.Text(*it + 1, column))});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [descending](const Keyed& a, const Keyed& b) {
        const int order = a.key.compare(b.key);
        return descending ? order > 0 : order < 0;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        shown[head + static_cast<qsizetype>(i)] = keyed[i].index;
    }
}

// Counting starts after the ".." row: with one such row, row 2 gets "1.". Only the rows shown are
// numbered.
void ArrangedTable::Renumber() {
    const int up = UpRows();
    const int rows = RowCount();
    for (int row = up + 1; row <= rows; ++row) {
        table_.SetRowText(Source(row), QString::number(row - up) + QLatin1Char('.'));
    }
}

// Does nothing for a row not cached yet; EnsureSearchRows makes it when needed. Cells "ab" and "c"
// give the texts "ab\nc\n" and the ends 2 and 4.
void ArrangedTable::UpdateSearchRow(int levelRow) {
    const int index = levelRow - 1;
    if (index >= search_.size()) {
        return;
    }
    SearchRow& search = search_[index];
    search.texts.clear();
    search.ends.clear();
    for (const BrowserTable::Cell& cell : table_.RowAt(levelRow).cells) {
        search.texts += SearchForm(cell.text, rules_);
        search.ends.append(search.texts.size());
        search.texts += QLatin1Char('\n');
    }
}

void ArrangedTable::EnsureSearchRows() {
    search_.reserve(table_.RowCount());
    while (search_.size() < table_.RowCount()) {
        search_.append(SearchRow{});
        UpdateSearchRow(static_cast<int>(search_.size()));
    }
}

// With ends 2 and 4, column 3 starts at 3, past the line break, and is 1 long. A row with too few
// cells gives an empty text. The view points into the cache and holds only until that row's entry
// changes.
QStringView ArrangedTable::SearchText(int levelIndex, int column) const {
    const SearchRow& search = search_[levelIndex];
    const qsizetype cell = column - 2;
    if (cell >= search.ends.size()) {
        return {};
    }
    const qsizetype start = cell == 0 ? 0 : search.ends[cell - 1] + 1;
    return QStringView(search.texts).sliced(start, search.ends[cell] - start);
}

}  // namespace orvane
