/*
 * Checks the window under Japanese: the captions of menus and rows, the messages, the guide that
 * help opens, the row height, and the sorting and filtering of Japanese names. Tests that need no
 * songs start a bare `WindowFixture`; the others start `JapaneseSongsWindow`, which connects, adds
 * six songs and lists them. Expected lists are compared whole, so a missing, extra or misplaced
 * entry fails too. The code-point order of the plain list is the base against which the sort test
 * shows its change.
 */
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include "app/details_panel.h"
#include "dialogs/text_size.h"
#include "import/import_report.h"
#include "songs_window.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Songs with Japanese names, listed in the order of their code points.
struct JapaneseSongsWindow : WindowFixture {
    JapaneseSongsWindow() {
        Start();
        window->ConnectAuto();
        // Connecting comes first, since the builder writes to the session's database; the level is
        // opened after the songs are in, so that the list reads them.
        LibraryBuilder builder(window->Session().Db(), card.CardFolder());
        builder.AddSong(TestSong::Of("東京タワー", "サザン", "夏", "ポップ"));
        builder.AddSong(TestSong::Of("雨の日", "サザン", "夏", "ポップ"));
        builder.AddSong(TestSong::Of("さくら", "ゆず", "春", "フォーク"));
        builder.AddSong(TestSong::Of("カタカナ", "ゆず", "春", "フォーク"));
        builder.AddSong(TestSong::Of("Track 10", "Tokyo Drift", "Ｎｅｏｎ", "Rock"));
        builder.AddSong(TestSong::Of("Track 2", "Tokyo Drift", "Ｎｅｏｎ", "Rock"));
        Open(QStringLiteral("/All songs"));
    }
    void Open(const QString& path) {
        window->Browser().SetCurrentPath(path);
        window->RefreshBrowser();
    }
    BrowserView& List() { return window->List(); }
    // Column 2 of every row but "..".
    QStringList Titles() {
        QStringList titles;
        // Rows count from 1 and model rows from 0, so row 2, the first below "..", is model row 1.
        for (int row = 2; row <= List().model()->rowCount(); ++row) {
            titles << List().model()->index(row - 1, 1).data().toString();
        }
        return titles;
    }
};

}  // namespace

// The window in a Japanese locale (the test runs with LANGUAGE=ja): its menus, lists, details,
// messages and guide speak Japanese, and its lists sort and filter Japanese names as Japanese
// users expect.
class JapaneseWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menusKeepTheirKeys() {
        WindowFixture f;
        f.Start();
        QStringList menus;
        for (QAction* menu : f.window->menuBar()->actions()) {
            menus << menu->text();
        }
        // The captions hold no Latin letter of their own, so the mnemonic is added in brackets:
        // Alt+F still opens the first menu.
        QCOMPARE(menus,
                 (QStringList{"ファイル(&F)", "データベース(&D)", "ツール(&T)", "ヘルプ(&H)"}));
        const QList<std::pair<const char*, QString>> items = {
            {"mnuConnectAuto", "接続"},
            {"mnuDisconnect", "切断"},
            {"mnuConnectManual", "フォルダーからデータベースに接続..."},
            {"mnuImportWMAFiles", "WMA ファイルのインポート..."},
            {"mnuMetaOverride", "既定のメタデータの変更..."},
            {"mnuCheckCard", "カードのチェック..."},
            {"mnuAbout", "バージョン情報..."},
        };
        for (const auto& [name, caption] : items) {
            const auto* action = f.window->findChild<QAction*>(QString::fromLatin1(name));
            // A failed check returns from the test, so the pointer is not used when the name finds
            // nothing.
            QVERIFY2(action != nullptr, name);
            QCOMPARE(action->text(), caption);
        }
        QCOMPARE(f.window->findChild<QAction*>(QStringLiteral("mnuConnectAuto"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Docomo Orvane"));
        QCOMPARE(f.window->FilterBox().placeholderText(), QStringLiteral("絞り込み (Ctrl+F)"));
    }

    void rootAndDetailsSpeakJapanese() {
        JapaneseSongsWindow f;
        f.Open(QStringLiteral("/"));
        QStringList rows;
        for (int row = 1; row <= f.List().model()->rowCount(); ++row) {
            rows << f.List().model()->index(row - 1, 1).data().toString();
        }
        QCOMPARE(rows, (QStringList{"すべての曲", "アーティスト", "アルバム", "ジャンル",
                                    "プレイリスト"}));
        QCOMPARE(f.List().model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("音楽データベース - ルート"));
        f.Open(QStringLiteral("/All songs"));
        // Row 2 is the first song: by code points Latin letters come before kana and kanji, and
        // "Track 10" before "Track 2", as '1' is less than '2'.
        f.List().SelectRow(2);
        QCOMPARE(f.window->DetailsView().title(), QStringLiteral("曲の詳細"));
        QCOMPARE(f.window->Browser().Details().Title().toString(), QStringLiteral("Track 10"));
        QCOMPARE(f.window->DetailsView().CutLineText(QPoint(20, 170)), QString());
    }

    void messagesSpeakJapanese() {
        WindowFixture f;
        f.Start();
        f.window->ConnectAuto();
        // Answers the quit question with no; the test is after the question's wording.
        f.prompt.SetNextAnswer(false);
        f.window->close();
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].text,
                 QStringLiteral("終了しますか?\r\n(開いているデータベースは閉じられます)"));
        QCOMPARE(f.prompt.shown[0].title, QStringLiteral("Orvane"));
    }

