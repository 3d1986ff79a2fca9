/*
 * Drives a connected window through its playlist commands and checks the outcome in the database,
 * through Entries, or in the visible list, through Shown. Each test builds its own fixture, so no
 * playlist or selection carries over to the next. Answers for the prompt and dialogs have to be
 * set before the key, click or action that raises them, and what was asked is read back
 * afterwards. Rows count from 1 and row 1 is the up row, so a playlist's first entry is at row 2.
 * The last test compares the window's order with what the command line program lists from the
 * card.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTest>

#include "app/app_texts.h"
#include "browser/playlist_menu_items.h"
#include "cli_runner.h"
#include "commands/commands_texts.h"
#include "library/playlists.h"
#include "songs_window.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// A connected window (SongsWindow) with the playlist Mix of Alpha, Beta and Gamma.
struct PlaylistWindow : SongsWindow {
    // Key of the playlist Mix, 0 until the constructor has created it.
    qint32 mix = 0;
    // Song keys by title. Entries also searches it backwards, from key to title, which needs the
    // three keys to differ.
    QHash<QString, qint32> songs;

    // The keys are looked up by title, so no test depends on their numbers. The entries go in as
    // Alpha, Beta, Gamma, whatever the order of the keys.
    PlaylistWindow() {
        for (const char* title : {"Alpha", "Beta", "Gamma"}) {
            songs[title] =
                Value(QStringLiteral("SELECT DB_Song_ID FROM songinfo WHERE DB_Song_Title = '%1'")
                          .arg(title))
                    .toInt();
        }
        mix = CreatePlaylist(Db(), QStringLiteral("Mix"));
        InsertPlaylistEntries(Db(), mix, {songs["Alpha"], songs["Beta"], songs["Gamma"]});
    }
    // The level is addressed by key because names need not be unique: two playlists may both be
    // called Mix.
    QString MixPath() const { return QStringLiteral("/Playlist/") + QString::number(mix); }
    // The playlist's songs by title, in the phone's order.
    QString Entries(qint32 playlist) {
        QStringList titles;
        // A song entered twice gives its title twice. A key that is none of the three gives "?",
        // so a stray entry spoils the comparison instead of going unnoticed.
        for (const qint32 song : PlaylistSongs(Db(), playlist)) {
            titles.append(songs.key(song, QStringLiteral("?")));
        }
        return titles.join(u',');
    }
    // The titles the list shows, top to bottom.
    QString Shown() {
        QStringList titles;
        // Row 1 is the up row and is left out: with Mix open, rows 2, 3 and 4 give
        // "Alpha,Beta,Gamma".
        for (int row = 2; row <= List().RowCount(); ++row) {
            titles.append(Cell(row, 2));
        }
        return titles.join(u',');
    }
    void Trigger(const char* action) {
        // The name has to be the object name of an action under the window: findChild returns null
        // for any other, and the result is used directly.
        window->findChild<QAction*>(QString::fromLatin1(action))->trigger();
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
        // The key is sent to the list itself, so the list need not have the keyboard focus.
        QTest::keyClick(&List(), static_cast<Qt::Key>(key), modifiers);
    }
    // Drags the rows' data to `row` of the list as shown (its lower half with `after`) and
    // drops it there.
    void Drop(QMimeData& data, int row, bool after = false) {
        const QRect cell = List().CellRect(row, 2);
        // Both points lie just inside the cell. QRect::bottom() is top + height - 1, so a cell
        // with top 20 and height 20 has bottom 39, and the drop lands at y 21 for the upper half
        // or y 38 for the lower.
        const QPoint at(cell.center().x(), after ? cell.bottom() - 1 : cell.top() + 1);
        // Enter, move and drop follow the order of a real drag. sendEvent returns after the event
        // was handled, so the events can live on the stack, and the caller keeps ownership of the
        // data.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(List().viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(List().viewport(), &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(List().viewport(), &drop);
    }
    std::unique_ptr<QMimeData> DragData(int row) {
        // The model counts from 0 where the list counts from 1: row 2 becomes model row 1, and
        // model column 1 is the list's column 2. mimeData hands a new object to the caller, so the
        // pointer must own it.
        return std::unique_ptr<QMimeData>(
            List().model()->mimeData({List().model()->index(row - 1, 1)}));
    }
};

}  // namespace

// The window's playlist commands, answered through the fake prompt and dialogs.
class PlaylistWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newPlaylistAsksANameAndListsIt() {
        PlaylistWindow f;
        f.Open(QStringLiteral("/Playlist"));
        // The spaces around the name test the trimming: the list must show "Road trip" without
        // them.
        f.prompt.texts = {QStringLiteral("  Road trip  ")};
        f.Trigger("mnuNewPlaylist");
        QCOMPARE(f.prompt.textsAsked.size(), 1);
        QCOMPARE(f.prompt.textsAsked[0].title, QStringLiteral("New playlist"));
        QCOMPARE(f.prompt.textsAsked[0].label, QStringLiteral("Name of the new playlist:"));
        QCOMPARE(f.Shown(), QStringLiteral("Mix,Road trip"));
        QCOMPARE(f.List().SelectedRow(), f.RowOfText(QStringLiteral("Road trip")));

        // A name taken already: said, and made only on Yes.
        f.prompt.texts = {QStringLiteral("Mix"), QStringLiteral("Mix")};
        // The name was queued twice because the command runs twice: No leaves one Mix, Yes then
        // makes the second.
        f.prompt.SetNextAnswer(false);
        f.Trigger("mnuNewPlaylist");
        QCOMPARE(f.prompt.shown.last().text,
                 QStringLiteral("Another playlist is named \"Mix\" already. Make one more of that "
                                "name?"));
        QVERIFY(f.prompt.shown.last().defaultYes);
        QCOMPARE(PlaylistsNamed(f.Db(), QStringLiteral("Mix")), 1);
        f.prompt.SetNextAnswer(true);
        f.Trigger("mnuNewPlaylist");
        QCOMPARE(PlaylistsNamed(f.Db(), QStringLiteral("Mix")), 2);

        // Cancelled, or only spaces: nothing.
        f.prompt.texts = {std::nullopt, QStringLiteral("   ")};
        f.Trigger("mnuNewPlaylist");
        f.Trigger("mnuNewPlaylist");
        // The three are the first Mix, Road trip and the second Mix, so neither the cancelled
        // prompt nor the blank name made a playlist.
        QCOMPARE(ReadPlaylists(f.Db()).size(), 3);
    }

    void thePlaylistsLevelOffersNewPlaylistWhereNoRowHasAMenu() {
        PlaylistWindow f;
        f.Open(QStringLiteral("/Playlist"));
        // The menu choice is set once and serves both clicks, while each click takes the next text
        // in the queue.
        f.dialogs.menuChoice = static_cast<int>(ItemCommand::NewPlaylist);
        f.prompt.texts = {QStringLiteral("From the up row"), QStringLiteral("From below")};
        f.Click(1, 2, Qt::RightButton);
        // By now the list has three rows: the up row, the playlist just made and Mix. The point 5
        // pixels above the viewport's bottom edge is there to fall below them, where no row is
        // hit.
        QTest::mouseClick(f.List().viewport(), Qt::RightButton, {},
                          QPoint(20, f.List().viewport()->height() - 5));
        QCOMPARE(f.dialogs.shownMenus,
                 (QList<QStringList>{{"New playlist..."}, {"New playlist..."}}));
        // The order is by name, not by creation: "From below" comes before "From the up row"
        // although it was made second.
        QCOMPARE(f.Shown(), QStringLiteral("From below,From the up row,Mix"));

        // Other levels have no menu of their own.
        f.Open(QStringLiteral("/Album"));
        f.Click(1, 2, Qt::RightButton);
        // The count is still the 2 from the Playlist level, so this click opened no menu.
        QCOMPARE(f.dialogs.shownMenus.size(), 2);
    }

    void rowMenusAddTheirSongsToAPlaylist() {
        PlaylistWindow f;
        const qint32 other = CreatePlaylist(f.Db(), QStringLiteral("Other"));
        f.dialogs.menuChoice = AddToPlaylistChoice(1);  // Mix, Other: by name
        f.Click(f.RowOfText(QStringLiteral("Beta")), 2, Qt::RightButton);
        QCOMPARE(f.dialogs.shownMenus, QList<QStringList>{kSongMenu});
        QCOMPARE(f.dialogs.shownSubmenus,
                 (QList<QStringList>{{"Mix", "Other", "", "New playlist..."}}));
        QCOMPARE(f.Entries(other), QStringLiteral("Beta"));

        // An album's row: its songs by title, into a playlist made on the way.
        f.Open(QStringLiteral("/Album"));
        f.dialogs.menuChoice = static_cast<int>(ItemCommand::AddToNewPlaylist);
        f.prompt.texts = {QStringLiteral("Firsts")};
        f.Click(f.RowOfText(QStringLiteral("First")), 2, Qt::RightButton);
        // The list comes back in name order, so Firsts precedes Mix and Other and is element 0.
        const QList<PlaylistSummary> playlists = ReadPlaylists(f.Db());
        QCOMPARE(playlists[0].name, QStringLiteral("Firsts"));
        // The album First holds Alpha and Gamma, so Beta must not come along.
        QCOMPARE(f.Entries(playlists[0].key), QStringLiteral("Alpha,Gamma"));
    }

    void deleteInAPlaylistAsksWhichIsMeant() {
        PlaylistWindow f;
        // Alpha is entered a second time so that removing an entry can be told from removing every
        // entry of its song.
        InsertPlaylistEntries(f.Db(), f.mix, {f.songs["Alpha"]});
        f.Open(f.MixPath());
        QCOMPARE(f.Shown(), QStringLiteral("Alpha,Beta,Gamma,Alpha"));

        // The harmless one, by default: the entry goes, that one only; the song stays.
        f.List().SelectRow(5);
        // A choice is the index of an option, here "Remove from playlist". The selected row 5 is
        // the second Alpha; going by song instead of by entry would take the first one at row 2
        // too.
        f.prompt.choices = {0};
        f.Key(Qt::Key_Delete);
        QCOMPARE(f.prompt.choicesShown.size(), 1);
        QCOMPARE(f.prompt.choicesShown[0].options,
                 (QStringList{"Remove from playlist", "Delete song..."}));
        QCOMPARE(f.prompt.choicesShown[0].defaultOption, 0);
        QCOMPARE(f.Entries(f.mix), QStringLiteral("Alpha,Beta,Gamma"));
        QCOMPARE(f.Shown(), QStringLiteral("Alpha,Beta,Gamma"));
        QCOMPARE(f.Value(QStringLiteral("SELECT count(*) FROM songinfo")), QStringLiteral("3"));

        // Cancel: nothing.
        f.List().SelectRow(3);
        // -1 stands for a cancelled choice. Row 3, Beta, stays selected, and the next Delete
        // relies on that.
        f.prompt.choices = {-1};
        f.Key(Qt::Key_Delete);
        QCOMPARE(f.Entries(f.mix), QStringLiteral("Alpha,Beta,Gamma"));

        // The song itself, after its own question.
        f.prompt.choices = {1};
        // Option 1 is "Delete song...", which raises a yes/no question of its own, so this path
        // needs two answers where removing the entry needed one.
        f.prompt.SetNextAnswer(true);
        f.Key(Qt::Key_Delete);
        QCOMPARE(f.prompt.shown.last().text, QStringLiteral("Are you want to delete this song?"));
        // Deleting the song also takes its entry out of the playlist; no entry with a missing song
        // may stay behind.
        QCOMPARE(f.Entries(f.mix), QStringLiteral("Alpha,Gamma"));
        QCOMPARE(f.Value(QStringLiteral("SELECT count(*) FROM songinfo")), QStringLiteral("2"));

        // The menu's item does the harmless one without asking.
        f.dialogs.menuChoice = static_cast<int>(ItemCommand::RemoveFromPlaylist);
        // Row 2 is Alpha in what is now Alpha, Gamma.
        f.Click(2, 2, Qt::RightButton);
        // The song's usual items come first in the menu, so the comparison skips as many as
        // kSongItems has and checks the rest.
        QCOMPARE(f.dialogs.shownMenus.last().mid(kSongItems.size()),
                 (QStringList{"Remove from playlist", "Move up", "Move down"} + kCopyItems));
        QCOMPARE(f.Entries(f.mix), QStringLiteral("Gamma"));
    }

    void ctrlUpAndDownMoveTheSelectedEntry() {
        PlaylistWindow f;
        f.Open(f.MixPath());
        f.List().SelectRow(3);  // Beta
        f.Key(Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(f.Entries(f.mix), QStringLiteral("Beta,Alpha,Gamma"));
        QCOMPARE(f.Shown(), QStringLiteral("Beta,Alpha,Gamma"));
        // The selection has to follow the moved entry, because the keys below go on moving Beta
        // without selecting it again.
        QCOMPARE(f.List().SelectedRow(), 2);
        f.Key(Qt::Key_Up, Qt::ControlModifier);  // the first stays first
        f.Key(Qt::Key_Down, Qt::ControlModifier);
        f.Key(Qt::Key_Down, Qt::ControlModifier);
        f.Key(Qt::Key_Down, Qt::ControlModifier);  // the last stays last
        // Beta started first; two of the three Downs took it past Alpha and Gamma, from row 2 to
        // row 4, and the third changed nothing.
        QCOMPARE(f.Entries(f.mix), QStringLiteral("Alpha,Gamma,Beta"));
        QCOMPARE(f.List().SelectedRow(), 4);

        // Sorted by title, the list shows no place to move to.
        f.List().SortBy(2);
        // The key is pressed with a row selected, so it is the sorting that keeps the stored order
        // as it was, not a lack of selection.
        f.List().SelectRow(2);
        f.Key(Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(f.Entries(f.mix), QStringLiteral("Alpha,Gamma,Beta"));
    }

    void droppedRowsGoIntoThePlaylistOrMoveInIt() {
        PlaylistWindow f;
        // Beta dragged from the songs onto the playlist's row.
        std::unique_ptr<QMimeData> beta = f.DragData(f.RowOfText(QStringLiteral("Beta")));
        // The data was taken at the songs level and has to stay usable after another level is
        // opened, as when a drag passes through levels.
        f.Open(QStringLiteral("/Playlist"));
        f.Drop(*beta, f.RowOfText(QStringLiteral("Mix")));
        // Dropping on a playlist's row appends, and a song already in the playlist goes in once
        // more.
        QCOMPARE(f.Entries(f.mix), QStringLiteral("Alpha,Beta,Gamma,Beta"));

        // Within the playlist: Alpha dropped on the lower half of Gamma goes after it.
        f.Open(f.MixPath());
        std::unique_ptr<QMimeData> alpha = f.DragData(2);
        f.Drop(*alpha, 4, true);
        // Still four entries: a drop within the playlist moves the entry, although the event
        // offers a copy.
        QCOMPARE(f.Entries(f.mix), QStringLiteral("Beta,Gamma,Alpha,Beta"));
        QCOMPARE(f.Shown(), QStringLiteral("Beta,Gamma,Alpha,Beta"));
        // On the upper half of the first entry: first.
        std::unique_ptr<QMimeData> last = f.DragData(5);
        // Row 5 is the second Beta. Had the first Beta been moved instead, the order would have
        // stayed Beta, Gamma, Alpha, Beta, so the result shows that the dragged entry itself
        // moved.
        f.Drop(*last, 2);
        QCOMPARE(f.Entries(f.mix), QStringLiteral("Beta,Beta,Gamma,Alpha"));
    }

    void rowsHeldOverTheUpRowOpenTheLevelAbove() {
        PlaylistWindow f;
        std::unique_ptr<QMimeData> beta = f.DragData(f.RowOfText(QStringLiteral("Beta")));
        const QRect up = f.List().CellRect(1, 2);
        QDragEnterEvent enter(up.center(), Qt::CopyAction, beta.get(), Qt::LeftButton, {});
        QApplication::sendEvent(f.List().viewport(), &enter);
        QDragMoveEvent move(up.center(), Qt::CopyAction, beta.get(), Qt::LeftButton, {});
        QApplication::sendEvent(f.List().viewport(), &move);
        // No drop is sent; holding is enough. The level need not open within the move event, so
        // QTRY_COMPARE keeps the event loop running until the path changes or its time is up.
        QTRY_COMPARE(f.window->Browser().CurrentPath(), QStringLiteral("/"));
    }

    void importedPlaylistReportsWhatItLeftOut() {
        PlaylistWindow f;
        const QString list = f.home.filePath(QStringLiteral("Evening.m3u8"));
        WriteFile(
            list,
            (f.card.SongFolder() + QStringLiteral("Bob/Second/Beta.wma\n/gone/x.mp3\n")).toUtf8());
        // The list names one song file on the card and one path that does not exist, which gives
        // the 1 added and 1 not found of the summary. The playlist takes its name from the file,
        // without the extension.
        f.dialogs.playlistFile = list;
        f.Trigger("mnuImportPlaylist");
        QCOMPARE(f.dialogs.reports.size(), 1);
        QCOMPARE(f.dialogs.reports[0].summary,
                 QStringLiteral("The playlist \"Evening\" was made: 1 added, 1 not found. These "
                                "entries are not in it:"));
        QCOMPARE(f.dialogs.reports[0].lines, QStringList{"/gone/x.mp3: " + texts::kEntryMissing});
        const QList<PlaylistSummary> playlists = ReadPlaylists(f.Db());
        QCOMPARE(playlists[0].name, QStringLiteral("Evening"));
        QCOMPARE(f.Entries(playlists[0].key), QStringLiteral("Beta"));
    }

    void exportWritesThePlaylistOpenOrSelected() {
        PlaylistWindow f;
        f.Open(QStringLiteral("/Playlist"));
        f.Trigger("mnuExportPlaylist");  // nothing selected
        QCOMPARE(f.prompt.shown.last().text, texts::kChoosePlaylistFirst);

        f.List().SelectRow(f.RowOfText(QStringLiteral("Mix")));
        f.prompt.choices = {0};
        // The name is given without an extension; the export adds .m3u8, and the file is read back
        // under that name.
        f.dialogs.exportFile = f.home.filePath(QStringLiteral("mix"));
        f.Trigger("mnuExportPlaylist");
        QCOMPARE(f.prompt.choicesShown.last().options,
                 (QStringList{"Name card files", "Copy songs"}));
        QCOMPARE(f.dialogs.exportSuggested, QStringList{"Mix.m3u8"});
        const QString written = QString::fromUtf8(FileBytes(f.dialogs.exportFile + ".m3u8"));
        QVERIFY2(written.startsWith(QStringLiteral("#EXTM3U\n#PLAYLIST:Mix\n#EXTINF:180,Ann - "
                                                   "Alpha\n")),
                 qPrintable(written));
        // Two header lines, then an #EXTINF line and a path for each of the three songs: 2 + 3 * 2
        // = 8.
        QCOMPARE(written.count(u'\n'), 8);
    }

    // What the window shows is what the phone plays: orvane-cli lists it in the same order.
    void aPlaylistMadeInTheWindowListsTheSameInOrvaneCli() {
        PlaylistWindow f;
        f.Open(QStringLiteral("/Playlist"));
        f.prompt.texts = {QStringLiteral("Made here")};
        f.Trigger("mnuNewPlaylist");
        const qint32 made = ReadPlaylists(f.Db())[0].key;
        f.Open(QStringLiteral("/All songs"));
        for (const char* title : {"Gamma", "Alpha", "Beta", "Alpha"}) {
            f.dialogs.menuChoice = AddToPlaylistChoice(0);  // "Made here", before "Mix"
            f.Click(f.RowOfText(title), 2, Qt::RightButton);
        }
        f.Open(QStringLiteral("/Playlist/%1").arg(made));
        // The rows are Gamma, Alpha, Beta, Alpha from row 2 on, so row 4 is Beta, and one step up
        // puts it between Gamma and the first Alpha.
        f.List().SelectRow(4);  // Beta
        f.Key(Qt::Key_Up, Qt::ControlModifier);
        const QString shown = f.Shown();
        QCOMPARE(shown, QStringLiteral("Gamma,Beta,Alpha,Alpha"));
        // The program reads the card, so the library has to be back there before it runs. The
        // titles were taken from the list earlier, while the playlist was still open.
        f.window->Disconnect();
        QVERIFY(!f.window->Session().IsConnected());

        const CliRun ls =
            RunCliCommand({QStringLiteral("--card"), f.card.Root(), QStringLiteral("ls"),
                           QStringLiteral("/Playlist/%1").arg(made)},
                          f.home.filePath(QStringLiteral("cli")));
        QCOMPARE(ls.status, 0);
        QStringList listed;
        // The first line of the output is no entry and is skipped; in the others the third
        // tab-separated field is the title.
        for (const QString& line : ls.out.split(u'\n', Qt::SkipEmptyParts).mid(1)) {
            listed << line.section(u'\t', 2, 2);
        }
        QCOMPARE(listed.join(u','), shown);
    }
};

QTEST_MAIN(PlaylistWindowTest)
#include "playlist_window_test.moc"
