#include "commands/history_commands.h"

#include <QFile>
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
#include "library/library_db.h"
#include "library_builder.h"
#include "library_tables.h"
#include "samples.h"
#include "session_fixture.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

namespace {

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
    ImportPlaylist
};

}  // namespace

Q_DECLARE_METATYPE(Change)

class HistoryCommandsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> f_;
    FakeRandom random_;
    qint32 song_ = 0;      // Blue Light by Nova, alone on its album
    qint32 other_ = 0;     // Grey by Orion
    QString songFile_;     // Blue Light's file on the card
    qint32 album_ = 0;     // Blue
    qint32 artist_ = 0;    // Nova
    qint32 playlist_ = 0;  // Mix, holding both songs

    void Edit(EditKind kind, qint32 itemId, const QString& text) {
        BrowserTable list;
        FieldEditSession edit;
        edit.Begin(kind, itemId, QStringLiteral("SID_%1").arg(song_));
        edit.Accept();
        QCOMPARE(edit.Finish(*f_->session, f_->prompt, list, text),
                 FieldEditSession::Outcome::Committed);
    }

    // A WMA file outside the card, that the library lacks.
    QString NewFile() {
        const QString file = f_->home.filePath(QStringLiteral("new.wma"));
        TypicalWma wma;
        wma.title = QStringLiteral("Fresh");
        WriteFile(file, TypicalWmaFile(wma));
        return file;
    }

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
                QVERIFY(RemoveLibraryItem(*f_->session, LibraryItemKind::Artist, artist_));
                return;
            case Change::DeletePlaylist:
                QVERIFY(
                    RemoveLibraryItem(*f_->session, LibraryItemKind::Playlist, playlist_, true));
                return;
            case Change::Clear:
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
                QVERIFY(AddRowsToPlaylist(*f_->session, playlist_,
                                          {QStringLiteral("SID_%1").arg(other_)}, 0));
                return;
            case Change::RemoveFromPlaylist:
                QVERIFY(orvane::RemoveFromPlaylist(*f_->session, playlist_, {0}));
                return;
            case Change::MoveInPlaylist:
                QVERIFY(orvane::MoveInPlaylist(*f_->session, playlist_, {1}, 0));
                return;
            case Change::ImportPlaylist: {
                // Names a song of the library and a file it lacks, which the import brings.
                const QString list = f_->home.filePath(QStringLiteral("trip.m3u8"));
                WriteFile(list, (songFile_ + u'\n' + NewFile() + u'\n').toUtf8());
                ImportOptions options;
                options.convert = false;
                const PlaylistImportReport report = ImportPlaylistFile(
                    *f_->session, f_->prompt, list, QString(), DefaultNames{}, random_, options);
                QVERIFY(report.ran);
                QCOMPARE(report.imported.SongsAdded(), 1);
                QCOMPARE(report.added, 2);
                return;
            }
        }
    }