    // Lists within a sentence take the Japanese comma.
    void importReportCountsItsFilesInJapanese() {
        ImportReport report;
        report.skipped = 1;
        report.alreadyInLibrary = 2;
        // The report is filled by hand so that its numbers agree: 1 skipped + 2 already in the
        // library = 3 entries.
        report.notImported = {{QStringLiteral("/a.mp3"), QString()},
                              {QStringLiteral("/b.wma"), QString()},
                              {QStringLiteral("/c.wma"), QString()}};
        QCOMPARE(ImportReportSummary(report),
                 QStringLiteral("インポートしなかったファイルが 3 個あります: スキップ 1 個、"
                                "ライブラリに登録済み 2 個。"));
    }

    void helpOpensTheJapaneseGuide() {
        WindowFixture f;
        f.Start();
        QVERIFY(QDir(f.home.path()).mkpath(QStringLiteral("program")));
        // The guide may be empty, as only the path handed over for opening is compared.
        QFile guide(f.home.filePath(QStringLiteral("program/readme_ja.txt")));
        QVERIFY(guide.open(QIODevice::WriteOnly));
        guide.close();
        f.window->ShowHelp();
        QCOMPARE(f.dialogs.opened, QStringList{guide.fileName()});
    }

    // Kana and kanji stand taller than the Latin line the rows are otherwise measured by.
    void rowsHoldALineOfKanaAndKanji() {
        JapaneseSongsWindow f;
        // Model row 2 is "Track 2", a title in Latin letters: even such a row is given the height
        // that kana and kanji need.
        const QRect row = f.List().visualRect(f.List().model()->index(2, 1));
        QVERIFY(row.height() >= TextSize(QStringLiteral("漢字かな"), f.List().font()).height());
        QVERIFY(row.height() > f.List().fontMetrics().height());
    }

    // Numbers by their value, kana with hiragana and katakana interleaved, kanji in the
    // Japanese order (雨, "ame", before 東京, "toukyou").
    void sortFollowsTheJapaneseCollation() {
        JapaneseSongsWindow f;
        // The signal is emitted directly in place of a click; section 1, counted from 0, is the
        // title column.
        emit f.List().header()->sectionClicked(1);
        // By code points さくら (U+3055) would precede カタカナ (U+30AB), and 東京 (U+6771) would precede 雨
        // (U+96E8); here both pairs are turned round.
        QCOMPARE(f.Titles(), (QStringList{"Track 2", "Track 10", "カタカナ", "さくら", "雨の日",
                                          "東京タワー"}));
    }

    void filterTakesKanaAndWidthsAsTheSame_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("titles");
        // The word is found in the artist サザン, though the titles listed do not hold it.
        QTest::newRow("hiragana for katakana") << "さざん" << QStringList{"東京タワー", "雨の日"};
        QTest::newRow("half-width katakana") << "ｶﾀｶﾅ" << QStringList{"カタカナ"};
        // The album Ｎｅｏｎ is stored in full-width letters as well, so what is typed differs from it
        // in case alone.
        QTest::newRow("full-width letters") << "ＮＥＯＮ" << QStringList{"Track 10", "Track 2"};
        // ざ and さ stay different letters, so ささん does not find サザン.
        QTest::newRow("voiced marks count") << "ささん" << QStringList{};
    }
    void filterTakesKanaAndWidthsAsTheSame() {
        QFETCH(QString, typed);
        QFETCH(QStringList, titles);
        JapaneseSongsWindow f;
        // As an input method commits what was typed.
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        // sendEvent returns once the box has handled the event, so the text and the list can be
        // compared at once.
        QApplication::sendEvent(&f.window->FilterBox(), &commit);
        QCOMPARE(f.window->FilterBox().text(), typed);
        QCOMPARE(f.Titles(), titles);
    }
};

QTEST_MAIN(JapaneseWindowTest)
#include "japanese_window_test.moc"
