/*
 * Checks that the metadata and folder sync dialogs have room for their Japanese texts. Labels,
 * boxes and buttons are found by object name or type, and their real geometry is compared with the
 * space that TextSize or sizeHint asks for. The language comes from the environment and not from
 * this code, so in another language the text comparisons fail.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/folder_sync_dialog.h"
#include "dialogs/meta_override_dialog.h"
#include "dialogs/text_size.h"

using namespace orvane;

namespace {

// The fields go artist, album, genre, while the boxes in the dialog go album, artist, genre.
const DefaultNames kCurrent{QStringLiteral("東京事変"), QStringLiteral("教育"),
                            QStringLiteral("ロック")};

// Whether `label` shows its whole text: the lines it wraps to fit its height, and the label
// lies whole inside the dialog.
bool Whole(const QLabel* label) {
    // Measured at the label's present width, so the height counts the lines after wrapping. The
    // width is checked too, because a piece of text that cannot be broken may stick out even when
    // the height fits.
    const QSize needed = TextSize(label->text(), label->font(), label->width());
    // geometry() is in the parent's coordinates, so it can be compared with the parent's rect
    // directly. The label must have a parent.
    return needed.height() <= label->height() && needed.width() <= label->width() &&
           label->parentWidget()->rect().contains(label->geometry());
}

}  // namespace

// The dialogs in a Japanese locale (the test runs with LANGUAGE=ja): Japanese texts, each shown
// whole, sized from the font rather than squeezed into places made for English.
class JapaneseDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void metaOverrideDialogGrowsToItsTexts() {
        MetaOverrideDialog dialog(kCurrent);
        // Listed from top to bottom; the loop below relies on this order when it compares
        // neighbours.
        const QList<std::pair<const char*, QString>> labels = {
            {"Label1",
             "曲にメタデータがない場合や、何らかの理由でメタデータを使えない場合は、次の 3 "
             "つの欄の文字列で足りない情報を補います。"},
            {"Label2", "アルバム名:"},
            {"Label3", "アーティスト名:"},
            {"Label4", "ジャンル:"},
        };
        // Not shrunk below the size the English dialog uses.
        QCOMPARE(dialog.font().pixelSize(), 11);
        const QLabel* previous = nullptr;
        for (const auto& [name, text] : labels) {
            const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(label, name);
            QCOMPARE(label->text(), text);
            QVERIFY2(Whole(label), name);
            // QRect::bottom() is the last row inside the rectangle, so a label with top 64 and
            // height 19 ends at 82 and the next may start at 83. A label that grew without pushing
            // the next one down fails here.
            if (previous != nullptr) {
                QVERIFY2(label->geometry().top() > previous->geometry().bottom(), name);
            }
            previous = label;
        }
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            const auto* box = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
            // The first label is the explanation, so boxes and labels are off by one: "Text1"
            // gives 1 + 1 and is paired with "Label2".
            const auto* label = dialog.findChild<QLabel*>(
                QStringLiteral("Label%1").arg(QString::fromLatin1(name).right(1).toInt() + 1));
            QVERIFY2(box->geometry().left() > label->geometry().right(), name);
            QVERIFY2(dialog.rect().contains(box->geometry()), name);
            // The box must be at least four pixels higher than its text.
            QVERIFY2(TextSize(box->text(), box->font()).height() <= box->height() - 4, name);
        }
        // Equal limits mean the user cannot resize the dialog, so it has to open large enough.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    }

    void folderSyncDialogShowsItsButtonsWhole() {
        FolderSyncPlan plan;
        plan.folder = QStringLiteral("/home/me/音楽");
        plan.toAdd = {{{QStringLiteral("/home/me/音楽/a/新曲.mp3"), 10},
                       {QStringLiteral("新曲"), QStringLiteral("ゆず"), QStringLiteral("春")}}};
        plan.inBoth = 4;
        FolderSyncDialog dialog(plan);
        dialog.show();
        // Widths and heights are final once the dialog is shown and its layout has run, so the
        // measurements wait for that.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto* removeToo = dialog.findChild<QCheckBox*>(QStringLiteral("removeToo"));
        QCOMPARE(removeToo->text(), QStringLiteral("フォルダーにない曲も削除する"));
        QVERIFY(removeToo->width() >= removeToo->sizeHint().width());
        const auto* start = dialog.findChild<QPushButton*>(QStringLiteral("syncStart"));
        QCOMPARE(start->text(), QStringLiteral("同期"));
        // Goes over every button, including those not named here, so a new one is checked without
        // a change to this test.
        for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
            QVERIFY2(button->height() >= TextSize(button->text(), button->font()).height(),
                     qPrintable(button->text()));
        }
    }
};

QTEST_MAIN(JapaneseDialogsTest)
#include "japanese_dialogs_test.moc"
