/*
 * Checks how a slash-separated browser path becomes a level with up to two numeric ids, and how
 * ids are read out of loose text. A function ending in _data fills the table that the test of the
 * same name fetches row by row, so column names and types must agree in both. The parser has two
 * outcomes: a level, with 0 for an id that is absent or unreadable, or no value when the path
 * names no level.
 */
#include "browser/virtual_path.h"

#include <QTest>
#include <limits>

using namespace orvane;

// Lets QVariant hold a BrowserLevel, which addColumn and QFETCH need. The macro has to stand at
// global scope, before the first use of the type in a table.
Q_DECLARE_METATYPE(BrowserLevel)

class VirtualPathTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void levels_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<BrowserLevel>("level");
        QTest::addColumn<qint64>("firstId");
        QTest::addColumn<qint64>("secondId");
        using L = BrowserLevel;
        QTest::newRow("root") << "/" << L::Root << 0LL << 0LL;
        QTest::newRow("all songs") << "/All songs" << L::AllSongs << 0LL << 0LL;
        // Components deeper than the level uses are ignored, so the 3 here does not become an id.
        QTest::newRow("all songs, more") << "/All songs/3/x" << L::AllSongs << 0LL << 0LL;
        QTest::newRow("artists") << "/Artist" << L::Artists << 0LL << 0LL;
        QTest::newRow("artist albums") << "/Artist/12" << L::ArtistAlbums << 12LL << 0LL;
        QTest::newRow("artist album songs")
            << "/Artist/12/40" << L::ArtistAlbumSongs << 12LL << 40LL;
        QTest::newRow("artist album songs, more")
            << "/Artist/12/40/9" << L::ArtistAlbumSongs << 12LL << 40LL;
        // This exact component in the album's place selects the artist's songs and leaves secondId
        // at 0.
        QTest::newRow("artist songs") << "/Artist/12/>QDHSNK<" << L::ArtistSongs << 12LL << 0LL;
        QTest::newRow("artist songs, more")
            << "/Artist/12/>QDHSNK</5" << L::ArtistSongs << 12LL << 0LL;
        // A trailing slash still opens an album component; being empty, it reads as id 0.
        QTest::newRow("empty album component")
            << "/Artist/12/" << L::ArtistAlbumSongs << 12LL << 0LL;
        QTest::newRow("albums") << "/Album" << L::Albums << 0LL << 0LL;
        QTest::newRow("album songs") << "/Album/7/extra" << L::AlbumSongs << 7LL << 0LL;
        QTest::newRow("genres") << "/Genre" << L::Genres << 0LL << 0LL;
        QTest::newRow("genre songs") << "/Genre/3" << L::GenreSongs << 3LL << 0LL;
        QTest::newRow("playlists") << "/Playlist" << L::Playlists << 0LL << 0LL;
        QTest::newRow("playlist songs") << "/Playlist/81" << L::PlaylistSongs << 81LL << 0LL;
        // Reading stops at the space after the 1, so the rest of the component has no effect on
        // the id.
        QTest::newRow("hostile id") << "/Album/1 OR 1=1" << L::AlbumSongs << 1LL << 0LL;
        QTest::newRow("no number") << "/Genre/'x'" << L::GenreSongs << 0LL << 0LL;
    }
    void levels() {
        QFETCH(QString, path);
        QFETCH(BrowserLevel, level);
        QFETCH(qint64, firstId);
        QFETCH(qint64, secondId);
        const std::optional<VirtualPath> parsed = ParseVirtualPath(path);
        // QVERIFY leaves the test on failure, so the optional is not dereferenced below while
        // empty.
        QVERIFY(parsed.has_value());
        QCOMPARE(parsed->level, level);
        QCOMPARE(parsed->firstId, firstId);
        QCOMPARE(parsed->secondId, secondId);
    }

    void pathsNamingNoLevel_data() {
        QTest::addColumn<QString>("path");
        // Names must match whole and in exact case: "/All songs" is a level, "/All Songs" is not.
        for (const char* path : {"", "Album", "//", "/artist", "/ARTIST/1", "/Artists", "/Album ",
                                 "/Songs", "/All Songs"}) {
            QTest::newRow(path) << QString::fromLatin1(path);
        }
    }
    void pathsNamingNoLevel() {
        QFETCH(QString, path);
        QVERIFY(!ParseVirtualPath(path).has_value());
    }

    void ids_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("id");
        QTest::newRow("digits") << "1234" << 1234LL;
        QTest::newRow("leading digits") << "42abc" << 42LL;
        QTest::newRow("no digit first") << "x42" << 0LL;
        QTest::newRow("sign") << "-5" << 0LL;
        QTest::newRow("space") << " 5" << 0LL;
        QTest::newRow("empty") << "" << 0LL;
        // A number beyond qint64 stops at the largest value instead of wrapping round.
        QTest::newRow("too long") << "99999999999999999999999"
                                  << std::numeric_limits<qint64>::max();
    }
    void ids() {
        QFETCH(QString, text);
        QFETCH(qint64, id);
        QCOMPARE(ReadId(text), id);
    }

    void keyIdsFollowTheLastSlash() {
        QCOMPARE(ReadKeyId(u"/Artist/12/40"), 40);
        QCOMPARE(ReadKeyId(u"/Playlist/81"), 81);
        QCOMPARE(ReadKeyId(u"/Artist/12/>QDHSNK<"), 0);
    }
};

QTEST_GUILESS_MAIN(VirtualPathTest)
#include "virtual_path_test.moc"
