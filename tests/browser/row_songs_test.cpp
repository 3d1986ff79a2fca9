/*
 * Checks which songs a row key stands for, which playlist a path names and which playlist items
 * each kind of menu gets. Before each test a new scene is filled with four songs by two artists on
 * two albums, and a playlist that holds one song twice. Expected values are written as titles,
 * with marks such as %blue in the keys; the tests turn the marks into ids and the resulting ids
 * back into titles. That keeps the tables free of database ids.
 */
#include "browser/row_songs.h"

#include <QTest>

#include "browser/playlist_menu_items.h"
#include "browser_scene.h"
#include "library/playlists.h"

using namespace orvane;

// The songs a row stands for, the playlist items of the rows' menus, and a playlist's level in
// the phone's order.
class RowSongsTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt by init for each test, since one of them reorders the playlist.
    std::unique_ptr<test::BrowserScene> s_;
    // Title to song id. Titles are unique here, and so are ids, so the map can be read both ways.
    QHash<QString, qint32> songs_;
    qint32 playlist_ = 0;

    // Looks each id up backwards in songs_ and keeps the order and the repeats, so the comparison
    // covers both. An id that is not in the map shows as "?" instead of vanishing.
    QString Titles(const QList<qint32>& keys) {
        QStringList titles;
        for (const qint32 key : keys) {
            titles.append(songs_.key(key, QStringLiteral("?")));
        }
        return titles.join(u',');
    }
    // For queries that give a single value, such as the id of one album.
    QString Key(const char* sql) { return s_->Value(QString::fromLatin1(sql)); }

