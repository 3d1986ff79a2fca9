/*
 * Checks the preview that RunFolderSyncDialog shows for a fixed FolderSyncPlan and the answer it
 * gives back. Run queues a function that works on the open dialog, then opens it modally, so the
 * function runs inside the dialog's own event loop. The answer has three values: false to sync
 * without removing, true to sync and remove, and empty when the user cancels.
 */
#include "dialogs/folder_sync_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace orvane;

namespace {

// One song to add, one changed, two not in the folder and one left out, so every list has content.
// The file paths lie under plan.folder because the dialog is expected to show them relative to it:
// "/home/me/Music/a/New.mp3" appears as "a/New.mp3".
FolderSyncPlan Plan() {
    FolderSyncPlan plan;
    plan.folder = QStringLiteral("/home/me/Music");
    plan.toAdd = {{{QStringLiteral("/home/me/Music/a/New.mp3"), 10},
                   {QStringLiteral("New"), QStringLiteral("Ann"), QStringLiteral("First")}}};
    plan.changed = {{{QStringLiteral("/home/me/Music/c/Two.wma"), 20},
                     12,
                     {QStringLiteral("Deux"), QStringLiteral("Ann"), QStringLiteral("First")}}};
    plan.notInFolder = {
        {7, {QStringLiteral("Gone"), QStringLiteral("Bob"), QStringLiteral("Old")}},
        {9, {QStringLiteral("Away"), QStringLiteral("Bob"), QStringLiteral("Old")}}};
    plan.inBoth = 4;
    plan.leftOut = {{QStringLiteral("/home/me/Music/b.ogg"), QStringLiteral("no audio")}};
    return plan;
}

// `name` must be the object name of a list in the dialog. Rows come back in the order shown, so
// the comparisons check order as well.
QStringList Rows(QWidget* dialog, const char* name) {
    QStringList rows;
    const auto* list = dialog->findChild<QListWidget*>(QString::fromLatin1(name));
    for (int i = 0; i < list->count(); ++i) {
        rows.append(list->item(i)->text());
    }
    return rows;
}

// Runs the dialog modally as the window does, letting `act` work on it.
std::optional<bool> Run(const std::function<void(QWidget*)>& act) {
    // Queued before the dialog exists and run once its event loop starts, when it is the active
    // modal widget. Capturing by reference works because Run does not return before that. `act`
    // has to close the dialog, or the call below keeps waiting.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        act(dialog);
    });
    return RunFolderSyncDialog(nullptr, Plan());
}

}  // namespace

class FolderSyncDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void previewShowsThePlanAndRemovesNothingUnlessTicked() {
        const std::optional<bool> answer = Run([](QWidget* dialog) {
            QCOMPARE(Rows(dialog, "toAddList"), QStringList{"New - Ann - First  (a/New.mp3)"});
            QCOMPARE(Rows(dialog, "changedList"), QStringList{"Deux - Ann - First  (c/Two.wma)"});
            QCOMPARE(Rows(dialog, "leftOutList"), QStringList{"b.ogg: no audio"});
            auto* removeToo = dialog->findChild<QCheckBox*>(QStringLiteral("removeToo"));
            QCOMPARE(removeToo->text(),
                     QStringLiteral("Also remove songs that are not in the folder"));
            QVERIFY(!removeToo->isChecked());
            auto* toRemove = dialog->findChild<QListWidget*>(QStringLiteral("toRemoveList"));
            // The list exists from the start but stays hidden until removal is ticked, so the user
            // is not shown losses that will not happen.
            QVERIFY(!toRemove->isVisible());
            dialog->findChild<QPushButton*>(QStringLiteral("syncStart"))->click();
        });
        // Compared with a filled optional: false means "sync, remove nothing", which must not be
        // mixed up with an empty one.
        QCOMPARE(answer, std::optional<bool>(false));
    }

    void tickedRemovalShowsTheSongsThatGo() {
        const std::optional<bool> answer = Run([](QWidget* dialog) {
            QTest::mouseClick(dialog->findChild<QCheckBox*>(QStringLiteral("removeToo")),
                              Qt::LeftButton);
            QVERIFY(dialog->findChild<QListWidget*>(QStringLiteral("toRemoveList"))->isVisible());
            // Songs that are not in the folder have no file there, so their rows end without a
            // path. They keep the order of plan.notInFolder.
            QCOMPARE(Rows(dialog, "toRemoveList"),
                     (QStringList{"Gone - Bob - Old", "Away - Bob - Old"}));
            dialog->findChild<QPushButton*>(QStringLiteral("syncStart"))->click();
        });
        QCOMPARE(answer, std::optional<bool>(true));
    }

    void escapeCancels() {
        const std::optional<bool> answer =
            Run([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        // Tests that the optional is empty; an answer of false would make this fail.
        QVERIFY(!answer);
    }
};

QTEST_MAIN(FolderSyncDialogTest)
#include "folder_sync_dialog_test.moc"
