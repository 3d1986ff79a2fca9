/*
 * Runs item commands through RunItemCommand and checks what they leave behind: prompts shown,
 * library items, table rows and field editor calls. A typical delete test fills the table, selects
 * the row the menu was opened on, sets the prompt's answers and then calls Run; selection and
 * answers have to be in place first, since the command uses them while it runs. Edit tests need no
 * rows and compare the recorded editor calls as one ordered list. The session, library and prompt
 * are new for each run, while the table and the recorded calls belong to the test object and are
 * emptied in init.
 */
#include "commands/item_commands.h"

#include <QTest>

#include "browser/browser_table.h"
#include "browser/field_editor.h"
#include "commands/remove_command.h"
#include "library_builder.h"
#include "session_fixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Records the editor calls in order.
class RecordingEditor : public FieldEditor {
public:
    void BeginFieldEdit(qint32 itemId, int column) override {
        // Item 7 in column 2 is recorded as "begin 7 2". The expected lists are compared as whole
        // strings, so the wording and spacing here are part of the edit tests' data.
        calls << QStringLiteral("begin %1 %2").arg(itemId).arg(column);
    }
    void SetEditText(const QString& text) override { calls << QStringLiteral("text ") + text; }
    // Records the enumerator's number, so the edit tests depend on the values of EditKind: a new
    // enumerator placed in the middle would shift expectations such as "kind 5".
    void SetEditKind(EditKind kind) override {
        calls << QStringLiteral("kind %1").arg(static_cast<int>(kind));
    }
    QStringList calls;
};

}  // namespace

// Qt Test calls init and cleanup around every data row, but calls a _data function before the
// first init of its test. f_ is null at that point, so the data tables carry SQL text and leave
// the lookup of keys to the test body.
class ItemCommandsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> f_;
    BrowserTable table_;
    RecordingEditor editor_;
    QList<qint32> songs_;  // One to Five
    qint32 playlist_ = 0;

    // Takes the command as a bare number, so that a test can send values such as 0 that name no
    // command. The overload below serves the ordinary case.
    void Run(ContextMenuKind menu, qint32 itemId, qint32 command) {
        ItemCommandContext context{*f_->session, f_->prompt, table_, editor_};
        RunItemCommand(context, ContextMenuChoice{menu, itemId}, command);
    }
    void Run(ContextMenuKind menu, qint32 itemId, ItemCommand command) {
        Run(menu, itemId, static_cast<qint32>(command));
    }
    bool Exists(LibraryItemKind kind, qint32 key) {
        return LibraryItemExists(*f_->session, kind, key);
    }
    qint32 Key(const QString& sql) { return f_->Value(sql).toInt32(); }

    // An up row and one row per key, numbered "9." so that renumbering shows.
    void ShowRows(const QString& upKey, const QStringList& keys) {
        table_.ClearRows();
        table_.AddRow(upKey, QString());
        for (const QString& key : keys) {
            table_.AddRow(key, QStringLiteral("9."));
        }
    }
    // Rows count from 1 and the up row comes first, so songs_[n] stands in row n + 2: the song
    // "Two" is songs_[1] and is selected with Select(3).
    void ShowSongs() {
        QStringList keys;
        for (const qint32 song : songs_) {
            keys << QStringLiteral("SID_%1").arg(song);
        }
        ShowRows(QStringLiteral("/"), keys);
    }
    QStringList Numbers() const {
        QStringList numbers;
        for (int row = 1; row <= table_.RowCount(); ++row) {
            numbers << table_.RowAt(row).text;
        }
        return numbers;
    }
    QStringList Keys() const {
        QStringList keys;
        for (int row = 1; row <= table_.RowCount(); ++row) {
            keys << table_.RowKey(row);
        }
        return keys;
    }
    // The column as it reads after renumbering: the up row keeps its empty text and the others
    // count from 1, so Numbered(2) is "", "1.", "2.".
    static QStringList Numbered(int count) {
        QStringList numbers{QString()};
        for (int i = 1; i <= count; ++i) {
            numbers << QString::number(i) + u'.';
        }
        return numbers;
    }

