/*
 * Checks the context menus of the browser and how one is chosen for a row. The first three tests
 * read the built menus and hold them against literal ids and texts. The table-driven one gives
 * ChooseContextMenu the path of a level and the key of a row in it, then compares the menu and
 * item id that come back. The tests open no library and share no state, so they can run in any
 * order.
 */
#include "browser/context_menus.h"

#include <QSet>
#include <QTest>

using namespace orvane;

namespace {

// A menu as "id text" lines, separators as "id -".
QStringList Lines(ContextMenuKind kind) {
    QStringList lines;
    for (const ContextMenuItem& item : ContextMenuFor(kind).items) {
        // A separator's text is replaced by a dash but its id is kept, so item 5015 of the
        // playlist menu reads "5015 -" and a changed separator id still fails.
        lines << QString::number(static_cast<qint32>(item.command)) + u' ' +
                     (item.separator ? QStringLiteral("-") : item.text);
    }
    return lines;
}

}  // namespace

class ContextMenusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menusAreBuiltInOrderWithTheirItems() {
        QList<ContextMenuKind> kinds;
        for (const ContextMenu& menu : ContextMenus()) {
            kinds << menu.kind;
        }
        // Comparing lists, not sets, makes a menu that is moved, missing or added fail here.
        QCOMPARE(kinds, (QList<ContextMenuKind>{ContextMenuKind::Playlist, ContextMenuKind::Album,
                                                ContextMenuKind::Artist, ContextMenuKind::Genre,
                                                ContextMenuKind::Song}));
        // The ids are written as numbers rather than taken from the enum, so renumbering a command
        // breaks these comparisons.
        QCOMPARE(Lines(ContextMenuKind::Playlist),
                 (QStringList{"5007 Edit playlist title", "5015 -", "5008 Delete playlist..."}));
        QCOMPARE(Lines(ContextMenuKind::Album),
                 (QStringList{"5001 Edit album title", "5019 Edit album genre", "5012 -",
                              "5010 Delete album..."}));
        QCOMPARE(Lines(ContextMenuKind::Artist),
                 (QStringList{"5002 Edit artist name", "5013 -", "5011 Delete artist's songs..."}));
        QCOMPARE(Lines(ContextMenuKind::Genre),
                 (QStringList{"5017 Edit genre title", "5016 -", "5018 Delete genre..."}));
        QCOMPARE(
            Lines(ContextMenuKind::Song),
            (QStringList{"5003 Edit song title", "5004 Edit song artist", "5006 Edit song album",
                         "5005 Edit song genre", "5014 -", "5009 Delete song..."}));
    }

    void idsAreUniqueOverAllMenus() {
        QSet<qint32> ids;
        // Counts the separators too, because they carry ids of their own. An id used twice leaves
        // the set smaller than this count.
        int items = 0;
        for (const ContextMenu& menu : ContextMenus()) {
            for (const ContextMenuItem& item : menu.items) {
                ids.insert(static_cast<qint32>(item.command));
                ++items;
            }
        }
        QCOMPARE(ids.size(), items);
    }

    void onlyAMenusOwnCommandsCount() {
        QVERIFY(MenuHasCommand(ContextMenuKind::Song, 5009));
        // 5009 is a real command, but of the song menu, so the album menu must refuse it.
        QVERIFY(!MenuHasCommand(ContextMenuKind::Album, 5009));
        QVERIFY(!MenuHasCommand(ContextMenuKind::Song, 5014));  // a separator
        QVERIFY(!MenuHasCommand(ContextMenuKind::Song, 0));     // a dismissed menu
    }

    void chooseMenu_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("menu");  // -1: none
        QTest::addColumn<int>("id");
        // Rows that expect no menu carry id 0 only to fill the column; chooseMenu() returns before
        // comparing it.
        const int none = -1;
        const int song = int(ContextMenuKind::Song);
        const int album = int(ContextMenuKind::Album);
        const int artist = int(ContextMenuKind::Artist);
        const int genre = int(ContextMenuKind::Genre);
        const int playlist = int(ContextMenuKind::Playlist);

        QTest::newRow("root row") << "/"
                                  << "/Artist" << none << 0;
        QTest::newRow("all songs") << "/All songs"
                                   << "SID_12" << song << 12;
        // An up row has its parent's path as key, which names no record, so it gets no menu here
        // or in the other levels.
        QTest::newRow("all songs up row") << "/All songs"
                                          << "/" << none << 0;
        QTest::newRow("albums") << "/Album"
                                << "/Album/7" << album << 7;
        QTest::newRow("albums up row") << "/Album"
                                       << "/" << none << 0;
        QTest::newRow("album songs") << "/Album/7"
                                     << "SID_3" << song << 3;
        QTest::newRow("album songs up row") << "/Album/7"
                                            << "/Album" << none << 0;
        QTest::newRow("artists") << "/Artist"
                                 << "/Artist/5" << artist << 5;
        QTest::newRow("artists up row") << "/Artist"
                                        << "/" << none << 0;
        // The last number of the key counts: 9 is the album, 5 only the artist whose level is
        // open.
        QTest::newRow("artist albums") << "/Artist/5"
                                       << "/Artist/5/9" << album << 9;
        // This row sits among the artist's albums, but its key ends in no number, so there is no
        // album to act on.
        QTest::newRow("artist albums all songs") << "/Artist/5"
                                                 << "/Artist/5/>QDHSNK<" << none << 0;
        QTest::newRow("artist albums up row") << "/Artist/5"
                                              << "/Artist" << none << 0;
        QTest::newRow("artist album songs") << "/Artist/5/9"
                                            << "SID_4" << song << 4;
        QTest::newRow("artist songs") << "/Artist/5/>QDHSNK<"
                                      << "SID_4" << song << 4;
        QTest::newRow("genres") << "/Genre"
                                << "/Genre/2" << genre << 2;
        QTest::newRow("genre songs") << "/Genre/2"
                                     << "SID_8" << song << 8;
        QTest::newRow("playlists") << "/Playlist"
                                   << "/Playlist/6" << playlist << 6;
        QTest::newRow("playlist songs") << "/Playlist/6"
                                        << "SID_8" << song << 8;
        // The key alone would do; the lower-case level name in the path is what rules the menu
        // out.
        QTest::newRow("kind in other case") << "/artist"
                                            << "/Artist/5" << none << 0;
        QTest::newRow("id 0") << "/Album"
                              << "/Album/0" << none << 0;
        // 4294967296 is 2 to the power of 32, one more than 32 bits can hold, and must not be cut
        // down to some other id.
        QTest::newRow("id past 32 bits") << "/Album"
                                         << "/Album/4294967296" << none << 0;
        // Reading stops at the first character that is not a digit, so "SID_12x" gives 12 instead
        // of being refused.
        QTest::newRow("leading number of the id") << "/All songs"
                                                  << "SID_12x" << song << 12;
    }
    void chooseMenu() {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(int, menu);
        QFETCH(int, id);
        const std::optional<ContextMenuChoice> choice = ChooseContextMenu(path, key);
        if (menu < 0) {
            QVERIFY(!choice);
            return;
        }
        // QVERIFY leaves the function when it fails, so the empty optional is not dereferenced
        // below.
        QVERIFY(choice);
        QCOMPARE(int(choice->menu), menu);
        QCOMPARE(choice->itemId, id);
    }
};

// Runs on a QCoreApplication, so no display is needed. The include below it brings in the moc
// output, which a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(ContextMenusTest)
#include "context_menus_test.moc"
