/*
 * Runs the playlist verbs new, add, move, rm, import and export as whole commands and checks
 * status, messages and the resulting state. The state is read back in two ways: through ls, for
 * the order a user sees, and through SQL on the library file, for names and counts. Before each
 * test and each data row, init replaces the card, so no playlist carries over from one to the
 * next. Most tests start with NewPlaylist and pass the key it returns to later commands. Refused
 * commands are also checked for leaving the library as it was.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "cli_runner.h"
#include "fixture_card.h"
#include "three_songs.h"

using namespace orvane;
using namespace orvane::test;

// orvane-cli playlist, on a fixture card whose library holds One and Two by Nova on Blue and
// Three by Iris on Red.
class PlaylistCommandTest : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that init can replace them. Destroying the old QTemporaryDir also deletes
    // its folder.
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<FixtureCard> card_;
    // Song keys by title in lower case, which is why Key lowers its argument before the lookup.
    QHash<QString, qint32> keys_;

    // Puts --card and the root in front, so callers pass everything from the command word on.
    CliRun Run(QStringList args) {
        args.prepend(card_->Root());
        args.prepend(QStringLiteral("--card"));
        return RunCliCommand(args, home_->path());
    }
    QString Sql(const QString& sql) { return SqlText(card_->LibraryPath(), sql); }
    // A title that was not added gives "0", because operator[] on a QHash inserts a default value.
    QString Key(const QString& title) { return QString::number(keys_[title.toLower()]); }
    // The titles `ls` lists for the playlist, in its order.
    QString Listed(const QString& playlist) {
        const CliRun ls = Run({QStringLiteral("ls"), QStringLiteral("/Playlist/") + playlist});
        QStringList titles;
        // mid(1) skips the ".." row. A song row is key, number, title and so on, so field 2 is the
        // title.
        for (const QString& line : ls.out.split(u'\n', Qt::SkipEmptyParts).mid(1)) {
            titles << line.section(u'\t', 2, 2);
        }
        return titles.join(u',');
    }
    // Returns the new playlist's key as the command printed it, without the newline, or an empty
    // string if the command failed.
    QString NewPlaylist(const QString& name) {
        const CliRun run = Run({QStringLiteral("playlist"), QStringLiteral("new"), name});
        return run.status == 0 ? run.out.trimmed() : QString();
    }

private Q_SLOTS:
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        card_ = std::make_unique<FixtureCard>();
        keys_ = AddThreeSongs(*card_);
    }

    void playlistsAreMadeFilledAndOrderedAsLsListsThem() {
        const QString mix = NewPlaylist(QStringLiteral("Mix"));
        QVERIFY(!mix.isEmpty());
        QCOMPARE(
            Sql(QStringLiteral("SELECT Playlist_Name FROM playlist WHERE Playlist_ID = ") + mix),
            QStringLiteral("Mix"));
        const QString blue =
            Sql(QStringLiteral("SELECT FK_Album_ID FROM album WHERE Album_Name = 'Blue'"));
        // Keys as ls prints them: a song row's, a bare song key, a folder row's.
        const CliRun add =
            Run({"playlist", "add", mix, "SID_" + Key("Three"), Key("Two"), "/Album/" + blue});
        // Three arguments become four entries because the album Blue stands for both of its songs,
        // One and Two. Two is then in the list twice: duplicates are kept, not merged.
        QCOMPARE(add.status, 0);
        QCOMPARE(add.out, QStringLiteral("Added 4 entries to the playlist %1\n").arg(mix));
        QCOMPARE(Listed(mix), QStringLiteral("Three,Two,One,Two"));

        // The playlist may also be named by its ls path. Entries count from 1: taking Three from
        // place 1 to 4 turns Three,Two,One,Two into Two,One,Two,Three.
        const CliRun move = Run({"playlist", "move", "/Playlist/" + mix, "1", "4"});
        QCOMPARE(move.status, 0);
        QCOMPARE(move.out,
                 QStringLiteral("Moved entry 1 of the playlist %1 to place 4\n").arg(mix));
        QCOMPARE(Listed(mix), QStringLiteral("Two,One,Two,Three"));

        // Entries are removed by position, not by song. Dropping 3 and 1 from Two,One,Two,Three
        // removes both copies of Two and leaves One,Three.
        const CliRun rm = Run({"playlist", "rm", mix, "3", "1"});
        QCOMPARE(rm.status, 0);
        QCOMPARE(rm.out, QStringLiteral("Removed 2 entries from the playlist %1\n").arg(mix));
        QCOMPARE(Listed(mix), QStringLiteral("One,Three"));
        // The songs stay in the library.
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM songinfo")), QStringLiteral("3"));
    }

    // Playlists are told apart by key, so a repeated name is no error: the status stays 0, a note
    // goes to the error output, and the library then holds two playlists named Mix.
    void aTakenNameIsAllowedWithANote() {
        NewPlaylist(QStringLiteral("Mix"));
        const CliRun again = Run({"playlist", "new", "Mix"});
        QCOMPARE(again.status, 0);
        QVERIFY2(again.err.contains(QStringLiteral(
                     "orvane-cli: note: another playlist is named \"Mix\" already\n")),
                 qPrintable(again.err));
        QCOMPARE(Sql(QStringLiteral("SELECT count(*) FROM playlist WHERE Playlist_Name = 'Mix'")),
                 QStringLiteral("2"));
    }

    // Mistakes visible in the arguments alone. Some are options that exist but belong to another
    // verb, such as --copy with new; others are words where a key or a position from 1 up is
    // needed.
    void usageErrorsChangeNothing_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList{"playlist"};
        QTest::newRow("new without a name") << QStringList{"playlist", "new"};
        QTest::newRow("unknown verb") << QStringList{"playlist", "frob", "1"};
        QTest::newRow("add without songs") << QStringList{"playlist", "add", "1"};
        QTest::newRow("add to no key") << QStringList{"playlist", "add", "x", "1"};
        QTest::newRow("add a song that is no key") << QStringList{"playlist", "add", "1", "One"};
        QTest::newRow("rm position 0") << QStringList{"playlist", "rm", "1", "0"};
        QTest::newRow("rm no position") << QStringList{"playlist", "rm", "1", "x"};
        QTest::newRow("move without a place") << QStringList{"playlist", "move", "1", "2"};
        QTest::newRow("copy but no export") << QStringList{"playlist", "new", "X", "--copy"};
        QTest::newRow("name without value") << QStringList{"playlist", "import", "a.m3u", "--name"};
        QTest::newRow("name but no import") << QStringList{"playlist", "new", "X", "--name=Y"};
        QTest::newRow("export without a file") << QStringList{"playlist", "export", "1"};
        // A path copied from ls is accepted for a playlist only if it comes from the playlist
        // level.
        QTest::newRow("the albums' row for a playlist")
            << QStringList{"playlist", "rm", "/Album/1", "1"};
        QTest::newRow("unknown option") << QStringList{"playlist", "new", "X", "--all"};
    }
    void usageErrorsChangeNothing() {
        QFETCH(QStringList, args);
        // Comparing the file's bytes shows more than a query would: a refused command must not
        // rewrite the library at all.
        const QByteArray before = FileBytes(card_->LibraryPath());
        const CliRun run = Run(args);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(QStringLiteral("usage: orvane-cli playlist new NAME")),
                 qPrintable(run.err));
        QCOMPARE(FileBytes(card_->LibraryPath()), before);
    }

    // The arguments are well formed here but name something that does not exist. Data functions
    // run before init, when the playlist has no key yet, so rows write %mix and the test fills in
    // the key.
    void namesOfNothingFailAndChangeNothing_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("says");
        QTest::newRow("no such playlist")
            << QStringList{"playlist", "add", "999", "1"} << "there is no playlist with ID 999";
        QTest::newRow("no such song") << QStringList{"playlist", "add", "%mix", "SID_999"}
                                      << "SID_999 names no song of the library";
        QTest::newRow("an empty album")
            << QStringList{"playlist", "add", "%mix", "/Album/999"} << "/Album/999 names no song";
        // The test gives the playlist one entry, so position 2 is the first one out of range, both
        // as an entry to remove and as a place to move to.
        QTest::newRow("no such entry") << QStringList{"playlist", "rm", "%mix", "2"}
                                       << "The playlist has no entry 2: it holds 1 entry.";
        QTest::newRow("no such place") << QStringList{"playlist", "move", "%mix", "1", "2"}
                                       << "The playlist has no entry 2: it holds 1 entry.";
    }
    void namesOfNothingFailAndChangeNothing() {
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        const QString mix = NewPlaylist(QStringLiteral("Mix"));
        QCOMPARE(Run({"playlist", "add", mix, Key("One")}).status, 0);
        args.replaceInStrings(QStringLiteral("%mix"), mix);
        // Read after the setup and again after the failing command, so that a refused command is
        // also seen to leave DB_Last_Key as it was.
        const QString counter = Sql(QStringLiteral("SELECT DB_Last_Key FROM dbinfo"));
        const CliRun run = Run(args);
        // Status 1 tells a failed lookup from a usage error, which gives 2.
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
        QCOMPARE(Listed(mix), QStringLiteral("One"));
        QCOMPARE(Sql(QStringLiteral("SELECT DB_Last_Key FROM dbinfo")), counter);
    }

    void importPrintsTheKeyAndWhatItFound() {
        const QString list = home_->filePath(QStringLiteral("Road trip.m3u"));
        // Three entries, each a different case. The first has a path that is gone but an #EXTINF
        // line with artist and title, and is expected to be found as Three. The second is the path
        // of a song file on the card. The third has neither and is the one counted as not found.
        WriteFile(list, (QStringLiteral("#EXTM3U\n#EXTINF:180,Iris - Three\n/gone/three.mp3\n") +
                         card_->SongFolder() + QStringLiteral("Nova/Blue/Two.wma\n/gone/x.mp3\n"))
                            .toUtf8());
        const CliRun run = Run({"playlist", "import", list});
        QCOMPARE(run.status, 0);
        const QStringList out = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(out.size(), 2);
        QCOMPARE(out[1], QStringLiteral("2 added, 1 not found"));
        // Without --name the playlist takes the file's name less its extension: Road trip.m3u
        // becomes Road trip.
        QCOMPARE(
            Sql(QStringLiteral("SELECT Playlist_Name FROM playlist WHERE Playlist_ID = ") + out[0]),
            QStringLiteral("Road trip"));
        QCOMPARE(Listed(out[0]), QStringLiteral("Three,Two"));
        QVERIFY(run.err.contains(QStringLiteral("orvane-cli: /gone/x.mp3: no such file")));

        const CliRun named = Run({"playlist", "import", "--name", "Trip", list});
        QCOMPARE(named.status, 0);
        QCOMPARE(Sql(QStringLiteral("SELECT Playlist_Name FROM playlist WHERE Playlist_ID = ") +
                     named.out.section(u'\n', 0, 0)),
                 QStringLiteral("Trip"));
    }

    void exportWritesAnM3u8WithoutChangingTheCard() {
        const QString mix = NewPlaylist(QStringLiteral("Mix"));
        // Two is added before One, so the exported file must follow the playlist's order, not that
        // of the titles.
        QCOMPARE(Run({"playlist", "add", mix, Key("Two"), Key("One")}).status, 0);
        const QByteArray library = FileBytes(card_->LibraryPath());
        const QString file = home_->filePath(QStringLiteral("mix.m3u8"));
        const CliRun run = Run({"playlist", "export", mix, file});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("Exported 2 entries to %1\n").arg(file));
        // Both paths go to a single arg call, which fills %1 and %2 in one pass. Chained calls
        // would also replace a %2 that happened to occur in the first path.
        QCOMPARE(QString::fromUtf8(FileBytes(file)),
                 QStringLiteral("#EXTM3U\n#PLAYLIST:Mix\n#EXTINF:180,Nova - Two\n%1\n"
                                "#EXTINF:180,Nova - One\n%2\n")
                     .arg(card_->SongFolder() + QStringLiteral("Nova/Blue/Two.wma"),
                          card_->SongFolder() + QStringLiteral("Nova/Blue/One.wma")));
        QCOMPARE(FileBytes(card_->LibraryPath()), library);

        // The copies get a folder of their own, so a Two.wma found there must come from this
        // export and not from the earlier one.
        const QString copies = home_->filePath(QStringLiteral("copies/mix.m3u8"));
        QDir().mkpath(QFileInfo(copies).path());
        const CliRun copied = Run({"playlist", "export", "--copy", mix, copies});
        QCOMPARE(copied.status, 0);
        QCOMPARE(copied.out,
                 QStringLiteral("Exported 2 entries to %1\n2 song files copied beside it\n")
                     .arg(copies));
        QVERIFY(QFile::exists(QFileInfo(copies).path() + QStringLiteral("/Two.wma")));
    }
};

QTEST_GUILESS_MAIN(PlaylistCommandTest)
#include "playlist_test.moc"
