/*
 * Exercises making, filling, reordering, importing and exporting playlists against a fixture
 * library and real files in the fixture's folders. Results are read back from the database as a
 * string of titles such as "B,A,B", which shows order and repeats at once. Commands that go
 * through the session are refused while its gate is busy, and an import reports what it could not
 * place instead of failing as a whole. The export takes the database and file access directly and
 * reports the entries written, the copies and the songs left out. The last test joins both
 * directions by importing what was just exported.
 */
#include "commands/playlist_commands.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include "commands/commands_texts.h"
#include "commands/playlist_export.h"
#include "commands/playlist_import.h"
#include "import/import_sources.h"
#include "library/library_checks.h"
#include "library/playlists.h"
#include "library_builder.h"
#include "platform/error.h"
#include "samples.h"
#include "session_fixture.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

// The playlist commands the window and orvane-cli share, on a connected fixture card whose
// library holds A and B by Nova on Blue, their files on the card.
class PlaylistCommandsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> f_;
    FakeRandom random_;
    QHash<QString, qint32> songs_;

    LibraryDb& Db() { return f_->Db(); }
    QString Titles(qint32 playlist) {
        QStringList titles;
        for (const qint32 song : PlaylistSongs(Db(), playlist)) {
            // Looks the title up by its key, the reverse of how songs_ is filled. A song the test
            // has not entered there shows as "?", so an unexpected song fails the comparison
            // visibly.
            titles.append(songs_.key(song, QStringLiteral("?")));
        }
        return titles.join(u',');
    }
    QString CardFile(const QString& title) {
        return f_->card.SongFolder() + QStringLiteral("Nova/Blue/") + title +
               QStringLiteral(".wma");
    }
    // A WMA file outside the card, by Nova on Blue.
    QString MusicFile(const QString& name, const QString& title) {
        const QString path = f_->home.filePath(QStringLiteral("music/") + name);
        TypicalWma wma;
        wma.title = title;
        wma.author = QStringLiteral("Nova");
        wma.album = QStringLiteral("Blue");
        WriteFile(path, TypicalWmaFile(wma));
        return path;
    }
    QString PlaylistFile(const QString& name, const QString& text) {
        const QString path = f_->home.filePath(QStringLiteral("lists/") + name);
        WriteFile(path, text.toUtf8());
        return path;
    }
    PlaylistImportReport Import(const QString& file, const QString& name = {}) {
        ImportOptions options;
        // With conversion off, the sources have to be files that can be taken as they are, which
        // is why the tests write WMA files.
        options.convert = false;
        return ImportPlaylistFile(*f_->session, f_->prompt, file, name, DefaultNames{}, random_,
                                  options);
    }
    qint32 Count(const char* table) {
        // A table name cannot be bound as an SQL parameter, so it is joined into the text. Pass
        // literals only.
        return f_->Value(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)).toInt32();
    }

