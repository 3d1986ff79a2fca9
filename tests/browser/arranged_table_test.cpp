/*
 * Checks how the library list is filtered and sorted, from the text functions underneath up to
 * whole lists. Arranged fills a scene with songs, opens a level through a LibraryBrowser and reads
 * the rows back in the order shown, so a list test can compare plain strings, numbers included.
 * The text tests call SearchForm, TextRulesFor and CompareNaturally directly. The list tests build
 * an Arranged of their own, except japaneseFilter, which keeps two from one data row to the next.
 * Rows count from 1 and the first is "..", so the entry numbered 1 is at row 2.
 */
#include "browser/arranged_table.h"

#include <QTest>
#include <memory>

#include "browser/library_browser.h"
#include "browser/search_text.h"
#include "browser_scene.h"

using namespace orvane;
using namespace orvane::test;

// Lets TextRules be a column of test data, as japaneseSortFollowsTheCollation needs for addColumn
// and QFETCH. The macro specialises a Qt template, so it stands outside the namespaces.
Q_DECLARE_METATYPE(orvane::TextRules)

namespace {

// Songs as title, artist, album, genre.
using Songs = QList<QStringList>;

// The library the arrangements are checked on; "/All songs" lists it by title as SQLite
// orders them: Déjà Vu, Track 1, Track 10, Track 2.
const Songs kSongs{{"Track 10", "Ann", "First", "Rock"},
                   {"Track 2", "Ann", "First", "Rock"},
                   {"Track 1", "Bob", "Second", "Jazz"},
                   {"Déjà Vu", "Beyoncé", "B'Day", "R&B"}};

// Japanese names, listed in the order of their code points: Track 10, Track 2, あお, さくら,
// カタカナ, 東京タワー, 雨の日.
const Songs kJapaneseSongs{{"東京タワー", "サザン", "夏", "ポップ"},
                           {"雨の日", "サザン", "夏", "ポップ"},
                           {"さくら", "ゆず", "春", "フォーク"},
                           {"カタカナ", "ゆず", "春", "フォーク"},
                           {"あお", "ゆず", "春", "フォーク"},
                           {"Track 10", "Tokyo Drift", "Ｎｅｏｎ", "Rock"},
                           {"Track 2", "Tokyo Drift", "Ｎｅｏｎ", "Rock"}};

// A library, the arranged table and the browser that fills it, ready with "/All songs" open. Tests
// arrange through the table and change level through Open.
struct Arranged {
    BrowserScene scene;
    ArrangedTable table;
    // The browser is handed the table, so it must stay declared below it: members are built in the
    // order of their declaration and destroyed in reverse.
    LibraryBrowser browser{table};

    // Each song needs its four strings, as they are read by index without a check. The rules go to
    // the table when it is built, so comparing two sets of rules takes two objects.
    explicit Arranged(const Songs& songs = kSongs, TextRules rules = TextRules::Plain)
        : table(rules) {
        for (const QStringList& song : songs) {
            scene.AddSong(song[0], song[1], song[2], song[3]);
        }
        // Opened once the songs are in, because the level is read at the refresh. A song added
        // later needs another Refresh, as in headRowsStayFirstAndShow.
        Open(QStringLiteral("/All songs"));
    }
    // Goes to a level and reads it from the scene's library; the path comes first because the
    // refresh reads the level it names. Opening a different path also drops the filter and the
    // sort, so a test arranges after this call.
    void Open(const QString& path) {
        browser.SetCurrentPath(path);
        browser.Refresh(scene.db);
    }
    // Each row shown as "number name" (".." without a number).
    QStringList Shown() const {
        QStringList rows;
        for (int row = 1; row <= table.RowCount(); ++row) {
            // Column 2 is the name: a row with the text "1." and the name "Déjà Vu" gives "1. Déjà
            // Vu". Trimming removes the space that would otherwise stand before "..".
            rows << (table.RowAt(row).text + u' ' + table.Text(row, 2)).trimmed();
        }
        return rows;
    }
};

}  // namespace

class ArrangedTableTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Arranged> inJapanese_;
    // Both are built at the first data row of japaneseFilter and live as long as the test object.
    // A filter left by one data row is replaced by the next.
    std::unique_ptr<Arranged> inEnglish_;

