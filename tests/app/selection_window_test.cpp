/*
 * Drives a real main window over a three-song library with simulated mouse and key events, then
 * checks the selection, the database rows and the wording of prompts, menus and undo entries. Each
 * window test builds its own SelectingWindow, so no card or history carries over. Answers for
 * prompts, menus and dialogs go into the fakes before the event that opens them, because the event
 * is handled before the helper returns. Snapshots from EveryTable, taken before and after a
 * change, show that undo and redo restore the whole library and not just the rows on view.
 */
#include <QAction>
#include <QLineEdit>
#include <QTest>

#include "app/edit_songs_dialog.h"
#include "browser/context_menus.h"
#include "library_tables.h"
#include "songs_window.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// A connected window (SongsWindow) that selects with the mouse and keys as a user does.
struct SelectingWindow : SongsWindow {
    // Hides the base's Click(row, column, button), so a second argument here means modifiers. The
    // click lands on column 2, the title, and goes to the viewport because item views receive
    // their mouse events there.
    void Click(int row, Qt::KeyboardModifiers modifiers = {},
               Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(List().viewport(), button, modifiers, CellCentre(row, 2));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&List(), key, modifiers);
    }
    // `name` must be the object name of an action that exists under the window, since the pointer
    // found is dereferenced at once.
    QAction& Action(const char* name) {
        return *window->findChild<QAction*>(QString::fromLatin1(name));
    }
    // Sorting by title makes the result independent of insertion order, so one string such as
    // "Alpha,Beta,Gamma" stands for the whole library.
    QString Titles() {
        QStringList titles;
        for (const DbRow& row : Db().QueryRows(
                 QStringLiteral("SELECT DB_Song_Title FROM songinfo ORDER BY DB_Song_Title"))) {
            titles.append(row.at(0).toString());
        }
        return titles.join(u',');
    }
};

}  // namespace