private Q_SLOTS:
    void init() {
        s_ = std::make_unique<test::BrowserScene>();
        // Added out of title order on purpose of the checks: Zeta gets in before Alpha, so a list
        // in order of insertion cannot pass for one sorted by title.
        songs_[QStringLiteral("Zeta")] = s_->AddSong("Zeta", "Nova", "Blue", "Pop");
        songs_[QStringLiteral("Alpha")] = s_->AddSong("Alpha", "Nova", "Blue", "Pop");
        songs_[QStringLiteral("Mid")] = s_->AddSong("Mid", "Nova", "Red", "Jazz");
        songs_[QStringLiteral("Other")] = s_->AddSong("Other", "Iris", "Red", "Jazz");
        playlist_ = CreatePlaylist(s_->db, QStringLiteral("Mix"));
        // Mid stands at places 0 and 2. An entry is therefore known by its place, not by its song
        // id.
        InsertPlaylistEntries(s_->db, playlist_,
                              {songs_["Mid"], songs_["Zeta"], songs_["Mid"], songs_["Alpha"]});
    }

    // Qt Test calls this before init makes the scene for a row, so the ids are not known yet and
    // the keys carry marks instead.
    void rowsGiveTheirSongsInTheirLevelsOrder_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("titles");
        QTest::newRow("song row") << "SID_%zeta"
                                  << "Zeta";
        // A key of the right form whose song does not exist gives an empty list.
        QTest::newRow("song that is gone") << "SID_999"
                                           << "";
        QTest::newRow("album, by title") << "/Album/%blue"
                                         << "Alpha,Zeta";
        QTest::newRow("artist, all its songs by title") << "/Artist/%nova"
                                                        << "Alpha,Mid,Zeta";
        // Other is by Iris, yet it is expected under Nova's row: the album decides which songs are
        // given, and the artist in the path does not narrow them.
        QTest::newRow("artist's album") << "/Artist/%nova/%red"
                                        << "Mid,Other";
        QTest::newRow("artist's [All songs]") << "/Artist/%nova/>QDHSNK<"
                                              << "Alpha,Mid,Zeta";
        QTest::newRow("genre") << "/Genre/%jazz"
                               << "Mid,Other";
        // A playlist is not sorted by title and not freed of repeats: Mid comes twice, at its own
        // places.
        QTest::newRow("playlist, in its order, twice the same song") << "/Playlist/%mix"
                                                                     << "Mid,Zeta,Mid,Alpha";
        QTest::newRow("all songs") << "/All songs"
                                   << "Alpha,Mid,Other,Zeta";
        // Rows that lead to a list of folders, or to the root, stand for no songs at all, although
        // songs lie below them.
        QTest::newRow("up row to the root") << "/"
                                            << "";
        QTest::newRow("root's albums row") << "/Album"
                                           << "";
        QTest::newRow("no key") << "x"
                                << "";
    }
    void rowsGiveTheirSongsInTheirLevelsOrder() {
        QFETCH(QString, key);
        QFETCH(QString, titles);
        // Each mark is replaced by an id of the scene just built. With Nova as 1 and Red as 2,
        // "/Artist/%nova/%red" would read "/Artist/1/2".
        key.replace(QStringLiteral("%zeta"), QString::number(songs_["Zeta"]))
            .replace(QStringLiteral("%blue"),
                     Key("SELECT FK_Album_ID FROM album WHERE Album_Name = 'Blue'"))
            .replace(QStringLiteral("%red"),
                     Key("SELECT FK_Album_ID FROM album WHERE Album_Name = 'Red'"))
            .replace(QStringLiteral("%nova"),
                     Key("SELECT FK_Artist_ID FROM artist WHERE Artist_Name = 'Nova'"))
            .replace(QStringLiteral("%jazz"),
                     Key("SELECT FK_Genre_ID FROM genre WHERE Genre_Name = 'Jazz'"))
            .replace(QStringLiteral("%mix"), QString::number(playlist_));
        QCOMPARE(Titles(SongsOfRow(s_->db, key)), titles);
    }

    void playlistLevelListsTheEntriesInTheirOrderAfterAMove() {
        // Places count from 0: the entry at 3, Alpha, goes to 0, which turns Mid, Zeta, Mid, Alpha
        // into Alpha, Mid, Zeta, Mid. The move comes before Build, as the rows are read from the
        // database at that point.
        MovePlaylistEntries(s_->db, playlist_, {3}, 0);
        s_->Build(QStringLiteral("/Playlist/%1").arg(playlist_));
        QStringList rows;
        // Starts at 2 to pass over the up row. The row's own text is the number with its dot and
        // column 2 is the title, which together give "1.Alpha".
        for (int row = 2; row <= s_->table.RowCount(); ++row) {
            rows << s_->table.RowAt(row).text + s_->table.Text(row, 2);
        }
        QCOMPARE(rows, (QStringList{"1.Alpha", "2.Mid", "3.Zeta", "4.Mid"}));
    }

    void playlistOfPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("key");  // 0: none
        QTest::newRow("a playlist's songs") << "/Playlist/12" << 12;
        QTest::newRow("the playlists") << "/Playlist" << 0;
        QTest::newRow("an album's songs") << "/Album/12" << 0;
        // An id of 0 names no playlist, which leaves 0 free to stand for "none" in this table.
        QTest::newRow("id 0") << "/Playlist/0" << 0;
        // 4294967296 is 2 to the power of 32 and does not fit the qint32 that playlist ids are
        // kept in.
        QTest::newRow("id past 32 bits") << "/Playlist/4294967296" << 0;
    }
    void playlistOfPath() {
        QFETCH(QString, path);
        QFETCH(int, key);
        QCOMPARE(PlaylistOfPath(path).value_or(0), key);
    }

    void menusGetTheirPlaylistItemsBelow_data() {
        // The menu kind goes through the table as an int, which Qt Test can store without a
        // metatype declaration, and is cast back in the test.
        QTest::addColumn<int>("menu");
        QTest::addColumn<bool>("entry");
        QTest::addColumn<QStringList>("items");
        const QString add = QStringLiteral("5020 Add to playlist");
        QTest::newRow("song") << int(ContextMenuKind::Song) << false << QStringList{"5027 -", add};
        // The second flag says that the song row belongs to a playlist. Removing and moving need
        // an entry to act on, so they appear for this row and not for the plain song.
        QTest::newRow("a playlist's song")
            << int(ContextMenuKind::Song) << true
            << QStringList{"5027 -", add, "5023 Remove from playlist", "5024 Move up",
                           "5025 Move down"};
        QTest::newRow("album") << int(ContextMenuKind::Album) << false
                               << QStringList{"5027 -", add};
        QTest::newRow("artist") << int(ContextMenuKind::Artist) << false
                                << QStringList{"5027 -", add};
        QTest::newRow("genre") << int(ContextMenuKind::Genre) << false
                               << QStringList{"5027 -", add};
        QTest::newRow("playlist") << int(ContextMenuKind::Playlist) << false
                                  << QStringList{"5027 -", add, "5022 New playlist...",
                                                 "5026 Export playlist..."};
    }
    void menusGetTheirPlaylistItemsBelow() {
        QFETCH(int, menu);
        QFETCH(bool, entry);
        QFETCH(QStringList, items);
        QStringList lines;
        for (const ContextMenuItem& item :
             PlaylistMenuItems(static_cast<ContextMenuKind>(menu), entry)) {
            // One line is the command number, a space and the text, with "-" for a separator, as
            // in "5027 -". Comparing whole lines checks numbers, texts and order together.
            lines << QString::number(static_cast<qint32>(item.command)) + u' ' +
                         (item.separator ? QStringLiteral("-") : item.text);
            // Never a command of the menus above: those run their own commands.
            QVERIFY(!MenuHasCommand(static_cast<ContextMenuKind>(menu),
                                    static_cast<qint32>(item.command)));
        }
        QCOMPARE(lines, items);
    }

    void submenuChoicesComeBackAsTheirPlace() {
        // Place 0 is a real choice, the first playlist, so the result is compared as an optional:
        // 0 and "no playlist chosen" have to stay apart.
        QCOMPARE(ChosenPlaylist(AddToPlaylistChoice(0)), std::optional<qsizetype>(0));
        QCOMPARE(ChosenPlaylist(AddToPlaylistChoice(41)), std::optional<qsizetype>(41));
        // The command for a new playlist, like 0, must not be read as a place in the list of
        // playlists.
        QVERIFY(!ChosenPlaylist(static_cast<qint32>(ItemCommand::AddToNewPlaylist)));
        QVERIFY(!ChosenPlaylist(0));
    }
};

// No window is opened: the menus are checked as plain lists of items, so an application without a
// GUI is enough.
QTEST_GUILESS_MAIN(RowSongsTest)
#include "row_songs_test.moc"
