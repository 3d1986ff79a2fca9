#include "browser/library_browser.h"

#include <QTest>
#include <memory>

#include "browser_scene.h"

using namespace orvane;
using namespace orvane::test;

Q_DECLARE_METATYPE(DoubleClickAction::Kind)

// Double-clicks on the list, and the search for the column under the pointer.
class LibraryBrowserTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BrowserScene> s_;
    std::unique_ptr<LibraryBrowser> browser_;
    qint32 song_ = 0;

private Q_SLOTS:
    void initTestCase() {
        s_ = std::make_unique<BrowserScene>();
        song_ = s_->AddSong(QStringLiteral("One"), QStringLiteral("Nova"), QStringLiteral("Blue"),
                            QStringLiteral("Pop"));
    }
    void init() {
        browser_ = std::make_unique<LibraryBrowser>(s_->table);
        browser_->SetCurrentPath(QStringLiteral("/All songs"));
        browser_->Refresh(s_->db);
    }

    // Songs columns at W = 2000, p = 2: 60, 760, 380, 380, 380 wide.
    void columnUnderPointer_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("column");
        QTest::newRow("left of the list") << -5.0 << 1;
        QTest::newRow("start") << 0.0 << 1;
        QTest::newRow("inside 1") << 59.5 << 1;
        QTest::newRow("edge of 2") << 60.0 << 2;
        QTest::newRow("inside 2") << 819.0 << 2;
        QTest::newRow("edge of 3") << 820.0 << 3;
        QTest::newRow("inside 5") << 1959.0 << 5;
        QTest::newRow("past the last") << 1960.0 << 6;
    }
    void columnUnderPointer() {
        QFETCH(double, x);
        QFETCH(int, column);
        QCOMPARE(ColumnUnderPointer(s_->table, x), column);
    }

    void doubleClickOnASongRow_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<DoubleClickAction::Kind>("kind");
        QTest::addColumn<int>("column");
        using K = DoubleClickAction::Kind;
        QTest::newRow("number") << 10.0 << K::None << 0;
        QTest::newRow("title") << 100.0 << K::EditField << 2;
        QTest::newRow("author") << 1000.0 << K::EditField << 3;
        QTest::newRow("album") << 1300.0 << K::EditField << 4;
        QTest::newRow("genre") << 1700.0 << K::EditField << 5;
        QTest::newRow("past the last column") << 1990.0 << K::None << 0;
    }
    void doubleClickOnASongRow() {
        QFETCH(double, x);
        QFETCH(DoubleClickAction::Kind, kind);
        QFETCH(int, column);
        s_->table.Select(2);
        browser_->RecordRelease(x, 1);
        const DoubleClickAction action = browser_->DoubleClick(s_->db);
        QCOMPARE(action.kind, kind);
        QCOMPARE(action.column, column);
        QCOMPARE(action.songId, kind == DoubleClickAction::Kind::EditField ? song_ : 0);
        QCOMPARE(browser_->CurrentPath(), QStringLiteral("/All songs"));
        QCOMPARE(s_->table.RowCount(), 2);
    }

    void doubleClickOnTheUpRowAnywhereMovesUp() {
        s_->table.Select(1);
        browser_->RecordRelease(1300, 1);
        QCOMPARE(browser_->DoubleClick(s_->db).kind, DoubleClickAction::Kind::Moved);
        QCOMPARE(browser_->CurrentPath(), QStringLiteral("/"));
        QCOMPARE(s_->table.RowKey(1), QStringLiteral("/All songs"));
    }

    void doubleClickOnAFolderRowOpensIt() {
        browser_->SetCurrentPath(QStringLiteral("/"));
        browser_->Refresh(s_->db);
        s_->table.Select(3);
        QCOMPARE(browser_->DoubleClick(s_->db).kind, DoubleClickAction::Kind::Moved);
        QCOMPARE(browser_->CurrentPath(), QStringLiteral("/Album"));
        QCOMPARE(s_->table.RowAt(2).cells.first().text, QStringLiteral("Blue"));
    }

    void doubleClickWithoutSelectionDoesNothing() {
        QCOMPARE(browser_->DoubleClick(s_->db).kind, DoubleClickAction::Kind::None);
        QCOMPARE(browser_->CurrentPath(), QStringLiteral("/All songs"));
    }

    void releaseIsRecorded() {
        browser_->RecordRelease(12.5, 2);
        QCOMPARE(browser_->LastPointerX(), 12.5);
        QCOMPARE(browser_->LastMouseButton(), 2);
    }
};

QTEST_GUILESS_MAIN(LibraryBrowserTest)
#include "library_browser_test.moc"
