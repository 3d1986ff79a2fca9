/*
 * Checks the ls command from the outside: each test builds an argument list, has RunCliCommand run
 * it against a fixture card, and compares exit status, output and error text. The card is filled
 * once in initTestCase, and the keys and IDs it yields are kept in members from which the expected
 * paths and rows are built. Tests on the shared card therefore must not change it, and
 * levelsAsText checks that ls leaves the library file alone. The escaping test needs an odd song
 * title, so it builds a card of its own.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "cli_runner.h"
#include "fixture_card.h"
#include "library/library_db.h"
#include "library_builder.h"

using namespace orvane;
using namespace orvane::test;

// orvane-cli ls on a fixture card: every level, as text and as JSON.
class LsCommandTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;
    FixtureCard card_;
    // Keys returned by the library builder. They are not fixed numbers, so expected rows are
    // composed from them.
    qint32 one_ = 0, two_ = 0, list_ = 0;
    // IDs of the one artist, album and genre, kept as text because they are spliced into level
    // paths.
    QString nova_, blue_, pop_;

    // Prepending runs backwards, so the last one ends up first: Run({"/Album"}) becomes --card
    // ROOT ls /Album.
    CliRun Run(QStringList args) {
        args.prepend(QStringLiteral("ls"));
        args.prepend(card_.Root());
        args.prepend(QStringLiteral("--card"));
        return RunCliCommand(args, home_.path());
    }
    QString Sql(const QString& sql) { return SqlText(card_.LibraryPath(), sql); }
    // Builds one expected song row. Song(two_, 2, "Two\tNova") gives SID_ and the key, a tab,
    // "2.", a tab, then the remaining cells as passed.
    QString Song(qint32 key, int number, const QString& rest) {
        return QStringLiteral("SID_%1\t%2.\t%3").arg(key).arg(number).arg(rest);
    }

private Q_SLOTS:
    void initTestCase() {
        LibraryDb db;
        db.OpenFile(card_.LibraryPath());
        LibraryBuilder library(db, card_.CardFolder());
        // Two goes in before One and has no track set, while One gets track 1. Levels that expect
        // One first thus show an order other than that of insertion.
        two_ = library.AddSong(TestSong::Of("Two", "Nova", "Blue", "Pop"));
        TestSong one = TestSong::Of("One", "Nova", "Blue", "Pop");
        one.track = 1;
        one_ = library.AddSong(one);
        list_ = library.AddPlaylist(QStringLiteral("Mix"));
        library.AddToPlaylist(list_, two_);
        // Both songs share artist, album and genre, so these queries need no WHERE. Adding a song
        // with another artist, album or genre would break them and the root counts.
        nova_ = Sql("SELECT FK_Artist_ID FROM artist");
        blue_ = Sql("SELECT FK_Album_ID FROM album");
        pop_ = Sql("SELECT FK_Genre_ID FROM genre");
    }

    // Data functions run after initTestCase, so the keys and IDs used here are already set. Each
    // row pairs a path with the complete list of expected lines.
    void levelsAsText_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("lines");
        const QString artist = "/Artist/" + nova_;
        // The root is the one level here without a ".." row. The last cell of each line is a
        // count: 2 songs, but 1 artist, album, genre and playlist.
        QTest::newRow("root") << "/"
                              << QStringList{"/All songs\t1.\tAll songs\t2",
                                             "/Artist\t2.\tArtists\t1", "/Album\t3.\tAlbums\t1",
                                             "/Genre\t4.\tGenres\t1",
                                             "/Playlist\t5.\tPlaylists\t1"};
        // One ends in its track number. Two has none, and its row stops at Pop with no trailing
        // tab, so empty cells at the end are expected to be dropped.
        QTest::newRow("all songs")
            << "/All songs"
            << QStringList{"/\t\t..", Song(one_, 1, "One\tNova\tBlue\tPop\t1"),
                           Song(two_, 2, "Two\tNova\tBlue\tPop")};
        QTest::newRow("artists") << "/Artist" << QStringList{"/\t\t..", artist + "\t1.\tNova\t1"};
        // The [All songs] row has no genre, yet its empty cell stays because the count 2 follows
        // it: hence the two tabs in a row.
        QTest::newRow("artist albums")
            << artist
            << QStringList{"/Artist\t\t..", artist + "/>QDHSNK<\t1.\t[All songs]\t\t2",
                           artist + "/" + blue_ + "\t2.\tBlue\tPop\t2"};
        // The ".." row leads back to the artist's album list, not to /Artist, as this level lies
        // one step deeper.
        QTest::newRow("artist songs")
            << artist + "/>QDHSNK<"
            << QStringList{artist + "\t\t..", Song(one_, 1, "One\tNova\tBlue\tPop\t1"),
                           Song(two_, 2, "Two\tNova\tBlue\tPop")};
        QTest::newRow("artist album songs")
            << artist + "/" + blue_
            << QStringList{artist + "\t\t..", Song(one_, 1, "One\tNova\tBlue\tPop\t1"),
                           Song(two_, 2, "Two\tNova\tBlue\tPop")};
        QTest::newRow("albums") << "/Album"
                                << QStringList{"/\t\t..", "/Album/" + blue_ + "\t1.\tBlue\tPop\t2"};
        QTest::newRow("album songs")
            << "/Album/" + blue_
            << QStringList{"/Album\t\t..", Song(one_, 1, "One\tNova\tBlue\tPop\t1"),
                           Song(two_, 2, "Two\tNova\tBlue\tPop")};
        QTest::newRow("genres") << "/Genre"
                                << QStringList{"/\t\t..", "/Genre/" + pop_ + "\t1.\tPop\t2"};
        // Genre rows leave out the genre itself and list Two before One, the reverse of the artist
        // and album levels. One keeps an empty cell between Blue and its track 1, while Two ends
        // at Blue.
        QTest::newRow("genre songs")
            << "/Genre/" + pop_
            << QStringList{"/Genre\t\t..", Song(two_, 1, "Two\tNova\tBlue"),
                           Song(one_, 2, "One\tNova\tBlue\t\t1")};
        QTest::newRow("playlists")
            << "/Playlist"
            << QStringList{"/\t\t..", QStringLiteral("/Playlist/%1\t1.\tMix\t1").arg(list_)};
        // The playlist was given Two alone, so One must not show up here although it is in the
        // library.
        QTest::newRow("playlist songs")
            << QStringLiteral("/Playlist/%1").arg(list_)
            << QStringList{"/Playlist\t\t..", Song(two_, 1, "Two\tNova\tBlue")};
    }
    void levelsAsText() {
        QFETCH(QString, path);
        QFETCH(QStringList, lines);
        // The file's bytes are taken before the run and compared after it, since listing must not
        // write to the library, not even the same data in another layout.
        const QByteArray before = FileBytes(card_.LibraryPath());
        const CliRun run = Run({path});
        // The error text is compared before the status, so a failing run reports its message
        // rather than a bare number.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        // The whole output is compared, including the final newline, so an extra, missing or
        // reordered row fails.
        QCOMPARE(run.out, lines.join(u'\n') + u'\n');
        QCOMPARE(FileBytes(card_.LibraryPath()), before);
    }

    void rootIsTheDefault() { QCOMPARE(Run({}).out, Run({QStringLiteral("/")}).out); }

    void levelAsJson() {
        const QString path = "/Artist/" + nova_;
        const CliRun run = Run({QStringLiteral("--json"), path});
        QCOMPARE(run.status, 0);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The raw text is checked for "path" coming before "columns", because a parsed QJsonObject
        // sorts its keys and no longer shows the order in which they were written.
        QVERIFY(run.out.startsWith(QStringLiteral("{\"path\":\"") + path + "\",\"columns\":["));
        const QJsonObject level = document.object();
        QCOMPARE(level.value("path").toString(), path);
        const QJsonArray columns = level.value("columns").toArray();
        QCOMPARE(columns.size(), 4);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(columns[1].toObject(), (QJsonObject{{"key", "a1"}, {"header", "Album Name"}}));
        const QJsonArray rows = level.value("rows").toArray();
        // Three rows: the way up, [All songs] and the album Blue.
        QCOMPARE(rows.size(), 3);
        // The ".." row carries two cells although the level has four columns, so code reading the
        // cells must not assume one for each column.
        QCOMPARE(rows[0].toObject(),
                 (QJsonObject{{"key", "/Artist"}, {"cells", QJsonArray{"", ".."}}}));
        QCOMPARE(rows[1].toObject(),
                 (QJsonObject{{"key", path + "/>QDHSNK<"},
                              {"cells", QJsonArray{"1.", "[All songs]", "", "2"}}}));
    }

    // A tag holding ESC[2J must not clear the user's screen, nor a tab split its row.
    void namesAreEscapedInBothForms() {
        // A separate home and card keep this song out of the counts and rows that the shared
        // card's tests expect.
        QTemporaryDir home;
        FixtureCard card;
        // The title holds a quote, a backslash, a tab, ESC, BEL, backspace and DEL, so each kind
        // of escape is exercised at once.
        const QString title = QStringLiteral("Say \"hi\"\\\tnow\x1b[2J\x07\x08\x7f");
        {
            // The inner block destroys db before the command runs on the same library file.
            LibraryDb db;
            db.OpenFile(card.LibraryPath());
            LibraryBuilder(db, card.CardFolder()).AddSong(TestSong::Of(title, "A", "B", "C"));
        }
        const CliRun run =
            RunCliCommand({"--card", card.Root(), "ls", "--json", "/All songs"}, home.path());
        QCOMPARE(run.status, 0);
        const QJsonObject level = QJsonDocument::fromJson(run.out.toUtf8()).object();
        // Row 0 is ".." and cell 0 the number, so the title is cell 1 of row 1. Parsing undoes the
        // JSON escapes, so the title must come back exactly as it was stored.
        QCOMPARE(level.value("rows").toArray()[1].toObject().value("cells").toArray()[1].toString(),
                 title);
        const CliRun text = RunCliCommand({"--card", card.Root(), "ls", "/All songs"}, home.path());
        QVERIFY2(text.out.contains(
                     QStringLiteral("\tSay \"hi\"\\\\\\tnow\\u001b[2J\\u0007\\b\\u007f\t")),
                 qPrintable(text.out));
    }

    // Well-formed arguments whose path leads nowhere. Matching is by exact letter case, a leading
    // slash is required, and an ID must exist at each step: /Artist/999/>QDHSNK< fails although
    // its last part is valid under a known artist.
    void pathNamingNoLevelFails_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("letter case") << "/artist";
        QTest::newRow("no slash") << "Album";
        QTest::newRow("album not in the library") << "/Album/999";
        QTest::newRow("artist not in the library") << "/Artist/999";
        QTest::newRow("all songs of an artist not in the library") << "/Artist/999/>QDHSNK<";
        QTest::newRow("album of an artist not in the library") << "/Artist/" + nova_ + "/999";
        QTest::newRow("genre not in the library") << "/Genre/999";
        QTest::newRow("playlist not in the library") << "/Playlist/999";
    }
    void pathNamingNoLevelFails() {
        QFETCH(QString, path);
        const CliRun run = Run({path});
        // Status 1 marks a path that was not found, unlike status 2 for wrong usage. Empty output
        // shows that no part of a level is printed first.
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QVERIFY(run.err.contains(QStringLiteral("names no level")));
    }

    // These fail on the form of the arguments: "/" and "/Album" are both good paths, but only one
    // may be given.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("two paths") << QStringList{"/", "/Album"};
        QTest::newRow("unknown option") << QStringList{"--xml"};
        QTest::newRow("json twice") << QStringList{"--json", "--json"};
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        QCOMPARE(Run(args).status, 2);
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The .moc include below it
// is required because a Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(LsCommandTest)
#include "ls_test.moc"