private Q_SLOTS:
    void init() {
        f_ = std::make_unique<SessionFixture>();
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
    void cleanup() { f_.reset(); }

    void undoPutsEveryTableBackAndRedoMakesTheChangeAgain_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("undoText");
        QTest::addColumn<QString>("redoText");
        QTest::newRow("song title") << Change::SongTitle << "Undo edit of 1 song"
                                    << "Redo edit of 1 song";
        QTest::newRow("song artist") << Change::SongArtist << "Undo edit of 1 song"
                                     << "Redo edit of 1 song";
        QTest::newRow("song album") << Change::SongAlbum << "Undo edit of 1 song"
                                    << "Redo edit of 1 song";
        QTest::newRow("album genre") << Change::AlbumGenre << "Undo edit"
                                     << "Redo edit";
        QTest::newRow("delete song") << Change::DeleteSong << "Undo delete of 1 song"
                                     << "Redo delete of 1 song";
        QTest::newRow("delete artist") << Change::DeleteArtist << "Undo delete of 1 song"
                                       << "Redo delete of 1 song";
        QTest::newRow("delete playlist") << Change::DeletePlaylist << "Undo delete of 2 songs"
                                         << "Redo delete of 2 songs";
        QTest::newRow("clear") << Change::Clear << "Undo clear of the library"
                               << "Redo clear of the library";
        QTest::newRow("import") << Change::Import << "Undo import of 1 song"
                                << "Redo import of 1 song";
        QTest::newRow("edit songs") << Change::EditSongs << "Undo edit of 2 songs"
                                    << "Redo edit of 2 songs";
        QTest::newRow("delete selection") << Change::DeleteSelection << "Undo delete of 2 songs"
                                          << "Redo delete of 2 songs";
        QTest::newRow("new playlist") << Change::NewPlaylist << "Undo playlist change"
                                      << "Redo playlist change";
        QTest::newRow("add to playlist") << Change::AddToPlaylist << "Undo playlist change"
                                         << "Redo playlist change";
        QTest::newRow("remove from playlist")
            << Change::RemoveFromPlaylist << "Undo playlist change"
            << "Redo playlist change";
        QTest::newRow("move in playlist") << Change::MoveInPlaylist << "Undo playlist change"
                                          << "Redo playlist change";
        QTest::newRow("import playlist") << Change::ImportPlaylist << "Undo playlist change"
                                         << "Redo playlist change";
    }
    void undoPutsEveryTableBackAndRedoMakesTheChangeAgain() {
        QFETCH(Change, change);
        QFETCH(QString, undoText);
        QFETCH(QString, redoText);
        LibraryHistory& history = f_->session->History();
        const QStringList before = EveryTable(f_->Db());
        QVERIFY(!history.NextUndo(f_->Db()));

        Make(change);
        const QStringList after = EveryTable(f_->Db());
        QVERIFY(after != before);
        const auto undo = history.NextUndo(f_->Db());
        QVERIFY(undo);
        QCOMPARE(UndoText(*undo), undoText);
        QVERIFY(!history.NextRedo(f_->Db()));

        QVERIFY(RunUndoCommand(*f_->session, f_->prompt));
        QCOMPARE(EveryTable(f_->Db()), before);
        QVERIFY(!history.NextUndo(f_->Db()));
        const auto redo = history.NextRedo(f_->Db());
        QVERIFY(redo);
        QCOMPARE(RedoText(*redo), redoText);

        QVERIFY(RunRedoCommand(*f_->session, f_->prompt));
        QCOMPARE(EveryTable(f_->Db()), after);
        QVERIFY(RunUndoCommand(*f_->session, f_->prompt));
        QCOMPARE(EveryTable(f_->Db()), before);
        QVERIFY(f_->prompt.shown.size() <= 1);  // only the clear's question

        // Written back, the card holds the library as before with every file it names, and
        // no file that it does not (the import's copy went).
        QCOMPARE(f_->session->DisconnectDatabase().filesNotDeleted, 0);
        QCOMPARE(SongFilesOnCard(f_->card), SongFilesNamed(f_->card));
        QCOMPARE(SongFilesOnCard(f_->card).size(), 2);
    }

    void redoneChangesWriteBackAsMade_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("filesLeft");
        QTest::newRow("delete song") << Change::DeleteSong << 1;
        QTest::newRow("clear") << Change::Clear << 0;
        QTest::newRow("import") << Change::Import << 3;
        QTest::newRow("import playlist") << Change::ImportPlaylist << 3;
    }
    void redoneChangesWriteBackAsMade() {
        QFETCH(Change, change);
        QFETCH(int, filesLeft);
        Make(change);
        QVERIFY(RunUndoCommand(*f_->session, f_->prompt));
        QVERIFY(RunRedoCommand(*f_->session, f_->prompt));
        QCOMPARE(f_->session->DisconnectDatabase().filesNotDeleted, 0);
        QCOMPARE(SongFilesOnCard(f_->card), SongFilesNamed(f_->card));
        QCOMPARE(SongFilesOnCard(f_->card).size(), filesLeft);
    }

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
        QVERIFY(!f_->session->History().NextUndo(f_->Db()));
        QVERIFY(!RunUndoCommand(*f_->session, f_->prompt));
        QCOMPARE(f_->Value(QStringLiteral("SELECT count(*) FROM genre WHERE Genre_Name = 'Soul'"))
                     .toInt32(),
                 2);
    }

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
        QCOMPARE(f_->Value(QStringLiteral("SELECT DB_Song_Title FROM songinfo WHERE DB_Song_ID = "
                                          "%1")
                               .arg(song_))
                     .toString(),
                 QStringLiteral("Blue Light"));
    }

    void disconnectingEndsTheHistory() {
        Make(Change::SongTitle);
        QCOMPARE(f_->session->DisconnectDatabase().filesNotDeleted, 0);
        f_->session->ConnectDatabase(f_->card.CardFolder());
        QVERIFY(!f_->session->History().NextUndo(f_->Db()));
        QVERIFY(!RunUndoCommand(*f_->session, f_->prompt));
    }

    void withoutAHistoryNothingIsKept() {
        f_->session->History().SetKept(false);
        Make(Change::DeleteSong);
        QVERIFY(!f_->session->History().NextUndo(f_->Db()));
    }
};

QTEST_GUILESS_MAIN(HistoryCommandsTest)
#include "history_commands_test.moc"