private Q_SLOTS:
    void searchFormSetsCaseAndAccentsAside_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("form");
        QTest::newRow("ASCII") << "Track ONE"
                               << "track one";
        QTest::newRow("accents") << "Beyoncé Déjà"
                                 << "beyonce deja";
        QTest::newRow("capital with accent") << "ÉCOLE"
                                             << "ecole";
        QTest::newRow("full-width") << "Ｔｒａｃｋ １"
                                    << "track 1";
        // Setting accents aside is not limited to Latin letters: the capital alpha loses its
        // accent as well as its case.
        QTest::newRow("Greek") << "Άλφα"
                               << "αλφα";
    }
    void searchFormSetsCaseAndAccentsAside() {
        QFETCH(QString, text);
        QFETCH(QString, form);
        QCOMPARE(SearchForm(text), form);
    }

    // Japanese names match as Japanese users read them; the plain rules stay as they were.
    void searchFormUnderTheJapaneseRules_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("japanese");
        QTest::addColumn<QString>("plain");
        QTest::newRow("katakana as hiragana") << "アイウ"
                                              << "あいう"
                                              << "アイウ";
        QTest::newRow("half-width katakana") << "ｱｲｳ"
                                             << "あいう"
                                             << "アイウ";
        // A half-width voiced letter is two characters, the letter and its mark. The Japanese form
        // must join them into the single が, or it would not match the same name typed in full
        // width.
        QTest::newRow("half-width voiced mark") << "ｶﾞｯｺｳ"
                                                << "がっこう"
                                                << "カッコウ";
        QTest::newRow("voiced marks count") << "ガッコウ"
                                            << "がっこう"
                                            << "カッコウ";
        QTest::newRow("semi-voiced mark") << "パン"
                                          << "ぱん"
                                          << "ハン";
        // ヴ has a hiragana twin, ゔ, so it stays one character; the plain form drops the mark and
        // leaves ウ.
        QTest::newRow("vu") << "ヴァイオリン"
                            << "ゔぁいおりん"
                            << "ウァイオリン";
        QTest::newRow("voiced iteration mark") << "ヾ"
                                               << "ゞ"
                                               << "ヽ";
        // Hiragana has no single character for a voiced わ, so the expected form is わ followed by
        // the combining voiced mark, U+3099. It is written as an escape because a combining mark
        // is hard to see in the source.
        QTest::newRow("katakana without a hiragana twin")
            << "ヷ" << QStringLiteral("わ\u3099") << "ワ";
        QTest::newRow("kanji and the long vowel mark") << "東京タワー"
                                                       << "東京たわー"
                                                       << "東京タワー";
        QTest::newRow("full-width letters and digits") << "ＡＢＣ１２３"
                                                       << "abc123"
                                                       << "abc123";
        // The two kinds of mark part ways under the Japanese rules: the accent of é is dropped
        // while the voiced mark of が is kept.
        QTest::newRow("accents still set aside") << "Beyoncé"
                                                 << "beyonce"
                                                 << "beyonce";
        // The wide space becomes an ordinary one, which lets a filter typed with it split into
        // words. The plain form turns ず into す, since there the voiced mark is dropped like an
        // accent.
        QTest::newRow("full-width space") << "ゆず　カタ"
                                          << "ゆず かた"
                                          << "ゆす カタ";
    }
    void searchFormUnderTheJapaneseRules() {
        QFETCH(QString, text);
        QFETCH(QString, japanese);
        QFETCH(QString, plain);
        QCOMPARE(SearchForm(text, TextRules::Japanese), japanese);
        QCOMPARE(SearchForm(text, TextRules::Plain), plain);
        // Leaving the rules out must mean the plain ones.
        QCOMPARE(SearchForm(text), plain);
    }

    void textRulesFollowTheLanguage() {
        QCOMPARE(TextRulesFor(QLocale::Japanese), TextRules::Japanese);
        QCOMPARE(TextRulesFor(QLocale::English), TextRules::Plain);
        QCOMPARE(TextRulesFor(QLocale::German), TextRules::Plain);
    }

    void compareNaturally_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("by value") << "track 2"
                                  << "track 10" << -1;
        // Comparing character by character would put "10" before "9", since '1' is less than '9';
        // the whole number has to be read first.
        QTest::newRow("longer number") << "10"
                                       << "9" << 1;
        QTest::newRow("letters") << "abc"
                                 << "abd" << -1;
        QTest::newRow("equal") << "a1b2"
                               << "a1b2" << 0;
        QTest::newRow("second number") << "a1b2"
                                       << "a1b10" << -1;
        QTest::newRow("prefix first") << "track"
                                      << "track 1" << -1;
        QTest::newRow("empty first") << ""
                                     << "a" << -1;
        // The values are equal, so the leading zeros decide, which keeps two different texts from
        // comparing as equal.
        QTest::newRow("fewer zeros first") << "7"
                                           << "07" << -1;
        // The numbers 007 and 7 are equal in value, so the later letters y and z decide. If the
        // zeros counted at once, "x 007 y" would come last.
        QTest::newRow("zeros only break ties") << "x 007 y"
                                               << "x 7 z" << -1;
        // Twenty nines already exceed the largest 64-bit number, about 1.8 times 10 to the 19th,
        // so numbers must not be compared by converting them to an integer type.
        QTest::newRow("beyond 64 bits") << "99999999999999999999"
                                        << "100000000000000000000" << -1;
    }
    void compareNaturally() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(CompareNaturally(a, b), order);
        // Swapping the texts must flip the sign. Sorting relies on this, and it gives each data
        // row its opposite case for free.
        QCOMPARE(CompareNaturally(b, a), -order);
    }

    void filterShowsRowsHoldingEveryWord_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("none") << ""
                              << QStringList{"..", "1. Déjà Vu", "2. Track 1", "3. Track 10",
                                             "4. Track 2"};
        QTest::newRow("white space")
            << "  " << QStringList{"..", "1. Déjà Vu", "2. Track 1", "3. Track 10", "4. Track 2"};
        QTest::newRow("one word") << "track"
                                  << QStringList{"..", "1. Track 1", "2. Track 10", "3. Track 2"};
        // The words may come from different columns: "ann" is the artist and "rock" the genre of
        // the same song.
        QTest::newRow("words anywhere in the row")
            << "ann rock" << QStringList{"..", "1. Track 10", "2. Track 2"};
        QTest::newRow("case and accents set aside")
            << "BEYONCE deja" << QStringList{"..", "1. Déjà Vu"};
        // The filter is taken as the words "track" and "1", each found anywhere in the row. Track
        // 10 passes because it contains a 1, and Track 2 fails because its row has none.
        QTest::newRow("part of a word")
            << "TRACK 1" << QStringList{"..", "1. Track 1", "2. Track 10"};
        // Both words occur in the library, but in different songs, so no song passes. The ".." row
        // is not subject to the filter.
        QTest::newRow("no row") << "ann jazz" << QStringList{".."};
    }
    void filterShowsRowsHoldingEveryWord() {
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        Arranged f;
        f.table.SetFilter(filter);
        QCOMPARE(f.Shown(), shown);
    }

    void japaneseFilter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("japanese");
        QTest::addColumn<QStringList>("plain");
        // The plain rules find nothing because they keep hiragana and katakana apart; it is the
        // artist サザン that the Japanese rules match.
        QTest::newRow("hiragana for katakana")
            << "さざん" << QStringList{"..", "1. 東京タワー", "2. 雨の日"} << QStringList{".."};
        // This one works under both rules: the plain form of the filter and of サザン are both ササン,
        // full-width and without the mark.
        QTest::newRow("half-width katakana")
            << "ｻｻﾞﾝ" << QStringList{"..", "1. 東京タワー", "2. 雨の日"}
            << QStringList{"..", "1. 東京タワー", "2. 雨の日"};
        // Under the Japanese rules さざん is not ささん. Under the plain rules the mark is gone but the
        // name is still katakana, so neither list shows a song.
        QTest::newRow("voiced marks count") << "ささん" << QStringList{".."} << QStringList{".."};
        // The two words become ゆず, the artist, and かた, the start of カタカナ. The other songs by the
        // same artist lack the second word.
        QTest::newRow("full-width space between words")
            << "ユズ　かた" << QStringList{"..", "1. カタカナ"} << QStringList{".."};
        QTest::newRow("full-width letters") << "ＴＯＫＹＯ ２" << QStringList{"..", "1. Track 2"}
                                            << QStringList{"..", "1. Track 2"};
        QTest::newRow("a full-width album")
            << "neon" << QStringList{"..", "1. Track 10", "2. Track 2"}
            << QStringList{"..", "1. Track 10", "2. Track 2"};
        QTest::newRow("part of a title in hiragana")
            << "たわー" << QStringList{"..", "1. 東京タワー"} << QStringList{".."};
    }
    void japaneseFilter() {
        QFETCH(QString, filter);
        QFETCH(QStringList, japanese);
        QFETCH(QStringList, plain);
        // Filtering changes no song: the rows share their libraries.
        if (!inJapanese_) {
            inJapanese_ = std::make_unique<Arranged>(kJapaneseSongs, TextRules::Japanese);
            inEnglish_ = std::make_unique<Arranged>(kJapaneseSongs, TextRules::Plain);
        }
        inJapanese_->table.SetFilter(filter);
        QCOMPARE(inJapanese_->Shown(), japanese);
        inEnglish_->table.SetFilter(filter);
        QCOMPARE(inEnglish_->Shown(), plain);
    }

    // The Japanese collation: Latin first, numbers by their value, then kana with hiragana and
    // katakana interleaved, then kanji in the Japanese order (雨, read "ame", before 東京,
    // "toukyou"); the plain rules order by code point.
    void japaneseSortFollowsTheCollation_data() {
        QTest::addColumn<TextRules>("rules");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("Japanese") << TextRules::Japanese
                                  << QStringList{"..",        "1. Track 2",   "2. Track 10",
                                                 "3. あお",   "4. カタカナ",  "5. さくら",
                                                 "6. 雨の日", "7. 東京タワー"};
        QTest::newRow("plain") << TextRules::Plain
                               << QStringList{
                                      "..",        "1. Track 2",  "2. Track 10",   "3. あお",
                                      "4. さくら", "5. カタカナ", "6. 東京タワー", "7. 雨の日"};
    }
    void japaneseSortFollowsTheCollation() {
        QFETCH(TextRules, rules);
        QFETCH(QStringList, sorted);
        Arranged f(kJapaneseSongs, rules);
        f.table.SortBy(2);
        QCOMPARE(f.Shown(), sorted);
        // Sorting by the same column again reverses the order.
        f.table.SortBy(2);
        QStringList reversed{".."};
        // Builds the reversed list from the sorted one. Index 0 is "..", which does not move, so
        // the loop stops at 1. The last of eight, "7. 東京タワー", has index 7 and is numbered 8 - 7 =
        // 1; section drops the old number and keeps the rest, including the space inside "Track
        // 10".
        for (qsizetype i = sorted.size() - 1; i >= 1; --i) {
            reversed << QString::number(sorted.size() - i) + QStringLiteral(". ") +
                            sorted[i].section(u' ', 1);
        }
        QCOMPARE(f.Shown(), reversed);
        // Ties keep the level's order: the artists' songs in code-point order.
        f.table.SortBy(3);
        // Both songs are by the same artist. A title sort would put Track 2 first, so Track 10 in
        // front shows that the earlier sort by title leaves no trace.
        QCOMPARE(f.Shown().mid(1, 2), (QStringList{"1. Track 10", "2. Track 2"}));
    }

    void sortByAColumnNaturallyAndBack() {
        Arranged f;
        f.table.SortBy(2);
        QCOMPARE(f.Shown(),
                 (QStringList{"..", "1. Déjà Vu", "2. Track 1", "3. Track 2", "4. Track 10"}));
        f.table.SortBy(2);
        QCOMPARE(f.Shown(),
                 (QStringList{"..", "1. Track 10", "2. Track 2", "3. Track 1", "4. Déjà Vu"}));
        QCOMPARE(f.table.Sort(), (ArrangedTable::SortKey{2, true}));
        // Ties keep the level's order, both ways.
        f.table.SortBy(3);
        QCOMPARE(f.Shown(),
                 (QStringList{"..", "1. Track 10", "2. Track 2", "3. Déjà Vu", "4. Track 1"}));
        // Ann's songs stay as Track 10, Track 2 when the artists are reversed, so descending is
        // not the ascending list read backwards.
        f.table.SortBy(3);
        QCOMPARE(f.Shown(),
                 (QStringList{"..", "1. Track 1", "2. Déjà Vu", "3. Track 10", "4. Track 2"}));
        f.table.SortBy(1);  // the number column: the level's own order
        QCOMPARE(f.Shown(),
                 (QStringList{"..", "1. Déjà Vu", "2. Track 1", "3. Track 10", "4. Track 2"}));
        // A filter and a descending sort together: the shown rows are numbered again from 1,
        // without gaps for the hidden song.
        f.table.SetFilter(QStringLiteral("track"));
        f.table.SortBy(2);
        f.table.SortBy(2);
        QCOMPARE(f.Shown(), (QStringList{"..", "1. Track 10", "2. Track 2", "3. Track 1"}));
    }

    // An artist's level: "..", then "[All songs]" numbered 1, then the albums from 2.
    void headRowsStayFirstAndShow() {
        Arranged f;
        // An artist's path holds its key and not its name, so the key is looked up first.
        f.Open(QStringLiteral("/Artist/") +
               f.scene.Value(QStringLiteral("SELECT FK_Artist_ID FROM artist WHERE Artist_Name = "
                                            "'Ann'")));
        f.scene.AddSong(QStringLiteral("Other"), QStringLiteral("Ann"), QStringLiteral("Another"),
                        QStringLiteral("Rock"));
        f.browser.Refresh(f.scene.db);
        QCOMPARE(f.Shown(), (QStringList{"..", "1. [All songs]", "2. Another", "3. First"}));
        f.table.SortBy(2);
        f.table.SortBy(2);
        QCOMPARE(f.Shown(), (QStringList{"..", "1. [All songs]", "2. First", "3. Another"}));
        // No album matches, yet both head rows remain, so the way back and the artist's full song
        // list stay within reach.
        f.table.SetFilter(QStringLiteral("zzz"));
        QCOMPARE(f.Shown(), (QStringList{"..", "1. [All songs]"}));
    }

    void sameLevelKeepsTheArrangementAnotherStartsAfresh() {
        Arranged f;
        f.table.SetFilter(QStringLiteral("track"));
        f.table.SortBy(2);
        // Reading the same path again must keep the arrangement, because the list is refreshed
        // while the user is looking at it.
        f.browser.Refresh(f.scene.db);
        QCOMPARE(f.table.Filter(), QStringLiteral("track"));
        QCOMPARE(f.table.Sort(), (ArrangedTable::SortKey{2, false}));
        QCOMPARE(f.Shown(), (QStringList{"..", "1. Track 1", "2. Track 2", "3. Track 10"}));
        f.Open(QStringLiteral("/Album"));
        QCOMPARE(f.table.Filter(), QString());
        // A default SortKey stands for the level's own order, in which the albums then appear.
        QCOMPARE(f.table.Sort(), ArrangedTable::SortKey{});
        QCOMPARE(f.Shown(), (QStringList{"..", "1. B'Day", "2. First", "3. Second"}));
    }

    // The item commands work on rows as shown.
    void changesWhileArrangedReachTheRightRows() {
        Arranged f;
        f.table.SortBy(2);
        f.table.SortBy(2);  // Track 10, Track 2, Track 1, Déjà Vu
        f.table.Select(3);
        QCOMPARE(f.table.SelectedRow(), 3);
        // The selected song moves up from row 3 to row 2 when the row above it goes, so the
        // selection follows the song and not the position.
        f.table.RemoveRow(2);  // Track 10
        QCOMPARE(f.table.SelectedRow(), 2);
        // The key proves that the row now at 2 is Track 2; a removal that used the unsorted order
        // would have taken a different song.
        QCOMPARE(f.table.RowKey(2),
                 QStringLiteral("SID_") +
                     f.scene.Value(QStringLiteral("SELECT DB_Song_ID FROM songinfo WHERE "
                                                  "DB_Song_Title = 'Track 2'")));
        // Renames the selected song as shown. The filter below then has to look at the new text,
        // which no longer contains "track".
        f.table.SetCellText(2, 2, QStringLiteral("Zebra"));
        f.table.SetFilter(QStringLiteral("track"));
        QCOMPARE(f.Shown(), (QStringList{"..", "1. Track 1"}));
        QCOMPARE(f.table.SelectedRow(), 0);  // Zebra does not show
        f.table.SetFilter(QString());
        f.table.SortBy(1);
        QCOMPARE(f.Shown(), (QStringList{"..", "1. Déjà Vu", "2. Track 1", "3. Zebra"}));
        // Hiding the selected row does not forget it: with the filter gone, Zebra is selected
        // again, now at row 4 of the level's own order.
        QCOMPARE(f.table.SelectedRow(), 4);
    }
};

// Runs with a core application and no window system, so the tests must not create anything that
// needs a GUI.
QTEST_GUILESS_MAIN(ArrangedTableTest)
#include "arranged_table_test.moc"