private Q_SLOTS:
    void init() {
        f_ = std::make_unique<SessionFixture>();
        LibraryBuilder library(f_->Db(), f_->card.CardFolder());
        // A braced list is evaluated left to right, so the keys come back in title order. The
        // grouping matters too: removing Nova, Blue or Pop has to take exactly the first two
        // songs, while Vega's songs and Orb's stay.
        songs_ = {library.AddSong(TestSong::Of("One", "Nova", "Blue", "Pop")),
                  library.AddSong(TestSong::Of("Two", "Nova", "Blue", "Pop")),
                  library.AddSong(TestSong::Of("Three", "Vega", "Red", "Rock")),
                  library.AddSong(TestSong::Of("Four", "Vega", "Red", "Rock")),
                  library.AddSong(TestSong::Of("Five", "Orb", "Green", "Jazz"))};
        playlist_ = library.AddPlaylist(QStringLiteral("Mix"));
        // The playlist takes one song from each of two albums, so deleting it with its tracks
        // cannot be mistaken for deleting an album or an artist.
        library.AddToPlaylist(playlist_, songs_[0]);
        library.AddToPlaylist(playlist_, songs_[2]);
        table_.ClearRows();
        editor_.calls.clear();
    }
    void cleanup() { f_.reset(); }

    void deleteSongAsksThenRenumbers_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deleteSongAsksThenRenumbers() {
        QFETCH(bool, yes);
        ShowSongs();
        table_.Select(3);
        f_->prompt.SetNextAnswer(yes);
        Run(ContextMenuKind::Song, songs_[1], ItemCommand::DeleteSong);

        QCOMPARE(f_->prompt.shown.size(), 1);
        QCOMPARE(f_->prompt.shown[0].title, QStringLiteral("Docomo Orvane"));
        QCOMPARE(f_->prompt.shown[0].text, QStringLiteral("Are you want to delete this song?"));
        QCOMPARE(Exists(LibraryItemKind::Song, songs_[1]), !yes);
        QCOMPARE(Keys().contains(QStringLiteral("SID_%1").arg(songs_[1])), !yes);
        // The rows start as "9.", so even after "no" the table has been renumbered, to "1." up to
        // "5.". Deleting a playlist differs: there a "no" leaves the numbers as they were.
        QCOMPARE(Numbers(), Numbered(yes ? 4 : 5));
    }

    void deletingTheThirdOfFiveRowsRenumbersTheRest() {
        ShowSongs();
        table_.Select(4);
        f_->prompt.SetNextAnswer(true);
        Run(ContextMenuKind::Song, songs_[2], ItemCommand::DeleteSong);
        QCOMPARE(Numbers(), (QStringList{"", "1.", "2.", "3.", "4."}));
        // Checks the keys besides the numbers, because the numbers alone would look the same
        // whichever of the five rows had been dropped.
        QCOMPARE(Keys(), (QStringList{"/", QStringLiteral("SID_%1").arg(songs_[0]),
                                      QStringLiteral("SID_%1").arg(songs_[1]),
                                      QStringLiteral("SID_%1").arg(songs_[3]),
                                      QStringLiteral("SID_%1").arg(songs_[4])}));
    }

    void deletePlaylist_data() {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("playlistGone");
        QTest::addColumn<bool>("songsGone");
        // The answers are used up in order, one for each question. A "no" to the first question
        // ends the command, so that row supplies a single answer and expects a single question.
        QTest::newRow("no") << QList<bool>{false} << false << false;
        QTest::newRow("yes, keep the songs") << QList<bool>{true, false} << true << false;
        QTest::newRow("yes, with the songs") << QList<bool>{true, true} << true << true;
    }
    void deletePlaylist() {
        QFETCH(QList<bool>, answers);
        QFETCH(bool, playlistGone);
        QFETCH(bool, songsGone);
        LibraryBuilder library(f_->Db(), f_->card.CardFolder());
        const qint32 other = library.AddPlaylist(QStringLiteral("Other"));
        // A second playlist shares the table, so the test can see that its row stays and moves up
        // from "9." to "1.", and that its library entry is untouched.
        ShowRows(QStringLiteral("/"), {QStringLiteral("/Playlist/%1").arg(playlist_),
                                       QStringLiteral("/Playlist/%1").arg(other)});
        table_.Select(2);
        f_->prompt.answers = answers;
        Run(ContextMenuKind::Playlist, playlist_, ItemCommand::DeletePlaylist);

        QStringList questions;
        for (const FakePrompt::Shown& shown : f_->prompt.shown) {
            QVERIFY(shown.question);
            QCOMPARE(shown.title, QStringLiteral("Docomo Orvane"));
            questions << shown.text;
        }
        QStringList expected{QStringLiteral("Are you want to delete this playlist?")};
        if (answers.size() == 2) {
            expected << QStringLiteral("Delete tracks too?");
        }
        QCOMPARE(questions, expected);
        QCOMPARE(Exists(LibraryItemKind::Playlist, playlist_), !playlistGone);
        QCOMPARE(Exists(LibraryItemKind::Song, songs_[0]), !songsGone);
        QCOMPARE(Exists(LibraryItemKind::Song, songs_[2]), !songsGone);
        QVERIFY(Exists(LibraryItemKind::Playlist, other));
        // "No" at the first question leaves even the numbers alone.
        QCOMPARE(Numbers(), playlistGone ? Numbered(1) : (QStringList{"", "9.", "9."}));
    }

    void deleteGroup_data() {
        // The enums travel through the table as int and are cast back in the test, except the
        // command, which goes straight to the Run overload that takes a number.
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("keyQuery");
        QTest::addColumn<QString>("question");
        QTest::newRow("album") << int(ContextMenuKind::Album) << int(ItemCommand::DeleteAlbum)
                               << int(LibraryItemKind::Album)
                               << "SELECT FK_Album_ID FROM album WHERE Album_Name = 'Blue'"
                               << "Are you want to delete this album (songs will deleted too)?";
        QTest::newRow("artist")
            << int(ContextMenuKind::Artist) << int(ItemCommand::DeleteArtist)
            << int(LibraryItemKind::Artist)
            << "SELECT FK_Artist_ID FROM artist WHERE Artist_Name = 'Nova'"
            << "Are you want to delete this artist (songs and albums will deleted too)?";
        QTest::newRow("genre")
            << int(ContextMenuKind::Genre) << int(ItemCommand::DeleteGenre)
            << int(LibraryItemKind::Genre)
            << "SELECT FK_Genre_ID FROM genre WHERE Genre_Name = 'Pop'"
            << "Are you want to delete this genre (songs and albums will deleted too)?";
    }
    void deleteGroup() {
        QFETCH(int, menu);
        QFETCH(int, command);
        QFETCH(int, kind);
        QFETCH(QString, keyQuery);
        QFETCH(QString, question);
        const qint32 key = Key(keyQuery);
        // One made-up prefix serves all three menus, so dropping the row cannot depend on a key
        // that names the kind. The second row has to survive and become "1.".
        ShowRows(QStringLiteral("/"), {QStringLiteral("/X/%1").arg(key), QStringLiteral("/X/0")});
        table_.Select(2);
        f_->prompt.SetNextAnswer(true);
        Run(ContextMenuKind(menu), key, command);

        QCOMPARE(f_->prompt.shown.size(), 1);
        QCOMPARE(f_->prompt.shown[0].text, question);
        QVERIFY(!Exists(LibraryItemKind(kind), key));
        QVERIFY(!Exists(LibraryItemKind::Song, songs_[0]));
        QVERIFY(!Exists(LibraryItemKind::Song, songs_[1]));
        QVERIFY(Exists(LibraryItemKind::Song, songs_[2]));
        QCOMPARE(Keys(), (QStringList{"/", "/X/0"}));
        QCOMPARE(Numbers(), Numbered(1));
    }

    void deleteIsHeldOffBeforeItAsksWhileAnotherOperationRuns() {
        ShowSongs();
        table_.Select(2);
        {
            // The block keeps the gate busy just for the command. The refusal is a notification
            // and no question is asked, so the user does not confirm something that then fails to
            // happen.
            OperationGate::BusyScope busy(f_->session->Gate());
            Run(ContextMenuKind::Song, songs_[0], ItemCommand::DeleteSong);
        }
        QVERIFY(f_->prompt.shown.isEmpty());
        QVERIFY(f_->host.NotificationTexts().contains(
            QStringLiteral("Please wait until the current operation has finished")));
        QVERIFY(Exists(LibraryItemKind::Song, songs_[0]));
        QCOMPARE(table_.RowCount(), 6);
        QCOMPARE(Numbers().last(), QStringLiteral("9."));
    }

    void aFailingRemovalWarnsAndKeepsTheRow() {
        // RAISE(ABORT) makes SQLite fail the DELETE with the given message. The word "refused"
        // must then turn up in the warning, which shows that the database's own text reaches the
        // user.
        f_->Db().ExecuteBatch(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE DELETE ON songinfo BEGIN SELECT RAISE(ABORT, "
            "'refused'); END"));
        ShowSongs();
        table_.Select(2);
        f_->prompt.SetNextAnswer(true);
        Run(ContextMenuKind::Song, songs_[0], ItemCommand::DeleteSong);

        // The first entry is the question, the second the warning. The gate is checked at the end
        // because a failed removal that left it busy would block later commands.
        QCOMPARE(f_->prompt.shown.size(), 2);
        const FakePrompt::Shown& warning = f_->prompt.shown[1];
        QCOMPARE(warning.icon, Prompt::Icon::Warning);
        QCOMPARE(warning.title, QStringLiteral("Orvane"));
        QVERIFY2(warning.text.startsWith(QStringLiteral("Deleting the song failed:")) &&
                     warning.text.contains(QStringLiteral("refused")),
                 qPrintable(warning.text));
        QVERIFY(Exists(LibraryItemKind::Song, songs_[0]));
        QCOMPARE(table_.RowCount(), 6);
        QVERIFY(!f_->session->Gate().IsBusy());
    }

    void aSongFileLeftOnTheCardIsReported() {
        // A stored path that climbs out of the song folder is never followed.
        f_->Db().QueryRow(
            QStringLiteral("UPDATE songinfo SET DB_Song_RootPath = '..\\' WHERE DB_Song_ID = ?"),
            {songs_[0]});
        ShowSongs();
        table_.Select(2);
        f_->prompt.SetNextAnswer(true);
        Run(ContextMenuKind::Song, songs_[0], ItemCommand::DeleteSong);

        // The leftover file does not undo the removal: the song leaves the library and its row
        // leaves the table, six rows becoming five, and the message comes in addition to the
        // question.
        QVERIFY(!Exists(LibraryItemKind::Song, songs_[0]));
        QCOMPARE(table_.RowCount(), 5);
        QCOMPARE(f_->prompt.shown.size(), 2);
        QCOMPARE(f_->prompt.shown[1].title, QStringLiteral("Orvane"));
        QVERIFY2(f_->prompt.shown[1].text.startsWith(
                     QStringLiteral("A song file could not be deleted from the card")),
                 qPrintable(f_->prompt.shown[1].text));
    }

    void aRowSelectedDuringTheRemovalStays() {
        ShowSongs();
        table_.Select(2);
        // Moves the selection while the command is at work, as a user could when events are
        // handled during a removal. Row 5 holds "Four", which is not being deleted.
        f_->host.onEvents = [&] { table_.Select(5); };
        f_->prompt.SetNextAnswer(true);
        Run(ContextMenuKind::Song, songs_[0], ItemCommand::DeleteSong);
        f_->host.onEvents = nullptr;

        QVERIFY(!Exists(LibraryItemKind::Song, songs_[0]));
        // With the selection changed, no row is dropped: neither "Four" nor the row of the deleted
        // song. All six rows remain and the five songs are still renumbered from "1.".
        QCOMPARE(table_.RowCount(), 6);
        QCOMPARE(Numbers(), Numbered(5));
    }

    void commandsOutsideTheShownMenuDoNothing_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("command");
        QTest::newRow("dismissed") << int(ContextMenuKind::Song) << 0;
        QTest::newRow("separator") << int(ContextMenuKind::Song) << 5014;
        // Both of these commands exist, but not in the menu that was shown. The menu kind has to
        // be checked along with the number, or a song's id would be taken for an album's.
        QTest::newRow("other menu's delete")
            << int(ContextMenuKind::Album) << int(ItemCommand::DeleteSong);
        QTest::newRow("other menu's edit")
            << int(ContextMenuKind::Song) << int(ItemCommand::EditAlbumTitle);
    }
    void commandsOutsideTheShownMenuDoNothing() {
        QFETCH(int, menu);
        QFETCH(int, command);
        ShowSongs();
        table_.Select(2);
        Run(ContextMenuKind(menu), songs_[0], command);
        QVERIFY(f_->prompt.shown.isEmpty());
        QVERIFY(editor_.calls.isEmpty());
        QVERIFY(Exists(LibraryItemKind::Song, songs_[0]));
        // An ignored command does not renumber either, unlike a song deletion answered with "no".
        QCOMPARE(Numbers().last(), QStringLiteral("9."));
    }

    void editCommandsOpenTheEditorThenNameThenKind_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("keyQuery");
        QTest::addColumn<QStringList>("calls");  // %1 in the first: the item id
        const QString song = QStringLiteral("SELECT min(DB_Song_ID) FROM songinfo");
        const int songMenu = int(ContextMenuKind::Song);
        // For songs the command only opens the field. The other menus' commands also set the
        // current name and then the edit kind, in that order and after the field is open.
        QTest::newRow("song title")
            << songMenu << int(ItemCommand::EditSongTitle) << song << QStringList{"begin %1 2"};
        QTest::newRow("song artist")
            << songMenu << int(ItemCommand::EditSongArtist) << song << QStringList{"begin %1 3"};
        QTest::newRow("song album")
            << songMenu << int(ItemCommand::EditSongAlbum) << song << QStringList{"begin %1 4"};
        QTest::newRow("song genre")
            << songMenu << int(ItemCommand::EditSongGenre) << song << QStringList{"begin %1 5"};
        QTest::newRow("artist name")
            << int(ContextMenuKind::Artist) << int(ItemCommand::EditArtistName)
            << "SELECT FK_Artist_ID FROM artist WHERE Artist_Name = 'Nova'"
            << QStringList{"begin %1 2", "text Nova", "kind 5"};
        QTest::newRow("album title")
            << int(ContextMenuKind::Album) << int(ItemCommand::EditAlbumTitle)
            << "SELECT FK_Album_ID FROM album WHERE Album_Name = 'Red'"
            << QStringList{"begin %1 2", "text Red", "kind 4"};
        QTest::newRow("album genre")
            << int(ContextMenuKind::Album) << int(ItemCommand::EditAlbumGenre)
            << "SELECT FK_Album_ID FROM album WHERE Album_Name = 'Red'"
            << QStringList{"begin %1 3", "text Rock", "kind 6"};
        QTest::newRow("genre title")
            << int(ContextMenuKind::Genre) << int(ItemCommand::EditGenreTitle)
            << "SELECT FK_Genre_ID FROM genre WHERE Genre_Name = 'Jazz'"
            << QStringList{"begin %1 2", "text Jazz", "kind 7"};
        QTest::newRow("playlist title")
            << int(ContextMenuKind::Playlist) << int(ItemCommand::EditPlaylistTitle)
            << "SELECT Playlist_ID FROM playlist"
            << QStringList{"begin %1 2", "text Mix", "kind 8"};
        // An id without a library entry is no error: the editor opens with an empty text, recorded
        // as "text " with its trailing space, and no prompt appears.
        QTest::newRow("artist that is gone")
            << int(ContextMenuKind::Artist) << int(ItemCommand::EditArtistName) << "SELECT 99999"
            << QStringList{"begin %1 2", "text ", "kind 5"};
    }
    void editCommandsOpenTheEditorThenNameThenKind() {
        QFETCH(int, menu);
        QFETCH(int, command);
        QFETCH(QString, keyQuery);
        QFETCH(QStringList, calls);
        const qint32 key = Key(keyQuery);
        Run(ContextMenuKind(menu), key, command);
        calls[0] = calls[0].arg(key);
        QCOMPARE(editor_.calls, calls);
        QVERIFY(f_->prompt.shown.isEmpty());
    }

    void aFailingNameQueryWarnsAndOpensNoEditor() {
        f_->Db().ExecuteBatch(QStringLiteral("DROP TABLE playlist"));
        Run(ContextMenuKind::Playlist, playlist_, ItemCommand::EditPlaylistTitle);
        // Not even "begin" was recorded, though it comes first in a successful edit. The name
        // therefore has to be read before the editor is opened, or a failed query would leave an
        // empty field open.
        QVERIFY(editor_.calls.isEmpty());
        QCOMPARE(f_->prompt.shown.size(), 1);
        QCOMPARE(f_->prompt.shown[0].icon, Prompt::Icon::Warning);
        QCOMPARE(f_->prompt.shown[0].title, QStringLiteral("Orvane"));
    }
};

// Starts a QCoreApplication, so the tests need no display. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(ItemCommandsTest)
#include "item_commands_test.moc"
