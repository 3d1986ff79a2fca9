/*
 * Runs the library commands inside the test process against a temporary card with three songs and
 * one playlist, then checks exit status, messages and what is left on the card. init() builds a
 * new card and home folder before each test and each data row, so a test may damage them freely.
 * Run() adds the card to the arguments and can pass in a file system that fails at a chosen step.
 * Later runs within one test share the card and home folder, which is how recovery from an
 * interrupted run is tested. Status 0 means done, 1 a failed operation and 2 wrong usage.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "card_state.h"
#include "cli_runner.h"
#include "faulty_file_system.h"
#include "fifo.h"
#include "fixture_card.h"
#include "library/card_layout.h"
#include "library/library_db.h"
#include "library_builder.h"
#include "three_songs.h"

using namespace orvane;
using namespace orvane::test;

// info, rm and clear of orvane-cli, on a fixture card.
class LibraryCommandsTest : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that init() can replace them; the old folders go away when the new ones
    // are assigned.
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<FixtureCard> card_;
    // Database keys of the fixture's items by short name, such as "one", "three" and, added in
    // init(), "list".
    QHash<QString, qint32> keys_;

    // The root is prepended first and the option second, so {"info"} ends up as --card, root,
    // info. Without a given file system the command works on the real one.
    CliRun Run(QStringList args, FileSystem& files = LocalFileSystem()) {
        args.prepend(card_->Root());
        args.prepend(QStringLiteral("--card"));
        return RunCliCommand(args, home_->path(), files);
    }
    // Reads the library file on the card itself, so it shows what a command really wrote back and
    // not what it held in memory.
    QString Sql(const QString& sql) { return SqlText(card_->LibraryPath(), sql); }
    // "rm album" of the album Blue, with `files` failing as a test sets it.
    CliRun RemoveAlbumBlue(FileSystem& files) {
        // Blue holds the songs One and Two, so a removal that reaches the card leaves only Three.
        // The ID is looked up in the library and not assumed.
        return Run({QStringLiteral("rm"), QStringLiteral("album"),
                    Sql(QStringLiteral("SELECT FK_Album_ID FROM album WHERE Album_Name = 'Blue'"))},
                   files);
    }

private Q_SLOTS:
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        card_ = std::make_unique<FixtureCard>();
        keys_ = AddThreeSongs(*card_);
        // The database and the builder are local to init(), so neither object is left when a test
        // starts its command.
        LibraryDb db;
        db.OpenFile(card_->LibraryPath());
        LibraryBuilder library(db, card_->CardFolder());
        keys_[QStringLiteral("list")] = library.AddPlaylist(QStringLiteral("Mix"));
        // The playlist holds One and Three but not Two. The test that removes a playlist with its
        // tracks relies on this gap.
        library.AddToPlaylist(keys_[QStringLiteral("list")], keys_[QStringLiteral("one")]);
        library.AddToPlaylist(keys_[QStringLiteral("list")], keys_[QStringLiteral("three")]);
    }

    void infoPrintsCountsAndNeverWrites() {
        // The raw bytes are compared at the end, which also catches a write that would leave every
        // row the same.
        const QByteArray before = FileBytes(card_->LibraryPath());
        const CliRun json = Run({QStringLiteral("info"), QStringLiteral("--json")});
        QCOMPARE(json.status, 0);
        // The last key depends on how the fixture numbers its items, so the expected value is read
        // from the library; the counts are fixed by init().
        QCOMPARE(json.out, QStringLiteral("{\"songs\":3,\"artists\":2,\"albums\":2,\"genres\":2,"
                                          "\"playlists\":1,\"last_key\":%1}\n")
                               .arg(Sql(QStringLiteral("SELECT DB_Last_Key FROM dbinfo"))));
        const CliRun text = Run({QStringLiteral("info")});
        QCOMPARE(text.status, 0);
        QVERIFY(text.out.startsWith(QStringLiteral("songs: 3\nartists: 2\n")));
        QCOMPARE(FileBytes(card_->LibraryPath()), before);
        // A command that only reads must not start a session either, so its folder is not even
        // created.
        QVERIFY(!QDir(AppPaths::InFolder(home_->path()).SessionsFolder()).exists());
        QCOMPARE(Run({QStringLiteral("info"), QStringLiteral("--xml")}).status, 2);
    }

    void noCardIsAFailure() {
        // Goes past Run(), which would name the card with --card; here the command has to look for
        // one and find none.
        const CliRun run = RunCliCommand({QStringLiteral("info")}, home_->path());
        QCOMPARE(run.status, 1);
        QVERIFY(run.err.contains(QStringLiteral("no phone card found")));
    }

    // Each row must be refused for its form alone, before the library is looked at. Row keys are
    // accepted only for the matching kind, so SID_1 is no album and /Album/1 no song, and they
    // must name one item completely.
    void rmUsageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList{"rm"};
        QTest::newRow("unknown kind") << QStringList{"rm", "folder", "1"};
        QTest::newRow("no id") << QStringList{"rm", "song"};
        QTest::newRow("id not a number") << QStringList{"rm", "song", "x"};
        QTest::newRow("tracks for a song") << QStringList{"rm", "song", "1", "--with-tracks"};
        QTest::newRow("extra word") << QStringList{"rm", "playlist", "1", "--all"};
        QTest::newRow("song row key for an album") << QStringList{"rm", "album", "SID_1"};
        QTest::newRow("album row key for a song") << QStringList{"rm", "song", "/Album/1"};
        QTest::newRow("song row key without its number") << QStringList{"rm", "song", "SID_"};
        QTest::newRow("song row key with more") << QStringList{"rm", "song", "SID_1x"};
        QTest::newRow("all songs of an artist")
            << QStringList{"rm", "artist", "/Artist/1/>QDHSNK<"};
        QTest::newRow("level of all albums") << QStringList{"rm", "album", "/Album"};
        // 4294967296 is 2 to the power of 32. Cut down to 32 bits it would become 0, so it has to
        // be refused and not shortened.
        QTest::newRow("key beyond 32 bits") << QStringList{"rm", "album", "/Album/4294967296"};
    }
    void rmUsageErrors() {
        QFETCH(QStringList, args);
        const QByteArray before = FileBytes(card_->LibraryPath());
        QCOMPARE(Run(args).status, 2);
        QCOMPARE(FileBytes(card_->LibraryPath()), before);
    }

    // The keys orvane-cli ls prints name the items too.
    void rmTakesTheRowKeysLsPrints_data() {
        // Qt calls the data function before init(), when the card of the row does not exist yet.
        // The key and table columns therefore hold pieces of SQL, which the test evaluates on its
        // own card: '/Album/' || 5 would give /Album/5.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("songsLeft");
        const QString nova = QStringLiteral(
            "(SELECT FK_Artist_ID FROM artist WHERE Artist_Name = "
            "'Nova')");
        const QString blue = QStringLiteral(
            "(SELECT FK_Album_ID FROM album WHERE Album_Name = "
            "'Blue')");
        QTest::newRow("song")
            << "song"
            << "'SID_' || (SELECT DB_Song_ID FROM songinfo WHERE DB_Song_Title = 'Three')"
            << "songinfo WHERE DB_Song_Title = 'Three'"
            << "One,Two";
        QTest::newRow("album") << "album"
                               << "'/Album/' || " + blue << "album WHERE FK_Album_ID = " + blue
                               << "Three";
        // An album listed below an artist has a key of two numbers, and the last one names what is
        // removed. The whole album goes, not the artist.
        QTest::newRow("album of an artist") << "album"
                                            << "'/Artist/' || " + nova + " || '/' || " + blue
                                            << "album WHERE FK_Album_ID = " + blue << "Three";
        QTest::newRow("artist") << "artist"
                                << "'/Artist/' || " + nova << "artist WHERE FK_Artist_ID = " + nova
                                << "Three";
        QTest::newRow("genre") << "genre"
                               << "'/Genre/' || (SELECT FK_Genre_ID FROM genre WHERE Genre_Name = "
                                  "'Jazz')"
                               << "genre WHERE Genre_Name = 'Jazz'"
                               << "One,Two";
        // The key expression brings its own FROM and relies on the fixture's single playlist. All
        // songs stay, since removing a playlist does not take its tracks.
        QTest::newRow("playlist") << "playlist"
                                  << "'/Playlist/' || Playlist_ID FROM playlist"
                                  << "playlist"
                                  << "One,Two,Three";
    }
    void rmTakesTheRowKeysLsPrints() {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(QString, table);
        QFETCH(QString, songsLeft);
        const CliRun run = Run({QStringLiteral("rm"), kind, Sql("SELECT " + key)});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith("Removed the " + kind + " "), qPrintable(run.out));
        // For an artist or album the inner SELECT finds nothing once the row is gone and gives
        // NULL, which equals no ID, so the count is 0. Were the row still there, the count would
        // be 1.
        QCOMPARE(Sql("SELECT count(*) FROM " + table), QStringLiteral("0"));
        QCOMPARE(Sql(QStringLiteral("SELECT group_concat(DB_Song_Title) FROM songinfo")),
                 songsLeft);
    }

    void rmOfAnIdThatNamesNothingChangesNothing() {
        // The ID 999 is well formed but belongs to no item, so this is a failed operation with
        // status 1 and not a usage error with status 2.
        const QByteArray before = FileBytes(card_->LibraryPath());
        const CliRun run =
            Run({QStringLiteral("rm"), QStringLiteral("album"), QStringLiteral("999")});
        QCOMPARE(run.status, 1);
        QVERIFY(run.err.contains(QStringLiteral("no album with ID 999")));
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM songinfo")), QStringLiteral("3"));
        QCOMPARE(FileBytes(card_->LibraryPath()), before);  // written back unchanged
    }

    void rmSongRemovesRecordAndFileAndWritesBack() {
        // Song files lie under artist, album and title. The path is checked before the run too, so
        // that the later check cannot pass just because the path was wrong.
        const QString file = card_->SongFolder() + QStringLiteral("Iris/Red/Three.wma");
        QVERIFY(QFile::exists(file));
        const CliRun run = Run({QStringLiteral("rm"), QStringLiteral("song"),
                                QString::number(keys_[QStringLiteral("three")])});
        QCOMPARE(run.status, 0);
        QCOMPARE(
            run.out,
            QStringLiteral("Removed the song %1 and 1 song\n").arg(keys_[QStringLiteral("three")]));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(Sql(QStringLiteral("SELECT group_concat(DB_Song_Title) FROM songinfo")),
                 QStringLiteral("One,Two"));
        // Three was the only song of Iris, so the artist goes with it, while Nova still has two
        // songs.
        QCOMPARE(Sql(QStringLiteral("SELECT group_concat(Artist_Name) FROM artist")),
                 QStringLiteral("Nova"));
    }

    void rmPlaylistKeepsOrTakesItsTracks_data() {
        QTest::addColumn<bool>("withTracks");
        QTest::addColumn<QString>("songsLeft");
        QTest::newRow("without tracks") << false << "One,Two,Three";
        // One and Three are in the playlist and are deleted; Two stays although it shares the
        // album Blue with One.
        QTest::newRow("with tracks") << true << "Two";
    }
    void rmPlaylistKeepsOrTakesItsTracks() {
        QFETCH(bool, withTracks);
        QFETCH(QString, songsLeft);
        QStringList args{QStringLiteral("rm"), QStringLiteral("playlist"),
                         QString::number(keys_[QStringLiteral("list")])};
        if (withTracks) {
            args.append(QStringLiteral("--with-tracks"));
        }
        QCOMPARE(Run(args).status, 0);
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM playlist")), QStringLiteral("0"));
        QCOMPARE(Sql(QStringLiteral("SELECT group_concat(DB_Song_Title) FROM songinfo")),
                 songsLeft);
    }

    void rmReportsFilesThatCouldNotBeDeleted() {
        FaultyFileSystem files;
        // Only the delete of One.wma fails. The other file of the album is deleted, which is why
        // the message speaks of 1 song file.
        files.failRemoveFile = {QStringLiteral("One.wma")};
        const CliRun run = RemoveAlbumBlue(files);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("the library was written to the card, but 1 song "
                                                 "file it no longer names could not be deleted")),
                 qPrintable(run.err));
        // The library is written before song files are deleted, so the removal stands on the card
        // even though the command reports failure.
        QCOMPARE(Sql(QStringLiteral("SELECT group_concat(DB_Song_Title) FROM songinfo")),
                 QStringLiteral("Three"));
        // The next run finishes the delete.
        QCOMPARE(Run({QStringLiteral("rm"), QStringLiteral("song"), QStringLiteral("999")}).status,
                 1);
        QVERIFY(!QFile::exists(card_->SongFolder() + QStringLiteral("Nova/Blue/One.wma")));
    }

    // This process ends: the message may not promise a library that stays open.
    void failedWriteBackKeepsTheChangesAndSaysWhere() {
        FaultyFileSystem files;
        // The write-back puts the new library in place by renaming it over the old one. When that
        // step fails, the old file must stay whole.
        files.failRename = {QStringLiteral("WM_SYSTEM/ldb.db")};
        const QByteArray before = FileBytes(card_->LibraryPath());
        const CliRun run = RemoveAlbumBlue(files);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("keeps its previous library")),
                 qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("your changes are kept in")));
        QVERIFY(!run.err.contains(QStringLiteral("disconnect again")));
        // Neither a removal the card never got, nor copies that were never made.
        QCOMPARE(run.out,
                 QStringLiteral("The removal of the album %1 and 2 songs is kept unsaved; the card "
                                "still holds them\n")
                     .arg(Sql(QStringLiteral(
                         "SELECT FK_Album_ID FROM album WHERE Album_Name = 'Blue'"))));
        QVERIFY2(!run.err.contains(QStringLiteral("takes off it the songs")), qPrintable(run.err));
        QCOMPARE(FileBytes(card_->LibraryPath()), before);
        // The card's library still names these songs, so their files may not be deleted before a
        // new library has taken its place.
        QVERIFY(QFile::exists(card_->SongFolder() + QStringLiteral("Nova/Blue/One.wma")));
        // The edited library is not lost with the process: exactly one copy of it lies among the
        // backups in the home folder.
        QCOMPARE(QDir(AppPaths::InFolder(home_->path()).BackupsFolder())
                     .entryList({QStringLiteral("*-unsaved.db")}, QDir::Files)
                     .size(),
                 1);
    }

    // A command that changes nothing still says what its connect finished of a run before it.
    void connectThatFinishesAnEarlierRunSaysSo() {
        FaultyFileSystem files;
        // The import copies the song file first and then fails to put the library in place, so the
        // card holds a file that no record names.
        files.failRename = {QStringLiteral("WM_SYSTEM/ldb.db")};
        const QString song = home_->filePath(QStringLiteral("four.wma"));
        WriteFile(song, TypicalWmaFile());
        const CliRun imported = Run({QStringLiteral("import"), song}, files);
        QCOMPARE(imported.status, 1);
        QVERIFY2(imported.err.contains(QStringLiteral("takes off it the songs this run copied")),
                 qPrintable(imported.err));
        // Three songs of the fixture and the one just copied. The next run must bring this back to
        // 3.
        QCOMPARE(SongFilesOnCard(*card_).size(), 4);

        // Runs on the real file system, with an ID that names nothing, so whatever changes on the
        // card comes from finishing the earlier run.
        const CliRun run =
            Run({QStringLiteral("rm"), QStringLiteral("song"), QStringLiteral("999999999")});

        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("Finished an earlier session that was cut short: "
                                                 "deleted 1 song file from the card that no song "
                                                 "names\n")),
                 qPrintable(run.err));
        // The message has to mention the finished session: a plain statement that nothing was
        // changed would be untrue after a file was deleted.
        QVERIFY2(run.err.contains(QStringLiteral("orvane-cli: there is no song with ID 999999999; "
                                                 "besides finishing the earlier session, nothing "
                                                 "was changed\n")),
                 qPrintable(run.err));
        QCOMPARE(SongFilesOnCard(*card_).size(), 3);
    }

    // Only the flush after the rename failed: the library is on the card, the song files wait
    // for the next run, and nothing may say that the card keeps its previous library.
    void unflushedWriteBackSaysTheLibraryIsOnTheCard() {
        FaultyFileSystem files;
        // The rename itself succeeds here; what fails is the step that makes the folder's new
        // entry lasting.
        files.failSyncFolder = {QStringLiteral("WM_SYSTEM")};
        const CliRun run = RemoveAlbumBlue(files);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("the library was written to the card, but the "
                                                 "card did not confirm that it keeps it")),
                 qPrintable(run.err));
        QVERIFY2(!run.err.contains(QStringLiteral("previous library")), qPrintable(run.err));
        QVERIFY(!run.err.contains(QStringLiteral("your changes are kept in")));
        QCOMPARE(Sql(QStringLiteral("SELECT group_concat(DB_Song_Title) FROM songinfo")),
                 QStringLiteral("Three"));
        // If the card lost the rename, the previous library would be back and still name One.wma.
        // Deleting the file now could leave a record without its song.
        QVERIFY(QFile::exists(card_->SongFolder() + QStringLiteral("Nova/Blue/One.wma")));

        // The next run judges by what the card kept, and finishes the deletes.
        QCOMPARE(Run({QStringLiteral("rm"), QStringLiteral("song"), QStringLiteral("999")}).status,
                 1);
        QVERIFY(!QFile::exists(card_->SongFolder() + QStringLiteral("Nova/Blue/One.wma")));
    }

    void libraryChangedByAnotherProgramIsNotOverwritten() {
        FaultyFileSystem files;
        // The backup at connect is taken after the card's library was read.
        files.beforeChange = [&](const QString& kind, const QString& path) {
            // The hook is called ahead of changes with their kind and path. This picks the backup
            // copy, a moment when the command has already read the library but not yet written it,
            // and changes the file behind its back.
            if (kind == QStringLiteral("copy") && path.contains(QStringLiteral("backups"))) {
                RunSql(card_->LibraryPath(),
                       QStringLiteral("UPDATE songinfo SET DB_Song_UseCount = 3"));
            }
        };
        const CliRun run = RemoveAlbumBlue(files);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("was changed by another program")),
                 qPrintable(run.err));
        // All three songs are still there with the new use count, so neither the removal nor the
        // state read earlier was written over the other program's change.
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM songinfo WHERE DB_Song_UseCount = 3")),
                 QStringLiteral("3"));
    }

    // A FIFO beside or in the place of the library hung every command for good.
    void fifoInThePlaceOfALibraryFileIsRefused_data() {
        // An empty suffix puts the pipe in the place of the library itself. The suffixes -journal
        // and -wal are the names SQLite gives to the files beside a database, which it may open
        // along with it.
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("info, the library") << QStringList{"info"} << QString();
        QTest::newRow("check, the library") << QStringList{"check"} << QString();
        QTest::newRow("rm, the library") << QStringList{"rm", "song", "1"} << QString();
        QTest::newRow("info, its journal") << QStringList{"info"} << "-journal";
        QTest::newRow("check, its log") << QStringList{"check"} << "-wal";
        QTest::newRow("rm, its journal") << QStringList{"rm", "song", "1"} << "-journal";
    }
    void fifoInThePlaceOfALibraryFileIsRefused() {
        QFETCH(QStringList, command);
        QFETCH(QString, suffix);
        // A pipe cannot be created at a path that is taken, so the library has to go first. With a
        // suffix it stays, and only the file beside it is a pipe.
        if (suffix.isEmpty()) {
            QFile::remove(card_->LibraryPath());
        }
        // Opening a pipe for reading normally waits until someone opens it for writing, so the
        // command has to look at the file's type before it opens it.
        const Fifo pipe(card_->LibraryPath() + suffix);

        const CliRun run = Run(command);

        QCOMPARE(run.status, 1);
        // The message must name the exact path, suffix included, so that the user can tell which
        // of the files is the pipe.
        QVERIFY2(run.err.contains(card_->LibraryPath() + suffix) &&
                     run.err.contains(QStringLiteral(": it is a named pipe (FIFO), not a regular "
                                                     "file")),
                 qPrintable(run.err));
        QCOMPARE(pipe.Unblocked(), 0);
    }

    // The write-back's temporary library is only ever removed and made afresh, never opened
    // as it is: a pipe in its place holds nothing up.
    void fifoInThePlaceOfTheTemporaryLibraryIsReplaced() {
        const Fifo pipe(card_->LibraryPath() + QStringLiteral(".new"));
        // The check reports the leftover as a finding and so ends with status 1, while the removal
        // below works in spite of it.
        const CliRun check = Run({QStringLiteral("check")});
        QCOMPARE(check.status, 1);
        QVERIFY2(check.out.contains(QStringLiteral("temporary-file")), qPrintable(check.out));

        QCOMPARE(Run({QStringLiteral("rm"), QStringLiteral("song"),
                      QString::number(keys_[QStringLiteral("three")])})
                     .status,
                 0);

        // The new library was written under this name and then renamed, so nothing may be left
        // here after a successful run.
        QVERIFY(!QFile::exists(card_->LibraryPath() + QStringLiteral(".new")));
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM songinfo")), QStringLiteral("2"));
        QCOMPARE(pipe.Unblocked(), 0);
    }

    void refusedConnectPointsToTheRepairWhenItMends_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("pointed");
        // Every key in use must be no higher than DB_Last_Key. With the counter at 1 connecting is
        // refused, but the repair can mend it, so the message points there.
        QTest::newRow("key counter below the keys in use")
            << "UPDATE dbinfo SET DB_Last_Key = 1" << true;
        // A missing table is beyond the repair, so the user must not be sent to it.
        QTest::newRow("no phone tables") << "DROP TABLE playlist_item" << false;
    }
    void refusedConnectPointsToTheRepairWhenItMends() {
        QFETCH(QString, sql);
        QFETCH(bool, pointed);
        RunSql(card_->LibraryPath(), sql);
        // The refusal comes when connecting, before the ID is looked up, so it makes no difference
        // whether song 1 exists.
        const CliRun run = Run({QStringLiteral("rm"), QStringLiteral("song"), QStringLiteral("1")});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("Nothing on the card was changed.")),
                 qPrintable(run.err));
        // Comparing with the flag checks both ways: the hint must be the last line when the repair
        // helps and must be absent when it does not.
        QCOMPARE(run.err.endsWith(
                     QStringLiteral("orvane-cli: to repair it, run: orvane-cli check --repair\n")),
                 pointed);
    }

    void editUsageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no song") << QStringList{"edit", "--title", "X"};
        QTest::newRow("no value") << QStringList{"edit", "SID_1"};
        QTest::newRow("not a song key") << QStringList{"edit", "/Album/1", "--title", "X"};
        QTest::newRow("option without value") << QStringList{"edit", "1", "--title"};
        // The two spellings, a separate value and one after an equals sign, count as the same
        // option, so giving both is a repetition and not a second choice.
        QTest::newRow("option twice") << QStringList{"edit", "1", "--title", "A", "--title=B"};
        QTest::newRow("unknown option") << QStringList{"edit", "1", "--year", "2001"};
    }
    void editUsageErrors() {
        QFETCH(QStringList, args);
        const QByteArray before = FileBytes(card_->LibraryPath());
        QCOMPARE(Run(args).status, 2);
        QCOMPARE(FileBytes(card_->LibraryPath()), before);
    }

    void editGivesSongsTheValuesAndWritesBack() {
        // One song is named by its row key and the other by its bare number; both forms must work
        // in a single command.
        const QString one = QStringLiteral("SID_%1").arg(keys_[QStringLiteral("one")]);
        const QString three = QString::number(keys_[QStringLiteral("three")]);
        // The blanks around Vega are cut off, as the expected rows show. Options are given in both
        // spellings, with the value apart and after an equals sign.
        const CliRun run = Run({QStringLiteral("edit"), one, three, QStringLiteral("--artist"),
                                QStringLiteral("  Vega "), QStringLiteral("--album-artist=Various"),
                                QStringLiteral("--genre"), QStringLiteral("Soul")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("Edited 2 songs\n"));
        // The inner SELECT sorts by title so that the joined text has a known order: One, Three,
        // Two. Two was not named and keeps its artist and genre.
        QCOMPARE(Sql(QStringLiteral(
                     "SELECT group_concat(DB_Song_Title || ':' || Artist_Name || ':' || "
                     "Genre_Name, ',') FROM (SELECT * FROM songinfo JOIN artist USING "
                     "(FK_Artist_ID) JOIN genre USING (FK_Genre_ID) ORDER BY DB_Song_Title)")),
                 QStringLiteral("One:Vega:Soul,Three:Vega:Soul,Two:Nova:Pop"));
        // Iris and Jazz stay, named by the album Red; the albums' artist became Various.
        QCOMPARE(Sql(QStringLiteral(
                     "SELECT group_concat(Artist_Name) FROM (SELECT Artist_Name FROM artist "
                     "ORDER BY 1)")),
                 QStringLiteral("Iris,Nova,Vega"));
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM genre WHERE Genre_Name = 'Jazz'")),
                 QStringLiteral("1"));
        // One lies on Blue and Three on Red, so both albums get the new album artist and a single
        // distinct name is left.
        QCOMPARE(Sql(QStringLiteral("SELECT group_concat(DISTINCT Album_Artist_Name) FROM album "
                                    "JOIN albumartist USING (FK_Album_Artist_ID)")),
                 QStringLiteral("Various"));
        // Album artists that no album names any more are removed, so only the new one remains.
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM albumartist")), QStringLiteral("1"));
    }

    void editOfASongThatIsGoneChangesNothing() {
        // One of the two songs exists. The edit applies to all named songs or to none, so the
        // existing one must not get the title X.
        const CliRun run =
            Run({QStringLiteral("edit"), QString::number(keys_[QStringLiteral("one")]),
                 QStringLiteral("SID_999"), QStringLiteral("--title"), QStringLiteral("X")});
        QCOMPARE(run.status, 1);
        QVERIFY(run.err.contains(QStringLiteral("999")));
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM songinfo WHERE DB_Song_Title = 'X'")),
                 QStringLiteral("0"));
    }

    void clearNeedsYes() {
        const CliRun run = Run({QStringLiteral("clear")});
        // A missing confirmation counts as wrong usage, hence status 2, and the library is left
        // alone.
        QCOMPARE(run.status, 2);
        QVERIFY(run.err.contains(QStringLiteral("--yes")));
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM songinfo")), QStringLiteral("3"));
    }

    void clearEmptiesLibraryAndSongFolder() {
        // This file is on the card but outside the song folder, so it must survive a command that
        // empties that folder.
        QFile outside(card_->CardFolder() + QStringLiteral("keep.txt"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.close();
        const CliRun run =
            Run({QStringLiteral("--verbose"), QStringLiteral("clear"), QStringLiteral("--yes")});
        QCOMPARE(run.status, 0);
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM songinfo")), QStringLiteral("0"));
        // With no items left the key counter starts again at 0, while the two rows of the phone's
        // preferences are kept.
        QCOMPARE(Sql(QStringLiteral("SELECT DB_Last_Key FROM dbinfo")), QStringLiteral("0"));
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM phone_preferences")),
                 QStringLiteral("2"));
        QVERIFY(QDir(card_->SongFolder()).exists());
        // The folder itself stays and only its content goes. The entries for the folder and its
        // parent are always there and must not count as content.
        QVERIFY(QDir(card_->SongFolder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
        QVERIFY(QFile::exists(outside.fileName()));
        QVERIFY(run.err.contains(QStringLiteral("Complete. You library is empty now")));
    }

    // A song folder that is a link out of the card: clear would have deleted all that it led
    // to. The card is refused, and nothing there is touched.
    void clearRefusesASongFolderThatIsALink() {
        QTemporaryDir elsewhere;
        const QString songFolder = CardSongFolder(card_->CardFolder());
        // The real song folder is moved out and a link with its old name takes its place, so the
        // songs can still be reached through the card's path. QDir::rename needs both temporary
        // folders to be on the same file system.
        QVERIFY(QDir().rename(songFolder, elsewhere.filePath(QStringLiteral("WM"))));
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("WM")), songFolder));
        QFile document(elsewhere.filePath(QStringLiteral("WM/document.txt")));
        QVERIFY(document.open(QIODevice::WriteOnly));
        document.write("precious");
        document.close();
        // Counted before the run, with the added document included, to be compared with the count
        // after it.
        const int filesThere = QDir(elsewhere.filePath(QStringLiteral("WM")))
                                   .entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)
                                   .size();

        const CliRun run = Run({QStringLiteral("clear"), QStringLiteral("--yes")});

        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(songFolder + QStringLiteral(" is a link")), qPrintable(run.err));
        // The refusal comes before the library is emptied: clearing the records and then stopping
        // at the link would leave song files that nothing names.
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM songinfo")), QStringLiteral("3"));
        QCOMPARE(FileBytes(document.fileName()), QByteArray("precious"));
        QCOMPARE(QDir(elsewhere.filePath(QStringLiteral("WM")))
                     .entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)
                     .size(),
                 filesThere);
    }
};

QTEST_GUILESS_MAIN(LibraryCommandsTest)
#include "library_commands_test.moc"