private Q_SLOTS:
    void init() {
        f_ = std::make_unique<SessionFixture>();
        LibraryBuilder library(Db(), f_->card.CardFolder());
        for (const char* title : {"A", "B"}) {
            songs_[title] = library.AddSong(TestSong::Of(
                title, QStringLiteral("Nova"), QStringLiteral("Blue"), QStringLiteral("Pop")));
        }
    }
    void cleanup() { f_.reset(); }

    void playlistsAreMadeFilledAndOrdered() {
        const std::optional<MadePlaylist> made = MakePlaylist(*f_->session, QStringLiteral("Mix"));
        // The optional is empty only when the command was held off. A name already in use still
        // gives a value, with nameTaken set, as the next line checks.
        QVERIFY(made && !made->nameTaken);
        QVERIFY(MakePlaylist(*f_->session, QStringLiteral("Mix"))->nameTaken);
        const QString album = QStringLiteral("/Album/") +
                              f_->Value(QStringLiteral("SELECT FK_Album_ID FROM album")).toString();
        // A row key may stand for one song or for a group. The song row adds B and the album row
        // adds A and B, so three entries are added and the list reads B,A,B.
        QCOMPARE(AddRowsToPlaylist(*f_->session, made->key,
                                   {QStringLiteral("SID_%1").arg(songs_["B"]), album}),
                 std::optional<qsizetype>(3));
        QCOMPARE(Titles(made->key), QStringLiteral("B,A,B"));
        // Positions count from 0, and the last argument names the songs the caller believes to be
        // at them. Moving the first B to the end turns B,A,B into A,B,B; since both B entries are
        // the same song, the string cannot tell which of them comes last.
        QVERIFY(MoveInPlaylist(*f_->session, made->key, {0}, 2, {songs_["B"]}));
        QCOMPARE(Titles(made->key), QStringLiteral("A,B,B"));
        QVERIFY(RemoveFromPlaylist(*f_->session, made->key, {1}, {songs_["B"]}));
        QCOMPARE(Titles(made->key), QStringLiteral("A,B"));
        QCOMPARE(LibraryProblem(Db()), QString());
    }

    void anEntryListedWithAnotherSongIsLeftAlone() {
        const qint32 playlist = MakePlaylist(*f_->session, QStringLiteral("Mix"))->key;
        InsertPlaylistEntries(Db(), playlist, {songs_["A"], songs_["B"]});
        for (const bool remove : {true, false}) {
            try {
                if (remove) {
                    // Position 0 holds A, but the caller names B, as a window would whose list is
                    // out of date. Acting on the position alone would remove the wrong song.
                    RemoveFromPlaylist(*f_->session, playlist, {0}, {songs_["B"]});
                } else {
                    MoveInPlaylist(*f_->session, playlist, {1}, 0, {songs_["A"]});
                }
                // Reached only if the call did not throw. Without it, a command that quietly did
                // nothing, or changed the list, would pass this step.
                QFAIL("no error");
            } catch (const Error& error) {
                QCOMPARE(error.message(), texts::kPlaylistChanged);
            }
        }
        QCOMPARE(Titles(playlist), QStringLiteral("A,B"));
    }

    void commandsWaitForARunningOperation() {
        const qint32 playlist = MakePlaylist(*f_->session, QStringLiteral("Mix"))->key;
        const qint32 counter =
            f_->Value(QStringLiteral("SELECT DB_Last_Key FROM dbinfo")).toInt32();
        // Held to the end of the function, so all five commands below meet a busy gate. It is
        // released before cleanup destroys the session that owns the gate.
        OperationGate::BusyScope busy(f_->session->Gate());
        QVERIFY(!MakePlaylist(*f_->session, QStringLiteral("Other")));
        QVERIFY(!AddRowsToPlaylist(*f_->session, playlist, {QStringLiteral("SID_1")}));
        QVERIFY(!RemoveFromPlaylist(*f_->session, playlist, {0}));
        QVERIFY(!MoveInPlaylist(*f_->session, playlist, {0}, 0));
        QVERIFY(!Import(PlaylistFile(QStringLiteral("a.m3u"), QString())).ran);
        // One notification for each refused command. The unchanged key counter shows besides that
        // none of them reserved a key before giving up.
        QCOMPARE(f_->host.notifications.size(), 5);
        QCOMPARE(Count("playlist"), 1);
        QCOMPARE(f_->Value(QStringLiteral("SELECT DB_Last_Key FROM dbinfo")).toInt32(), counter);
    }

    void importedPlaylistFindsEverySongItCan() {
        // Puts a file in the card's song folder without a library entry. The import must report
        // such a file, not add it as a new song.
        WriteFile(CardFile(QStringLiteral("Unlisted")), "WMA");
        const QString newSong = MusicFile(QStringLiteral("c.wma"), QStringLiteral("C"));
        // Named like a song but without audio content, so it gets as far as the import and is
        // turned down there.
        WriteFile(f_->home.filePath(QStringLiteral("music/notes.wma")), "not audio");
        // The ten entries take different routes. The first six are found by card path, by the
        // path's tail on another mount, by tags, by importing c.wma through a relative and an
        // absolute path, and by the artist and title in #EXTINF. The last four cannot be placed.
        const QString file = PlaylistFile(
            QStringLiteral("mix.m3u8"),
            QStringLiteral("#EXTM3U\n#PLAYLIST:Evening\n") + CardFile(QStringLiteral("A")) + u'\n' +
                // The same place on the card mounted elsewhere, in other letter case.
                QStringLiteral("/media/x/PRIVATE/DOCOMO/MMFILE/wm/nova/blue/b.WMA\n") +
                // Another file that is B by its tags.
                MusicFile(QStringLiteral("b-copy.wma"), QStringLiteral("B")) + u'\n' +
                QStringLiteral("../music/c.wma\n") + newSong + u'\n' +
                QStringLiteral("#EXTINF:200,Nova - A\n/gone/a-elsewhere.mp3\n") +
                QStringLiteral("/gone/unknown.mp3\n") + QStringLiteral("http://radio/stream\n") +
                CardFile(QStringLiteral("Unlisted")) + QStringLiteral("\n../music/notes.wma\n"));

        const PlaylistImportReport report = Import(file);
        QVERIFY(report.ran);
        QVERIFY(report.imported.ran);
        QCOMPARE(report.imported.accepted, 1);  // C, once for both its entries
        // C got its key during the import, so it is entered here; otherwise Titles would show "?"
        // for it.
        songs_[QStringLiteral("C")] =
            f_->Value(QStringLiteral("SELECT DB_Song_ID FROM songinfo WHERE DB_Song_Title = 'C'"))
                .toInt32();
        QCOMPARE(report.name, QStringLiteral("Evening"));
        QCOMPARE(Titles(report.playlistKey), QStringLiteral("A,B,B,C,C,A"));
        QCOMPARE(report.added, 6);
        QStringList notFound;
        for (const ImportNote& note : report.notFound) {
            notFound << note.path;
        }
        // The notes keep the order of the file and the paths as written there, so the relative
        // entry comes back as "../music/notes.wma" and not as a full path.
        QCOMPARE(notFound,
                 (QStringList{"/gone/unknown.mp3", "http://radio/stream",
                              CardFile(QStringLiteral("Unlisted")), "../music/notes.wma"}));
        QCOMPARE(report.notFound[0].reason, texts::kEntryMissing);
        QCOMPARE(report.notFound[1].reason, texts::kEntryNotAFile);
        QCOMPARE(report.notFound[2].reason, texts::kEntryUnlistedCardFile);
        QVERIFY(!report.notFound[3].reason.isEmpty());  // the import's own reason
        // The import made no playlist of its own; the counter covers every key.
        QCOMPARE(Count("playlist"), 1);
        QCOMPARE(LibraryProblem(Db()), QString());
    }

    // A song imported from a file and renamed in Orvane since is still that file's song: the
    // playlist takes it, nothing is imported again.
    void anEntryIsTheSongItsFileWasImportedAs() {
        const QString source = MusicFile(QStringLiteral("d.wma"), QStringLiteral("D"));
        ImportOptions options;
        options.convert = false;
        QCOMPARE(
            Form_DropFiles(*f_->session, f_->prompt, ImportListFromChosenFiles(f_->files, {source}),
                           DefaultNames{}, random_, options)
                .accepted,
            1);
        const qint32 song =
            f_->Value(QStringLiteral("SELECT DB_Song_ID FROM songinfo WHERE DB_Song_Title = 'D'"))
                .toInt32();
        // The file's tag still says D while the library now says Dee, so a search by title would
        // miss the song and import the file a second time.
        f_->Db().QueryRow(QStringLiteral("UPDATE songinfo SET DB_Song_Title = 'Dee' WHERE "
                                         "DB_Song_ID = ?"),
                          {DbValue(song)});

        const PlaylistImportReport report =
            Import(PlaylistFile(QStringLiteral("d.m3u"), source + u'\n'));

        QVERIFY(!report.imported.ran);
        QVERIFY(report.notFound.isEmpty());
        QCOMPARE(PlaylistSongs(Db(), report.playlistKey), QList<qint32>{song});
        // A, B and the renamed song; a repeated import would have made four.
        QCOMPARE(Count("songinfo"), 3);
    }

    void xspfTracksWithoutLocationAreFoundByTheirTags() {
        const QString file = PlaylistFile(
            QStringLiteral("tags.xspf"),
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\"><trackList>\n"
                           "<track><title>B</title><creator>Nova</creator></track>\n"
                           "<track><title>Zed</title><creator>Nova</creator></track>\n"
                           "<track><title>A</title><creator>Nova</creator><album>Blue</album>"
                           "</track>\n</trackList></playlist>\n"));
        const PlaylistImportReport report = Import(file);
        // B is found by title and creator alone, and A with the album given as well. Zed matches
        // nothing and has no location to import from, so it is reported as "Nova - Zed" in place
        // of a path.
        QCOMPARE(Titles(report.playlistKey), QStringLiteral("B,A"));
        QCOMPARE(report.notFound.size(), 1);
        QCOMPARE(report.notFound[0].path, QStringLiteral("Nova - Zed"));
        QCOMPARE(report.notFound[0].reason, texts::kEntryNamesNoFile);
    }

    void importedPlaylistsName_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("name");
        // The rows go down in precedence: a given name wins over the file's #PLAYLIST line, and
        // that wins over the file name. Only the last suffix is cut off, so "Road Trip.v2.pls"
        // becomes "Road Trip.v2".
        QTest::newRow("given") << "a.m3u"
                               << "#PLAYLIST:Own\n"
                               << "Given"
                               << "Given";
        QTest::newRow("the file's own") << "a.m3u"
                                        << "#PLAYLIST:Own\n"
                                        << ""
                                        << "Own";
        QTest::newRow("the file's name") << "Road Trip.v2.pls"
                                         << "[playlist]\n"
                                         << ""
                                         << "Road Trip.v2";
    }
    void importedPlaylistsName() {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QString, given);
        QFETCH(QString, name);
        const PlaylistImportReport report = Import(PlaylistFile(file, text), given);
        QVERIFY(report.ran);
        QCOMPARE(PlaylistName(Db(), report.playlistKey), name);
        // A list without entries still makes a playlist, and with no files to add the import step
        // does not run.
        QCOMPARE(report.added, 0);
        QVERIFY(!report.imported.ran);
    }

    void unreadablePlaylistFilesAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");  // none: no such file
        QTest::addColumn<QString>("says");
        QTest::newRow("missing") << "gone.m3u" << QByteArray() << "Could not read the playlist";
        QTest::newRow("not a playlist")
            << "list.txt" << QByteArray("a.mp3") << "is not a playlist file";
        QTest::newRow("broken xspf")
            << "list.xspf" << QByteArray("<playlist><trackList>") << "not well-formed XML";
    }
    void unreadablePlaylistFilesAreRefused() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        QString path = f_->home.filePath(name);
        // Empty content stands for a file that does not exist, so nothing is written and the path
        // leads nowhere.
        if (!content.isEmpty()) {
            WriteFile(path, content);
        }
        QVERIFY(!Import(path).ran);
        QCOMPARE(f_->prompt.shown.size(), 1);
        QCOMPARE(f_->prompt.shown[0].title, QStringLiteral("Orvane"));
        QVERIFY2(f_->prompt.shown[0].text.contains(says), qPrintable(f_->prompt.shown[0].text));
        // The file has to be read and parsed before the playlist is made, or a refusal would leave
        // an empty one behind.
        QCOMPARE(Count("playlist"), 0);
    }

    void exportNamesTheCardsFilesOrCopiesThem() {
        const qint32 playlist = MakePlaylist(*f_->session, QStringLiteral("Mix"))->key;
        InsertPlaylistEntries(Db(), playlist, {songs_["B"], songs_["A"], songs_["B"]});
        const QString cardRoot = f_->card.Root();

        // On the card's root, the card's files are named relatively; elsewhere absolutely.
        ExportPlaylist(Db(), f_->files, f_->host, f_->card.CardFolder(), playlist,
                       cardRoot + QStringLiteral("/mix.m3u8"), ExportMode::NameCardFiles);
        QCOMPARE(
            QString::fromUtf8(FileBytes(cardRoot + QStringLiteral("/mix.m3u8"))),
            QStringLiteral("#EXTM3U\n#PLAYLIST:Mix\n"
                           "#EXTINF:180,Nova - B\nPRIVATE/DOCOMO/MMFILE/WM/Nova/Blue/B.wma\n"
                           "#EXTINF:180,Nova - A\nPRIVATE/DOCOMO/MMFILE/WM/Nova/Blue/A.wma\n"
                           "#EXTINF:180,Nova - B\nPRIVATE/DOCOMO/MMFILE/WM/Nova/Blue/B.wma\n"));
        const QString elsewhere = f_->home.filePath(QStringLiteral("out/mix.m3u8"));
        QDir().mkpath(QFileInfo(elsewhere).path());
        ExportPlaylist(Db(), f_->files, f_->host, f_->card.CardFolder(), playlist, elsewhere,
                       ExportMode::NameCardFiles);
        // The line breaks on both sides make this match a whole line, so a relative path or a
        // longer one that merely contains the name does not pass. A is the middle entry and has a
        // break on each side.
        QVERIFY(QString::fromUtf8(FileBytes(elsewhere)).contains(u'\n' + CardFile("A") + u'\n'));

        // Copies: each song once, an earlier export's copy taken, another file kept.
        const QString copies = f_->home.filePath(QStringLiteral("copies"));
        QDir().mkpath(copies);
        // Takes the name B's copy would get, with other bytes, so the export has to move on to "B
        // (2).wma". The A.wma made next is identical to the card's file and is used as it is.
        WriteFile(copies + QStringLiteral("/B.wma"), "someone else's B");
        QFile::copy(CardFile("A"), copies + QStringLiteral("/A.wma"));
        const PlaylistExportReport report =
            ExportPlaylist(Db(), f_->files, f_->host, f_->card.CardFolder(), playlist,
                           copies + QStringLiteral("/mix.m3u8"), ExportMode::CopySongs);
        QVERIFY(report.written);
        QCOMPARE(report.entries, 3);
        // Counts songs, not entries: B is listed twice but copied once. A counts too, although its
        // copy was already there.
        QCOMPARE(report.copied, 2);
        QVERIFY(report.leftOut.isEmpty());
        QCOMPARE(FileBytes(copies + QStringLiteral("/B.wma")), QByteArray("someone else's B"));
        QCOMPARE(FileBytes(copies + QStringLiteral("/B (2).wma")), FileBytes(CardFile("B")));
        QCOMPARE(QString::fromUtf8(FileBytes(copies + QStringLiteral("/mix.m3u8"))),
                 QStringLiteral("#EXTM3U\n#PLAYLIST:Mix\n#EXTINF:180,Nova - B\nB (2).wma\n"
                                "#EXTINF:180,Nova - A\nA.wma\n#EXTINF:180,Nova - B\nB (2).wma\n"));
    }

    void exportLeavesOutSongsWithoutFileAndRefusesTheSongFolder() {
        const qint32 playlist = MakePlaylist(*f_->session, QStringLiteral("Mix"))->key;
        InsertPlaylistEntries(Db(), playlist, {songs_["A"], songs_["B"]});
        // Removes only the file; the song stays in the library and in the playlist, so the export
        // has to notice the gap by itself.
        QVERIFY(QFile::remove(CardFile("A")));
        const QString file = f_->home.filePath(QStringLiteral("mix.m3u8"));
        const PlaylistExportReport report =
            ExportPlaylist(Db(), f_->files, f_->host, f_->card.CardFolder(), playlist, file,
                           ExportMode::NameCardFiles);
        QCOMPARE(report.entries, 1);
        QCOMPARE(report.leftOut.size(), 1);
        QCOMPARE(report.leftOut[0].path, CardFile("A"));
        QCOMPARE(report.leftOut[0].reason, texts::kExportSongMissing);

        const QString intoSongs = f_->card.SongFolder() + QStringLiteral("/mix.m3u8");
        // Copying into the card's own song folder is refused with an Error, and the check after it
        // makes sure no playlist file was left there.
        QVERIFY_THROWS_EXCEPTION(
            Error, ExportPlaylist(Db(), f_->files, f_->host, f_->card.CardFolder(), playlist,
                                  intoSongs, ExportMode::CopySongs));
        QVERIFY(!QFile::exists(intoSongs));
    }

    void anExportedPlaylistImportsAsTheSameSongs() {
        const qint32 playlist = MakePlaylist(*f_->session, QStringLiteral("Mix"))->key;
        InsertPlaylistEntries(Db(), playlist, {songs_["B"], songs_["A"], songs_["B"]});
        const QString file = f_->home.filePath(QStringLiteral("mix.m3u8"));
        ExportPlaylist(Db(), f_->files, f_->host, f_->card.CardFolder(), playlist, file,
                       ExportMode::NameCardFiles);
        const PlaylistImportReport report = Import(file);
        // The name comes back from the #PLAYLIST line, and nameTaken is set because the exported
        // playlist still exists. Order and the repeated B must survive, and the absolute card
        // paths must lead to the existing songs.
        QCOMPARE(report.name, QStringLiteral("Mix"));
        QVERIFY(report.nameTaken);
        QCOMPARE(Titles(report.playlistKey), QStringLiteral("B,A,B"));
        QVERIFY(report.notFound.isEmpty());
    }
};

// Runs on a QCoreApplication; files, database and session are used here without a window.
QTEST_GUILESS_MAIN(PlaylistCommandsTest)
#include "playlist_commands_test.moc"
