/*
 * Exercises undo and redo of library changes on a small library of two songs and one playlist,
 * rebuilt before each test. A change is made by name through Make, and snapshots of the tables and
 * of the source index, taken before and after it, are what undo and redo must reproduce. Where
 * card files matter, the session is then disconnected, which writes the library back, and the
 * files on the card are held against those the library names. Prepare has to run ahead of Make and
 * of the snapshots, since it imports a song and then empties the history. Other tests cover the
 * order of steps, writes made past the history, failed edits and a history that is switched off.
 */
#include "commands/history_commands.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "browser/browser_table.h"
#include "browser/field_edit.h"
#include "card_state.h"
#include "commands/clear_command.h"
#include "commands/edit_songs_command.h"
#include "commands/import_commands.h"
#include "commands/playlist_commands.h"
#include "commands/playlist_import.h"
#include "commands/remove_command.h"
#include "library/card_intent.h"
#include "library/card_layout.h"
#include "library/library_db.h"
#include "library/source_index.h"
#include "library_builder.h"
#include "library_tables.h"
#include "samples.h"
#include "session_fixture.h"
#include "settings/default_names.h"
#include "sync/folder_sync.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// One value for each way the tests change the library; Make turns it into the real command. A new
// value needs a case there and, to be covered, a row in the data tables.
enum class Change {
    SongTitle,
    SongArtist,
    SongAlbum,
    AlbumGenre,
    DeleteSong,
    DeleteArtist,
    DeletePlaylist,
    Clear,
    Import,
    EditSongs,
    DeleteSelection,
    NewPlaylist,
    AddToPlaylist,
    RemoveFromPlaylist,
    MoveInPlaylist,
    ImportPlaylist,
    // A synchronization that gives a song the new content of its changed source.
    Synchronization
};

}  // namespace

// Lets Change travel through QTest's data columns and QFETCH. The macro has to stand at global
// scope, which is why the unnamed namespace closes above it and the class comes after.
Q_DECLARE_METATYPE(Change)

class HistoryCommandsTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt by init before each test function or data row, so the ids below hold only for the
    // current one.
    std::unique_ptr<SessionFixture> f_;
    FakeRandom random_;
    qint32 song_ = 0;      // Blue Light by Nova, alone on its album
    qint32 other_ = 0;     // Grey by Orion
    QString songFile_;     // Blue Light's file on the card
    qint32 album_ = 0;     // Blue
    qint32 artist_ = 0;    // Nova
    qint32 playlist_ = 0;  // Mix, holding both songs
    QString source_;       // Tide's source, in a folder of its own (Prepare)
    qint32 synced_ = 0;    // Tide, imported from source_

    // Asks the session at each call instead of holding a reference, because some tests disconnect
    // and connect again midway.
    CardTransaction& Card() { return f_->session->Card(); }

    // Drives an in-place edit through its whole course: Begin, Accept, Finish. The row is named by
    // song_ even when the item edited is the album, so album edits here reach Blue by way of its
    // one song. Returns void because a failing QCOMPARE leaves its function with a bare return.
    void Edit(EditKind kind, qint32 itemId, const QString& text) {
        BrowserTable list;
        FieldEditSession edit;
        edit.Begin(kind, itemId, QStringLiteral("SID_%1").arg(song_));
        edit.Accept();
        QCOMPARE(edit.Finish(*f_->session, f_->prompt, list, text),
                 FieldEditSession::Outcome::Committed);
    }

    // A WMA file outside the card, that the library lacks.
    QString NewFile(const QString& name = QStringLiteral("new.wma"), int packets = 8,
                    const QString& title = QStringLiteral("Fresh")) {
        // Writing the same name again replaces the file's content; Prepare relies on that to make
        // a source that changed after its import.
        const QString file = f_->home.filePath(name);
        TypicalWma wma;
        wma.title = title;
        wma.packets = packets;
        WriteFile(file, TypicalWmaFile(wma));
        return file;
    }

    // Gives the key under which the index holds the file, which is the new song's id, or 0 when
    // the import did not add exactly one song. The result is returned and not checked here, as
    // QVERIFY cannot be used in a function that returns a value; callers test it against 0.
    qint32 Import(const QString& file) {
        const ImportReport report =
            ImportDroppedNames(*f_->session, f_->prompt, {file}, DefaultNames{}, random_);
        return report.SongsAdded() == 1 ? Card().Sources().KeyOf(file) : 0;
    }

    // Plans for the folder that holds source_, so source_ must be set first. Planning is separate
    // from running: tests call this after an undo or a redo just to see whether the source counts
    // as changed.
    FolderSyncPlan PlanSynchronization() {
        return PlanFolderSync(f_->Db(), f_->files, f_->host, QFileInfo(source_).path(),
                              Card().Sources(), DefaultNames{}, random_, {});
    }

    // What the change needs before it, outside the history: for a synchronization, a song
    // imported from a folder whose file then changed.
    void Prepare(Change change) {
        // The other changes start from the library as init built it.
        if (change != Change::Synchronization) {
            return;
        }
        // 4 GiB free, 4,294,967,296 bytes. The cast comes before the shift because shifting a
        // 32-bit int by 32 is undefined.
        f_->files.freeBytes = quint64(1) << 32;
        source_ = NewFile(QStringLiteral("music/tide.wma"));
        // The key is kept so that a later plan can be shown to speak of the same song.
        synced_ = Import(source_);
        QVERIFY(synced_ != 0);
        // Same path and title, but 20 packets in place of 8, so the file no longer matches what
        // was imported.
        NewFile(QStringLiteral("music/tide.wma"), 20);
        // The import above left a step of its own. Without this the test would start with
        // something to undo, and the synchronization would not be the sole step.
        f_->session->History().Clear();
    }

    // The note on the card, when the session has one there, lists what the commit will delete.
    void CheckNote() {
        // Read back from the card folder, not from the session, so this compares what is stored
        // there with what the session holds in memory.
        const std::optional<CardIntent> note = ReadCardNote(f_->files, f_->card.CardFolder());
        // The note must exist exactly when the session reports copied song files: a missing note
        // and a left-over one both fail. Without a note there are no lists to compare.
        QCOMPARE(note.has_value(), Card().CopiedSongFiles());
        if (note) {
            QCOMPARE(note->deletes, Card().Pending().files);
            QCOMPARE(note->folders, Card().Pending().folders);
        }
    }

    // Makes one change through the same commands the program offers, and checks that it succeeded.
    // Each case must leave a single step in the history, since the table test undoes once and then
    // expects nothing more to undo.
    void Make(Change change) {
        switch (change) {
            case Change::SongTitle:
                return Edit(EditKind::SongTitle, song_, QStringLiteral("Red Light"));
            case Change::SongArtist:
                return Edit(EditKind::SongArtist, song_, QStringLiteral("Vega"));
            case Change::SongAlbum:
                return Edit(EditKind::SongAlbum, song_, QStringLiteral("New Album"));
            case Change::AlbumGenre:
                return Edit(EditKind::AlbumGenre, album_, QStringLiteral("Jazz"));
            case Change::DeleteSong:
                QVERIFY(RemoveLibraryItem(*f_->session, LibraryItemKind::Song, song_));
                return;
            case Change::DeleteArtist:
                // Nova has one song, so the step is named as a delete of 1 song.
                QVERIFY(RemoveLibraryItem(*f_->session, LibraryItemKind::Artist, artist_));
                return;
            case Change::DeletePlaylist:
                // With the last argument true the playlist's songs go as well: Mix holds two,
                // hence "delete of 2 songs" in the table.
                QVERIFY(
                    RemoveLibraryItem(*f_->session, LibraryItemKind::Playlist, playlist_, true));
                return;
            case Change::Clear:
                // The clear asks first. The answer must be set beforehand, and the question stays
                // in prompt.shown, which is why the table test allows one entry there.
                f_->prompt.SetNextAnswer(true);
                QVERIFY(RunClearCommand(*f_->session, f_->prompt));
                return;
            case Change::Import:
                QCOMPARE(ImportDroppedNames(*f_->session, f_->prompt, {NewFile()}, DefaultNames{},
                                            random_)
                             .SongsAdded(),
                         1);
                return;
            case Change::EditSongs: {
                // Only the two fields set here are to change; both songs get the same values in
                // one step, counted as 2 songs.
                SongFieldValues values;
                values.artist = QStringLiteral("Vega");
                values.albumArtist = QStringLiteral("Various");
                QVERIFY(orvane::EditSongs(*f_->session, {song_, other_}, values));
                return;
            }
            case Change::DeleteSelection:
                QVERIFY(RemoveLibraryItems(*f_->session, {{LibraryItemKind::Song, song_},
                                                          {LibraryItemKind::Song, other_}}));
                return;
            case Change::NewPlaylist:
                QVERIFY(MakePlaylist(*f_->session, QStringLiteral("Road")));
                return;
            case Change::AddToPlaylist:
                // Mix already holds Grey, so this has to add a second entry for it. Were the
                // duplicate passed over, the tables would stay the same and the table test would
                // fail.
                QVERIFY(AddRowsToPlaylist(*f_->session, playlist_,
                                          {QStringLiteral("SID_%1").arg(other_)}, 0));
                return;
            case Change::RemoveFromPlaylist:
                // Positions in the playlist count from 0, so this takes out Blue Light, which init
                // added first.
                QVERIFY(orvane::RemoveFromPlaylist(*f_->session, playlist_, {0}));
                return;
            case Change::MoveInPlaylist:
                // Brings Grey, at position 1, ahead of Blue Light at position 0.
                QVERIFY(orvane::MoveInPlaylist(*f_->session, playlist_, {1}, 0));
                return;
            case Change::ImportPlaylist: {
                // Names a song of the library and a file it lacks, which the import brings.
                const QString list = f_->home.filePath(QStringLiteral("trip.m3u8"));
                // Two lines, each ending in a newline: the path of Blue Light on the card, then
                // the path of a new file in the home folder.
                WriteFile(list, (songFile_ + u'\n' + NewFile() + u'\n').toUtf8());
                ImportOptions options;
                options.convert = false;
                const PlaylistImportReport report = ImportPlaylistFile(
                    *f_->session, f_->prompt, list, QString(), DefaultNames{}, random_, options);
                QVERIFY(report.ran);
                // Only the file the library lacks is imported, yet both lines become playlist
                // entries: 1 song added, 2 entries.
                QCOMPARE(report.imported.SongsAdded(), 1);
                QCOMPARE(report.added, 2);
                return;
            }
            case Change::Synchronization: {
                const FolderSyncPlan plan = PlanSynchronization();
                // Tide alone is found changed. This holds only after Prepare, which imported it
                // and rewrote its source.
                QCOMPARE(plan.changed.size(), 1);
                const FolderSyncReport report = RunFolderSync(*f_->session, f_->prompt, plan, false,
                                                              DefaultNames{}, random_, {});
                // The song is replaced in place, not imported beside the old one, so the number of
                // songs stays at three.
                QCOMPARE(report.replaced.replaced, 1);
                return;
            }
        }
    }

