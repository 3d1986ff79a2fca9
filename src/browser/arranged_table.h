#pragma once

#include <QCollator>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <optional>

#include "browser/browser_table.h"
#include "browser/search_text.h"

namespace orvane {

// A level's rows as the user arranges them: narrowed to the rows whose texts hold every word
// of a filter, and sorted by a column, naturally. The rows at the head of a level (the ".."
// row, and an artist's "[All songs]" row after it) keep their place and always show; the
// number column counts the rows as shown. Every position in the BrowserList operations is a
// position as shown. The window's list keeps its rows here. Under the Japanese text rules a
// sort follows the Japanese collation (kana before kanji, numbers by their value).
class ArrangedTable : public BrowserList {
public:
    struct SortKey {
        int column = 0;  // 0: the level's own order
        bool descending = false;

        bool operator==(const SortKey&) const = default;
    };

    explicit ArrangedTable(TextRules rules = TextRules::Plain, double width = 600,
                           double pixelLength = 1);

    // Every row of the level in the level's order, shown or not.
    const BrowserTable& Level() const { return table_; }
    const QList<BrowserColumn>& Columns() const { return table_.Columns(); }
    // REQUIRES: 1 <= row <= RowCount().
    const BrowserTable::Row& RowAt(int row) const { return table_.RowAt(Source(row)); }
    QString Text(int row, int column) const { return table_.Text(Source(row), column); }

    const QString& Filter() const { return filter_; }
    SortKey Sort() const { return sort_; }
    // Shows only the rows whose texts, all but the number, hold every word of `filter`, in
    // search form (SearchForm); an empty filter shows every row.
    void SetFilter(const QString& filter);
    // Sorts the rows by `column` (from 1), or reverses them when they are sorted by it
    // already. Column 1, the number, stands for the level's own order.
    void SortBy(int column);
    // Shows the rows in `sort`'s order.
    void SetSort(SortKey sort);

    void SetWidth(double width) { table_.SetWidth(width); }
    // Selects the row at a position as shown (0: none); it stays selected while it shows.
    void Select(int row) { selected_ = row == 0 ? -1 : Source(row) - 1; }

    void ClearRows() override;
    void ClearColumns() override;
    void AddColumn(const BrowserColumn& column) override { table_.AddColumn(column); }
    int AddRow(QString key, QString text) override;
    void AppendCell(int row, CellKey key, QString text) override;
    int RowCount() const override;
    QString RowKey(int row) const override { return table_.RowKey(Source(row)); }
    int ColumnCount() const override { return table_.ColumnCount(); }
    double ColumnWidth(int column) const override { return table_.ColumnWidth(column); }
    double Width() const override { return table_.Width(); }
    double PixelLength() const override { return table_.PixelLength(); }
    int SelectedRow() const override;
    int LevelRow(int row) const override { return Source(row); }
    void SelectRow(int row) override { Select(row); }
    void ProcessEvents() override {}
    void RemoveRow(int row) override;
    void SetRowText(int row, const QString& text) override;
    void SetCellText(int row, int column, const QString& text) override;
    void LevelListed(bool newLevel) override;

private:
    // A row's texts but the number, in search form, each followed by "\n" (which no filter
    // word holds): the text of column c ends at ends[c - 2].
    struct SearchRow {
        QString texts;
        QVarLengthArray<qsizetype, 4> ends;
    };

    // The level's row (from 1) shown at `row`.
    int Source(int row) const { return arranged_ ? shown_[row - 1] + 1 : row; }
    // The rows at the head of the level that never move: the unnumbered ".." row, and the
    // "[All songs]" row after it.
    int HeadRows() const;
    int UpRows() const;
    void Arrange();
    void SortShown(QList<int>& shown, int head) const;
    void Renumber();
    void UpdateSearchRow(int levelRow);
    void EnsureSearchRows();
    QStringView SearchText(int levelIndex, int column) const;

    TextRules rules_;
    // The Japanese collation, under the Japanese rules.
    std::optional<QCollator> collator_;
    BrowserTable table_;
    // While `arranged_`, the level's rows (from 0) in the order shown; else all in order.
    QList<int> shown_;
    bool arranged_ = false;
    // Between the start of a listing and LevelListed: rows are coming in the level's order.
    bool listing_ = false;
    QString filter_;
    QStringList words_;
    SortKey sort_;
    // For the first search_.size() rows of the level, made when first needed.
    QList<SearchRow> search_;
    int selected_ = -1;  // the level's row, from 0
};

}  // namespace orvane