// Several rows selected at once, what the window does with them, and Undo and Redo.
class SelectionWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rows count from 1 and row 1 is "..", so the three songs are rows 2 to 4.
    void clicksAndKeysSelectSeveralRows() {
        SelectingWindow f;
        f.Click(2);
        QCOMPARE(f.List().SelectedRows(), (QList<int>{2}));
        f.Click(4, Qt::ControlModifier);
        QCOMPARE(f.List().SelectedRows(), (QList<int>{2, 4}));
        // The details follow the row clicked last.
        QCOMPARE(f.List().SelectedRow(), 4);
        // Ctrl-click on a row already selected takes it out again: {2, 4} becomes {2}.
        f.Click(4, Qt::ControlModifier);
        QCOMPARE(f.List().SelectedRows(), (QList<int>{2}));
        // The plain click also sets where a range starts; without it the Shift-click would extend
        // from the row the Ctrl-clicks left.
        f.Click(2);
        f.Click(4, Qt::ShiftModifier);
        QCOMPARE(f.List().SelectedRows(), (QList<int>{2, 3, 4}));
        f.Click(3);
        f.Key(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(f.List().SelectedRows(), (QList<int>{3, 4}));
        // Select all includes the ".." row, so commands on a selection have to leave it out of
        // their counts.
        f.Key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.List().SelectedRows(), (QList<int>{1, 2, 3, 4}));
        // A plain click selects one row again, and shows its song.
        f.Click(3);
        QCOMPARE(f.List().SelectedRows(), (QList<int>{3}));
        QCOMPARE(f.window->Browser().DetailsSongKey(),
                 f.Value("SELECT DB_Song_ID FROM songinfo WHERE DB_Song_Title = 'Beta'"));
    }

    void deleteOnASelectionAsksOnceAndTakesAllAsOneChange() {
        SelectingWindow f;
        const QStringList before = EveryTable(f.Db());
        f.Key(Qt::Key_A, Qt::ControlModifier);  // the ".." row has nothing to delete
        // The first round is refused, to show that the question alone changes nothing.
        f.prompt.SetNextAnswer(false);
        f.Key(Qt::Key_Delete);
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].title, QStringLiteral("Docomo Orvane"));
        // Four rows are selected but three songs are counted.
        QCOMPARE(f.prompt.shown[0].text, QStringLiteral("Delete these 3 songs?"));
        QCOMPARE(f.prompt.shown[0].informative,
                 QStringLiteral("3 songs and their files on the card will be deleted. The files "
                                "go when the library is written back to the card."));
        QVERIFY(!f.prompt.shown[0].defaultYes);
        QCOMPARE(EveryTable(f.Db()), before);

        // From the row menu as from the key; one question, one step to take back.
        f.Click(2);
        f.Click(4, Qt::ControlModifier);
        f.dialogs.menuChoice = int(ItemCommand::DeleteSong);
        f.prompt.SetNextAnswer(true);
        // A right-click on a row inside the selection must keep the selection; if it selected row
        // 4 alone, the question would be about one song.
        f.Click(4, {}, Qt::RightButton);
        QCOMPARE(f.prompt.shown.size(), 2);
        QCOMPARE(f.prompt.shown[1].text, QStringLiteral("Delete these 2 songs?"));
        QCOMPARE(f.Titles(), QStringLiteral("Beta"));
        // The ".." row and Beta.
        QCOMPARE(f.List().RowCount(), 2);
        // The card files are only marked for deletion at this point, which is why undo can bring
        // this count back to 0 along with the rows.
        QCOMPARE(f.window->Session().Card().PendingDeletes(), 2);
        QCOMPARE(f.Action("mnuUndo").text(), QStringLiteral("Undo delete of 2 songs"));
        QVERIFY(f.Action("mnuUndo").isEnabled());
        f.Action("mnuUndo").trigger();
        QCOMPARE(EveryTable(f.Db()), before);
        QCOMPARE(f.window->Session().Card().PendingDeletes(), 0);
        QCOMPARE(f.List().RowCount(), 4);
    }

    void deleteInAPlaylistAsksWhetherToRemoveTheSelectedEntries() {
        SelectingWindow f;
        LibraryBuilder builder(f.Db(), f.card.CardFolder());
        const qint32 mix = builder.AddPlaylist(QStringLiteral("Mix"));
        for (const DbRow& song : f.Db().QueryRows(QStringLiteral("SELECT DB_Song_ID FROM songinfo "
                                                                 "ORDER BY DB_Song_Title"))) {
            builder.AddToPlaylist(mix, song.at(0).toInt32());
        }
        // The entries were added straight to the database, so the list shows them only after the
        // refresh that Open does.
        f.Open(QStringLiteral("/Playlist/") + QString::number(mix));
        f.Click(2);
        f.Click(3, Qt::ShiftModifier);
        // Answer 0 is removal from the playlist: of three entries one is left, while all three
        // songs stay in the library.
        f.prompt.choices = {0};
        f.Key(Qt::Key_Delete);
        QCOMPARE(f.prompt.choicesShown.size(), 1);
        QCOMPARE(f.prompt.choicesShown[0].text,
                 QStringLiteral("Remove these 2 songs from the playlist, or delete them from the "
                                "library and the card?"));
        QCOMPARE(f.Value(QStringLiteral("SELECT count(*) FROM playlist_item")),
                 QStringLiteral("1"));
        QCOMPARE(f.Titles(), QStringLiteral("Alpha,Beta,Gamma"));
    }

    void editSongsShowsWhatTheSongsShareAndGivesThemTheValuesTyped() {
        SelectingWindow f;
        f.Click(2);
        f.Click(4, Qt::ControlModifier);  // Alpha and Gamma: Ann, First, Rock
        f.dialogs.menuChoice = int(ItemCommand::EditSongs);
        // Fields left unset are the ones not to change, as EditSongsDialog::Typed gives them for
        // boxes nobody typed in.
        SongFieldValues typed;
        typed.genre = QStringLiteral("Soul");
        typed.albumArtist = QStringLiteral("Various");
        f.dialogs.songValues = typed;
        f.Click(4, {}, Qt::RightButton);
        // Above "Copy to computer...", which stays at the foot.
        QCOMPARE(f.dialogs.shownMenus.last(),
                 kSongItems + (QStringList{"", "Edit 2 songs…"}) + kCopyItems);
        // One entry holding 2: the dialog opened once for both songs, not once for each.
        QCOMPARE(f.dialogs.songsEdited, QList<int>{2});
        const SongFieldValues& shared = f.dialogs.sharedShown[0];
        QCOMPARE(shared.artist, std::optional<QString>(QStringLiteral("Ann")));
        QCOMPARE(shared.album, std::optional<QString>(QStringLiteral("First")));
        QCOMPARE(shared.genre, std::optional<QString>(QStringLiteral("Rock")));
        // Alpha and Gamma have different titles, so there is no shared value to show.
        QCOMPARE(shared.title, std::nullopt);
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo JOIN genre USING (FK_Genre_ID) "
                         "WHERE Genre_Name = 'Soul'"),
                 QStringLiteral("2"));
        // The list itself must have been refreshed too; row 4 is still Gamma because no title
        // changed.
        QCOMPARE(f.Cell(4, 5), QStringLiteral("Soul"));
        QCOMPARE(f.Action("mnuUndo").text(), QStringLiteral("Undo edit of 2 songs"));

        // One song selected: its menu is the one it always had.
        f.Click(3);
        // The fake returns the same choice for every menu until it is reset, so EditSongs would be
        // chosen again here.
        f.dialogs.menuChoice = 0;
        f.Click(3, {}, Qt::RightButton);
        QCOMPARE(f.dialogs.shownMenus.last(), kSongMenu);
    }

    void editSongsDialogGivesOnlyTheBoxesTypedIn() {
        SongFieldValues shared;
        shared.artist = QStringLiteral("Ann");
        shared.genre = QStringLiteral("Rock");
        // The dialog is never shown; its boxes are found by object name and typed into directly.
        EditSongsDialog dialog(3, shared, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit 3 songs"));
        const auto box = [&](const char* name) {
            return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
        };
        QCOMPARE(box("EditArtist")->text(), QStringLiteral("Ann"));
        // A value that differs is told by the placeholder, never as text in the box, where it
        // could be taken for typed input.
        QCOMPARE(box("EditAlbum")->text(), QString());
        QCOMPARE(box("EditAlbum")->placeholderText(),
                 QStringLiteral("(differs between the songs)"));
        // Outer spaces are trimmed and the inner one is kept.
        QTest::keyClicks(box("EditAlbum"), QStringLiteral("  Best of  "));
        // Emptying a box gives no value instead of an empty one, so the dialog can't clear the
        // genre of all the songs by accident.
        box("EditGenre")->selectAll();
        QTest::keyClick(box("EditGenre"), Qt::Key_Delete);
        const SongFieldValues typed = dialog.Typed();
        QCOMPARE(typed.album, std::optional<QString>(QStringLiteral("Best of")));
        QCOMPARE(typed.artist, std::nullopt);  // left as it was
        QCOMPARE(typed.genre, std::nullopt);   // emptied
        QCOMPARE(typed.albumArtist, std::nullopt);
    }

    void undoAndRedoNameTheChangeAndFollowTheKeys() {
        SelectingWindow f;
        const QStringList before = EveryTable(f.Db());
        // The fixture's songs were added through LibraryBuilder, and the undo history is still
        // empty.
        QVERIFY(!f.Action("mnuUndo").isEnabled());
        f.prompt.texts = {QStringLiteral("Road")};
        f.Action("mnuNewPlaylist").trigger();
        const QStringList after = EveryTable(f.Db());
        QCOMPARE(f.Action("mnuUndo").text(), QStringLiteral("Undo playlist change"));

        // A focused text field has its own undo on Ctrl+Z, so the list takes the focus before the
        // key is sent.
        f.List().setFocus();
        QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(EveryTable(f.Db()), before);
        // The playlist was the only change, so undoing it leaves nothing to undo and one change to
        // redo.
        QVERIFY(!f.Action("mnuUndo").isEnabled());
        QCOMPARE(f.Action("mnuRedo").text(), QStringLiteral("Redo playlist change"));
        QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(EveryTable(f.Db()), after);
        QCOMPARE(f.Action("mnuUndo").text(), QStringLiteral("Undo playlist change"));

        // Written back, the history ends.
        f.Action("mnuDisconnect").trigger();
        QVERIFY(!f.Action("mnuUndo").isEnabled());
        // With no change to name, the text falls back to the bare word.
        QCOMPARE(f.Action("mnuUndo").text(), QStringLiteral("Undo"));
    }
};

// QTEST_MAIN creates the QApplication that widgets need.
QTEST_MAIN(SelectionWindowTest)
#include "selection_window_test.moc"