private Q_SLOTS:
    // Builds the starting library straight in the database. These writes leave no steps, so the
    // history is on but empty when a test begins.
    void init() {
        f_ = std::make_unique<SessionFixture>();
        // Steps are kept only once this is set; the last test turns it off again to show the
        // difference.
        f_->session->History().SetKept(true);
        LibraryBuilder library(f_->Db(), f_->card.CardFolder());
        song_ = library.AddSong(TestSong::Of(QStringLiteral("Blue Light"), QStringLiteral("Nova"),
                                             QStringLiteral("Blue"), QStringLiteral("Pop")));
        songFile_ = library.SongFile(song_);
        other_ = library.AddSong(TestSong::Of(QStringLiteral("Grey"), QStringLiteral("Orion"),
                                              QStringLiteral("Grey Days"), QStringLiteral("Rock")));
        playlist_ = library.AddPlaylist(QStringLiteral("Mix"));
        library.AddToPlaylist(playlist_, song_);
        library.AddToPlaylist(playlist_, other_);
        // The ids of the album and the artist are looked up by name, as the builder hands back
        // only the song's and the playlist's.
        album_ =
            f_->Value(QStringLiteral("SELECT FK_Album_ID FROM album WHERE Album_Name = 'Blue'"))
                .toInt32();
        artist_ = f_->Value(QStringLiteral("SELECT FK_Artist_ID FROM artist WHERE Artist_Name = "
                                           "'Nova'"))
                      .toInt32();
        // Rows of the phone's own that the program never names come back too.
        f_->Db().ExecuteBatch(QStringLiteral(
            "INSERT INTO album_art VALUES (1, x'00ff'); INSERT INTO storage VALUES (7, 'x', 3)"));
    }
    // Ends the session between tests. source_ and synced_ keep their old values until a test sets
    // them, and random_ runs on from test to test.
    void cleanup() { f_.reset(); }

    // Each row gives a change, the menu texts its step must yield and whether it touches the
    // source index. An album edit carries no song count in its text, the song edits do.
    void undoPutsEveryTableBackAndRedoMakesTheChangeAgain_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("undoText");
        QTest::addColumn<QString>("redoText");
        QTest::addColumn<bool>("indexed");  // the change notes sources in the index
        QTest::newRow("song title") << Change::SongTitle << "Undo edit of 1 song"
                                    << "Redo edit of 1 song" << false;
        QTest::newRow("song artist") << Change::SongArtist << "Undo edit of 1 song"
                                     << "Redo edit of 1 song" << false;
        QTest::newRow("song album") << Change::SongAlbum << "Undo edit of 1 song"
                                    << "Redo edit of 1 song" << false;
        QTest::newRow("album genre") << Change::AlbumGenre << "Undo edit"
                                     << "Redo edit" << false;
        QTest::newRow("delete song") << Change::DeleteSong << "Undo delete of 1 song"
                                     << "Redo delete of 1 song" << false;
        QTest::newRow("delete artist") << Change::DeleteArtist << "Undo delete of 1 song"
                                       << "Redo delete of 1 song" << false;
        QTest::newRow("delete playlist") << Change::DeletePlaylist << "Undo delete of 2 songs"
                                         << "Redo delete of 2 songs" << false;
        QTest::newRow("clear") << Change::Clear << "Undo clear of the library"
                               << "Redo clear of the library" << false;
        // Importing records where the song came from, so undo has to restore the index along with
        // the tables.
        QTest::newRow("import") << Change::Import << "Undo import of 1 song"
                                << "Redo import of 1 song" << true;
        QTest::newRow("edit songs") << Change::EditSongs << "Undo edit of 2 songs"
                                    << "Redo edit of 2 songs" << false;
        QTest::newRow("delete selection") << Change::DeleteSelection << "Undo delete of 2 songs"
                                          << "Redo delete of 2 songs" << false;
        QTest::newRow("new playlist") << Change::NewPlaylist << "Undo playlist change"
                                      << "Redo playlist change" << false;
        QTest::newRow("add to playlist") << Change::AddToPlaylist << "Undo playlist change"
                                         << "Redo playlist change" << false;
        QTest::newRow("remove from playlist")
            << Change::RemoveFromPlaylist << "Undo playlist change"
            << "Redo playlist change" << false;
        QTest::newRow("move in playlist") << Change::MoveInPlaylist << "Undo playlist change"
                                          << "Redo playlist change" << false;
        // The import of a song and the filling of the playlist form one step, named after the
        // playlist; the index still changes through the imported song.
        QTest::newRow("import playlist") << Change::ImportPlaylist << "Undo playlist change"
                                         << "Redo playlist change" << true;
        QTest::newRow("synchronization") << Change::Synchronization << "Undo folder synchronization"
                                         << "Redo folder synchronization" << true;
    }
    // Goes through undo, redo and undo again, comparing whole tables and the index each time, then
    // writes the card back to check the files as well. Undo is run twice because the second one
    // starts from a redone state, not from the state the command left.
    void undoPutsEveryTableBackAndRedoMakesTheChangeAgain() {
        QFETCH(Change, change);
        QFETCH(QString, undoText);
        QFETCH(QString, redoText);
        QFETCH(bool, indexed);
        // Has to come before the snapshots: they must already contain Tide and its index record.
        Prepare(change);
        LibraryHistory& history = f_->session->History();
        const QStringList before = EveryTable(f_->Db());
        // A copy, because the session's own index changes underneath with the commands that
        // follow.
        const SourceIndex sourcesBefore = Card().Sources();
        // 2 for most rows, 3 for the synchronization, whose Tide was imported by Prepare.
        const int songs = f_->Value(QStringLiteral("SELECT count(*) FROM songinfo")).toInt32();
        QVERIFY(!history.NextUndo(f_->Db()));

        Make(change);
        const QStringList after = EveryTable(f_->Db());
        const SourceIndex sourcesAfter = Card().Sources();
        // Guards the comparisons below: if the change had done nothing, undo would seem to work
        // without doing anything either.
        QVERIFY(after != before);
        // Checked both ways, so a change that should leave the index alone fails if it touches it.
        QCOMPARE(!sourcesAfter.SameRecords(sourcesBefore), indexed);
        const auto undo = history.NextUndo(f_->Db());
        QVERIFY(undo);
        QCOMPARE(UndoText(*undo), undoText);
        QVERIFY(!history.NextRedo(f_->Db()));

        QVERIFY(RunUndoCommand(*f_->session, f_->prompt));
        QCOMPARE(EveryTable(f_->Db()), before);
        QVERIFY(Card().Sources().SameRecords(sourcesBefore));
        CheckNote();
        // One change, one step: after a single undo nothing earlier may remain.
        QVERIFY(!history.NextUndo(f_->Db()));
        const auto redo = history.NextRedo(f_->Db());
        QVERIFY(redo);
        QCOMPARE(RedoText(*redo), redoText);

        QVERIFY(RunRedoCommand(*f_->session, f_->prompt));
        QCOMPARE(EveryTable(f_->Db()), after);
        QVERIFY(Card().Sources().SameRecords(sourcesAfter));
        CheckNote();
        QVERIFY(RunUndoCommand(*f_->session, f_->prompt));
        QCOMPARE(EveryTable(f_->Db()), before);
        QVERIFY(Card().Sources().SameRecords(sourcesBefore));
        CheckNote();
        QVERIFY(f_->prompt.shown.size() <= 1);  // only the clear's question

        // Written back, the card holds the library as before with every file it names, and
        // no file that it does not (the import's copy went), no note, and the source index
        // as before.
        QCOMPARE(f_->session->DisconnectDatabase().filesNotDeleted, 0);
        // Compares in both directions, so a stray file on the card fails as much as a missing one.
        QCOMPARE(SongFilesOnCard(f_->card), SongFilesNamed(f_->card));
        QCOMPARE(SongFilesOnCard(f_->card).size(), songs);
        QVERIFY(!QFile::exists(CardNotePath(f_->card.CardFolder())));
        // Connecting again reads the library and index from the card, which shows that the
        // restored index was written back and not just held in memory.
        f_->session->ConnectDatabase(f_->card.CardFolder());
        QVERIFY(Card().Sources().SameRecords(sourcesBefore));
    }

    // The song files expected on the card after the write-back. From the two songs of init, a
    // delete leaves 1 and a clear 0, while either import makes 3. The synchronization also has 3:
    // the two, and Tide with its new file in place of the old.
    void redoneChangesWriteBackAsMade_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("filesLeft");
        QTest::newRow("delete song") << Change::DeleteSong << 1;
        QTest::newRow("clear") << Change::Clear << 0;
        QTest::newRow("import") << Change::Import << 3;
        QTest::newRow("import playlist") << Change::ImportPlaylist << 3;
        QTest::newRow("synchronization") << Change::Synchronization << 3;
    }
    // The table test ends on an undone state; this one writes back a redone one. Files that undo
    // had marked for deleting must survive again after the redo, and those the change deletes must
    // really go.
    void redoneChangesWriteBackAsMade() {
        QFETCH(Change, change);
        QFETCH(int, filesLeft);
        Prepare(change);
        Make(change);
        const SourceIndex sourcesAfter = Card().Sources();
        QVERIFY(RunUndoCommand(*f_->session, f_->prompt));
        QVERIFY(RunRedoCommand(*f_->session, f_->prompt));
        QCOMPARE(f_->session->DisconnectDatabase().filesNotDeleted, 0);
        QCOMPARE(SongFilesOnCard(f_->card), SongFilesNamed(f_->card));
        QCOMPARE(SongFilesOnCard(f_->card).size(), filesLeft);
        f_->session->ConnectDatabase(f_->card.CardFolder());
        QVERIFY(Card().Sources().SameRecords(sourcesAfter));
    }

    // The replaced song's old file waits for the commit: taken back, the synchronization
    // leaves the song its old file, and the changed source is found changed again.
    void anUndoneSynchronizationGivesTheSongItsOldFile() {
        Prepare(Change::Synchronization);
        // Three files, Tide's first copy among them.
        const QStringList filesBefore = SongFilesOnCard(f_->card);
        Make(Change::Synchronization);
        QVERIFY(RunUndoCommand(*f_->session, f_->prompt));
        // The index has its earlier record of Tide again, so the rewritten source differs from it
        // once more.
        QCOMPARE(PlanSynchronization().changed.size(), 1);
        QVERIFY(RunRedoCommand(*f_->session, f_->prompt));
        // With the redo the index describes the rewritten source, and nothing is left to
        // synchronize.
        QVERIFY(PlanSynchronization().changed.isEmpty());
        QVERIFY(RunUndoCommand(*f_->session, f_->prompt));

        DisconnectCleanly(*f_->session);
        // The same files as before the synchronization: the old one was not deleted, and the copy
        // made for the replacement is gone.
        QCOMPARE(SongFilesOnCard(f_->card), filesBefore);
        f_->session->ConnectDatabase(f_->card.CardFolder());
        const FolderSyncPlan again = PlanSynchronization();
        QCOMPARE(again.changed.size(), 1);
        QCOMPARE(again.changed[0].key, synced_);
    }

    // Of two imports, the second taken back: the note lists its copy for deleting, and once
    // written back the card's index knows the first import's file and not the second's.
    void anUndoneImportLeavesTheNoteAndTheIndexAsTheLibrary() {
        const QString kept = NewFile(QStringLiteral("kept.wma"));
        const QString undone = NewFile(QStringLiteral("undone.wma"), 8, QStringLiteral("Later"));
        const qint32 keptKey = Import(kept);
        QVERIFY(keptKey != 0);
        QVERIFY(Import(undone) != 0);
        // The copy's name is read before the undo, which removes its row. The highest song id
        // belongs to the later import.
        const QString copy =
            f_->Value(QStringLiteral("SELECT DB_Song_FileName FROM songinfo WHERE DB_Song_ID = "
                                     "(SELECT max(DB_Song_ID) FROM songinfo)"))
                .toString();
        QVERIFY(RunUndoCommand(*f_->session, f_->prompt));
        QCOMPARE(Card().Sources().KeyOf(undone), 0);
        const std::optional<CardIntent> note = ReadCardNote(f_->files, f_->card.CardFolder());
        QVERIFY(note);
        // Just the undone copy is listed; the first import's copy must not appear.
        QCOMPARE(note->deletes.size(), 1);
        // The slash makes the whole file name match: without it, a path ending in "x1.wma" would
        // also pass for a copy named "1.wma".
        QVERIFY(note->deletes[0].endsWith(u'/' + copy));

        DisconnectCleanly(*f_->session);
        QVERIFY(!QFile::exists(CardNotePath(f_->card.CardFolder())));
        QCOMPARE(SongFilesOnCard(f_->card), SongFilesNamed(f_->card));
        f_->session->ConnectDatabase(f_->card.CardFolder());
        QCOMPARE(Card().Sources().KeyOf(kept), keptKey);
        QCOMPARE(Card().Sources().KeyOf(undone), 0);
        // Once taken back, the file counts as unknown and can be imported again; a left-over index
        // record could stand in the way.
        QVERIFY(Import(undone) != 0);
    }

    // A synchronization that only matched a file to its song by tags taught the index: a
    // step of its own, so that taking back an earlier change cannot drop it unseen.
    void aSynchronizationThatOnlyLearnsFilesIsAStep() {
        // Carries the title, artist and album of Grey, a song the library has but whose source the
        // index does not know.
        TypicalWma wma;
        wma.title = QStringLiteral("Grey");
        wma.author = QStringLiteral("Orion");
        wma.album = QStringLiteral("Grey Days");
        source_ = f_->home.filePath(QStringLiteral("known/grey.wma"));
        WriteFile(source_, TypicalWmaFile(wma));
        const FolderSyncPlan plan = PlanSynchronization();
        QCOMPARE(plan.learned.size(), 1);
        // Taken after planning and compared after the run, to show that learning leaves the tables
        // untouched.
        const QStringList tables = EveryTable(f_->Db());

        const FolderSyncReport report =
            RunFolderSync(*f_->session, f_->prompt, plan, false, DefaultNames{}, random_, {});
        // No import runs, so the index record is the only thing this step has to take back.
        QVERIFY(!report.imported.ran);
        QCOMPARE(EveryTable(f_->Db()), tables);
        QCOMPARE(Card().Sources().KeyOf(source_), other_);
        // The step exists though no table changed, so a history that looked at the tables alone
        // would miss it.
        QCOMPARE(UndoText(*f_->session->History().NextUndo(f_->Db())),
                 QStringLiteral("Undo folder synchronization"));
        QVERIFY(RunUndoCommand(*f_->session, f_->prompt));
        QCOMPARE(Card().Sources().KeyOf(source_), 0);
        QVERIFY(RunRedoCommand(*f_->session, f_->prompt));
        QCOMPARE(Card().Sources().KeyOf(source_), other_);
    }

    // Undo takes the latest step first. After two undos and one redo, the delete of Nova is still
    // waiting to be redone; the genre edit then takes its place, and nothing can be redone.
    void stepsGoBackOneByOneAndANewChangeDropsTheRedo() {
        const QStringList start = EveryTable(f_->Db());
        Make(Change::SongTitle);
        const QStringList renamed = EveryTable(f_->Db());
        Make(Change::DeleteArtist);
        QCOMPARE(UndoText(*f_->session->History().NextUndo(f_->Db())),
                 QStringLiteral("Undo delete of 1 song"));
        QVERIFY(RunUndoCommand(*f_->session, f_->prompt));
        QCOMPARE(EveryTable(f_->Db()), renamed);
        QVERIFY(RunUndoCommand(*f_->session, f_->prompt));
        QCOMPARE(EveryTable(f_->Db()), start);
        // Both steps are taken back, so a third undo has nothing to do and reports false.
        QVERIFY(!RunUndoCommand(*f_->session, f_->prompt));

        QVERIFY(RunRedoCommand(*f_->session, f_->prompt));
        QCOMPARE(EveryTable(f_->Db()), renamed);
        Make(Change::AlbumGenre);
        QVERIFY(!f_->session->History().NextRedo(f_->Db()));
    }

    void aChangeThatKeptNoStepEndsTheHistory() {
        Make(Change::SongTitle);
        // Written past the history: going back would lose it.
        f_->Db().ExecuteBatch(QStringLiteral("UPDATE genre SET Genre_Name = 'Soul'"));
        // NextUndo is given the database so that it can tell whether the library is still as the
        // last step left it. Here it is not, so the title's step is no longer offered.
        QVERIFY(!f_->session->History().NextUndo(f_->Db()));
        QVERIFY(!RunUndoCommand(*f_->session, f_->prompt));
        // Both genre rows, formerly Pop and Rock, still read Soul: the refused undo wrote nothing.
        QCOMPARE(f_->Value(QStringLiteral("SELECT count(*) FROM genre WHERE Genre_Name = 'Soul'"))
                     .toInt32(),
                 2);
    }

    // An edit that fails must neither add a step nor spoil the one before it. Song 999 does not
    // exist, so Finish reports Failed after the title edit was already kept.
    void aFailedEditKeepsNoStep() {
        Make(Change::SongTitle);
        BrowserTable list;
        FieldEditSession edit;
        edit.Begin(EditKind::SongArtist, 0, QStringLiteral("SID_999"));  // no such song
        edit.Accept();
        QCOMPARE(edit.Finish(*f_->session, f_->prompt, list, QStringLiteral("X")),
                 FieldEditSession::Outcome::Failed);
        // The title's step is still the last, and still usable.
        QCOMPARE(UndoText(*f_->session->History().NextUndo(f_->Db())),
                 QStringLiteral("Undo edit of 1 song"));
        QVERIFY(RunUndoCommand(*f_->session, f_->prompt));
        // Reads the title itself, to show that the undo reached the title edit and not some trace
        // of the failed one.
        QCOMPARE(f_->Value(QStringLiteral("SELECT DB_Song_Title FROM songinfo WHERE DB_Song_ID = "
                                          "%1")
                               .arg(song_))
                     .toString(),
                 QStringLiteral("Blue Light"));
    }

    void disconnectingEndsTheHistory() {
        Make(Change::SongTitle);
        QCOMPARE(f_->session->DisconnectDatabase().filesNotDeleted, 0);
        // The same session and card again, yet the step from before the disconnect is not offered.
        f_->session->ConnectDatabase(f_->card.CardFolder());
        QVERIFY(!f_->session->History().NextUndo(f_->Db()));
        QVERIFY(!RunUndoCommand(*f_->session, f_->prompt));
    }

    void withoutAHistoryNothingIsKept() {
        f_->session->History().SetKept(false);
        // The delete itself still succeeds, as Make checks; it just leaves nothing to undo.
        Make(Change::DeleteSong);
        QVERIFY(!f_->session->History().NextUndo(f_->Db()));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include below it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(HistoryCommandsTest)
#include "history_commands_test.moc"
