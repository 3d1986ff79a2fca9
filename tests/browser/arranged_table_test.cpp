#include "browser/arranged_table.h"

#include <QTest>

#include "browser/library_browser.h"
#include "browser/search_text.h"
#include "browser_scene.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// The library the arrangements are checked on; "/All songs" lists it by title as SQLite
// orders them: Déjà Vu, Track 1, Track 10, Track 2.
struct Arranged {
    BrowserScene scene;
    ArrangedTable table;
    LibraryBrowser browser{table};

    Arranged() {
        scene.AddSong(QStringLiteral("Track 10"), QStringLiteral("Ann"), QStringLiteral("First"),
                      QStringLiteral("Rock"));
        scene.AddSong(QStringLiteral("Track 2"), QStringLiteral("Ann"), QStringLiteral("First"),
                      QStringLiteral("Rock"));
        scene.AddSong(QStringLiteral("Track 1"), QStringLiteral("Bob"), QStringLiteral("Second"),
                      QStringLiteral("Jazz"));
        scene.AddSong(QStringLiteral("Déjà Vu"), QStringLiteral("Beyoncé"), QStringLiteral("B'Day"),
                      QStringLiteral("R&B"));
        Open(QStringLiteral("/All songs"));
    }
    void Open(const QString& path) {
        browser.SetCurrentPath(path);
        browser.Refresh(scene.db);
    }
    // Each row shown as "number name" (".." without a number).
    QStringList Shown() const {
        QStringList rows;
        for (int row = 1; row <= table.RowCount(); ++row) {
            rows << (table.RowAt(row).text + u' ' + table.Text(row, 2)).trimmed();
        }
        return rows;
    }
};

}  // namespace

class ArrangedTableTest : public QObject {
    Q_OBJECT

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
        QTest::newRow("Greek") << "Άλφα"
                               << "αλφα";
    }
    void searchFormSetsCaseAndAccentsAside() {
        QFETCH(QString, text);
        QFETCH(QString, form);
        QCOMPARE(SearchForm(text), form);
    }

    void compareNaturally_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("by value") << "track 2"
                                  << "track 10" << -1;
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
        QTest::newRow("fewer zeros first") << "7"
                                           << "07" << -1;
        QTest::newRow("zeros only break ties") << "x 007 y"
                                               << "x 7 z" << -1;
        QTest::newRow("beyond 64 bits") << "99999999999999999999"
                                        << "100000000000000000000" << -1;
    }
    void compareNaturally() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(CompareNaturally(a, b), order);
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
        QTest::newRow("words anywhere in the row")
            << "ann rock" << QStringList{"..", "1. Track 10", "2. Track 2"};
        QTest::newRow("case and accents set aside")
            << "BEYONCE deja" << QStringList{"..", "1. Déjà Vu"};
        QTest::newRow("part of a word")
            << "TRACK 1" << QStringList{"..", "1. Track 1", "2. Track 10"};
        QTest::newRow("no row") << "ann jazz" << QStringList{".."};
    }
    void filterShowsRowsHoldingEveryWord() {
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        Arranged f;
        f.table.SetFilter(filter);
        QCOMPARE(f.Shown(), shown);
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
        f.table.SortBy(3);
        QCOMPARE(f.Shown(),
                 (QStringList{"..", "1. Track 1", "2. Déjà Vu", "3. Track 10", "4. Track 2"}));
        f.table.SortBy(1);  // the number column: the level's own order
        QCOMPARE(f.Shown(),
                 (QStringList{"..", "1. Déjà Vu", "2. Track 1", "3. Track 10", "4. Track 2"}));
        f.table.SetFilter(QStringLiteral("track"));
        f.table.SortBy(2);
        f.table.SortBy(2);
        QCOMPARE(f.Shown(), (QStringList{"..", "1. Track 10", "2. Track 2", "3. Track 1"}));
    }

    // An artist's level: "..", then "[All songs]" numbered 1, then the albums from 2.
    void headRowsStayFirstAndShow() {
        Arranged f;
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
        f.table.SetFilter(QStringLiteral("zzz"));
        QCOMPARE(f.Shown(), (QStringList{"..", "1. [All songs]"}));
    }

    void sameLevelKeepsTheArrangementAnotherStartsAfresh() {
        Arranged f;
        f.table.SetFilter(QStringLiteral("track"));
        f.table.SortBy(2);
        f.browser.Refresh(f.scene.db);
        QCOMPARE(f.table.Filter(), QStringLiteral("track"));
        QCOMPARE(f.table.Sort(), (ArrangedTable::SortKey{2, false}));
        QCOMPARE(f.Shown(), (QStringList{"..", "1. Track 1", "2. Track 2", "3. Track 10"}));
        f.Open(QStringLiteral("/Album"));
        QCOMPARE(f.table.Filter(), QString());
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
        f.table.RemoveRow(2);  // Track 10
        QCOMPARE(f.table.SelectedRow(), 2);
        QCOMPARE(f.table.RowKey(2),
                 QStringLiteral("SID_") +
                     f.scene.Value(QStringLiteral("SELECT DB_Song_ID FROM songinfo WHERE "
                                                  "DB_Song_Title = 'Track 2'")));
        f.table.SetCellText(2, 2, QStringLiteral("Zebra"));
        f.table.SetFilter(QStringLiteral("track"));
        QCOMPARE(f.Shown(), (QStringList{"..", "1. Track 1"}));
        QCOMPARE(f.table.SelectedRow(), 0);  // Zebra does not show
        f.table.SetFilter(QString());
        f.table.SortBy(1);
        QCOMPARE(f.Shown(), (QStringList{"..", "1. Déjà Vu", "2. Track 1", "3. Zebra"}));
        QCOMPARE(f.table.SelectedRow(), 4);
    }
};

QTEST_GUILESS_MAIN(ArrangedTableTest)
#include "arranged_table_test.moc"
