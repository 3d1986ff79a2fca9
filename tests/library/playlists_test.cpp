/*
 * Runs the playlist operations on a library file of a fixture card and compares the entries left
 * behind with a comma-separated list of titles. init() gives each test, and each data row, a new
 * card with songs A to D and a playlist holding them in that order. Songs() turns titles into keys
 * on the way in and Titles() turns keys back into titles on the way out, both through songs_, so
 * expectations read as plain text. The two table-driven tests choose the operation with a Change
 * column: one checks the resulting order, the other that a refused change leaves the entries and
 * the key counter as they were.
 */
#include "library/playlists.h"

#include <QTest>
#include <memory>

#include "fixture_card.h"
#include "library/library_db.h"
#include "library/library_keys.h"
#include "library_builder.h"
#include "platform/error.h"

using namespace orvane;
using test::TestSong;

namespace {

// One change to a playlist of the songs A, B, C, D (in that order).
enum class Change { Insert, Remove, Move };

}  // namespace

// Lets Change be a test-data column for addColumn and QFETCH. The macro specialises a Qt template,
// so it has to stand at global scope, outside the unnamed namespace, and before the first use of
// the type as a column.
Q_DECLARE_METATYPE(Change)

// The playlist operations on a fixture library: the rows they leave, their order, the key
// counter.
class PlaylistsTest : public QObject {
    Q_OBJECT

private:
    // Declared before db_: members are destroyed in reverse order, so with the test object the
    // database goes before the card whose file it has open.
    std::unique_ptr<test::FixtureCard> card_;
    std::unique_ptr<LibraryDb> db_;
    // Not cleared between tests; init() overwrites the same four titles with the new card's keys.
    QHash<QString, qint32> songs_;  // by title
    qint32 playlist_ = 0;

    // The playlist's songs by title, in the phone's order.
    QString Titles(qint32 playlist) {
        QStringList titles;
        for (const qint32 song : PlaylistSongs(*db_, playlist)) {
            // A reverse lookup by value, which works because each song has its own key. A key that
            // belongs to no song gives an empty string and so shows as a gap, such as "A,,C".
            titles.append(songs_.key(song));
        }
        return titles.join(u',');
    }
    QList<qint32> Songs(const QString& titles) {
        QList<qint32> keys;
        // Without SkipEmptyParts an empty string would split into one empty title, and the list
        // would hold a key 0 instead of being empty.
        for (const QString& title : titles.split(u',', Qt::SkipEmptyParts)) {
            keys.append(songs_.value(title));
        }
        return keys;
    }

private Q_SLOTS:
    void init() {
        card_ = std::make_unique<test::FixtureCard>();
        db_ = std::make_unique<LibraryDb>();
        db_->OpenFile(card_->LibraryPath());
        test::LibraryBuilder library(*db_, card_->CardFolder());
        for (const char* title : {"A", "B", "C", "D"}) {
            songs_[title] = library.AddSong(TestSong::Of(
                title, QStringLiteral("Nova"), QStringLiteral("Blue"), QStringLiteral("Pop")));
        }
        playlist_ = CreatePlaylist(*db_, QStringLiteral("Mix"));
        // No place is given, so the songs go in at the end, in the order listed.
        InsertPlaylistEntries(*db_, playlist_, Songs(QStringLiteral("A,B,C,D")));
    }

    void createTakesTheNextKeyAndEntriesOneEach() {
        // Keys come from one counter shared by playlists and entries. With a counter of 10, the
        // new playlist gets 11 and its three entries move the counter to 14, which is key + 3.
        const qint32 before = LastLibraryKey(*db_);
        const qint32 key = CreatePlaylist(*db_, QStringLiteral("Run"));
        QCOMPARE(key, before + 1);
        QCOMPARE(PlaylistName(*db_, key), QStringLiteral("Run"));
        QCOMPARE(Titles(key), QString());
        // As an import's entries: one key each, although the rows hold none.
        InsertPlaylistEntries(*db_, key, Songs(QStringLiteral("C,A,C")));
        QCOMPARE(LastLibraryKey(*db_), key + 3);
        QCOMPARE(Titles(key), QStringLiteral("C,A,C"));
        // A song may stand in a playlist more than once: the second C is a row of its own, not
        // merged with the first.
        QCOMPARE(db_->QueryRow(QStringLiteral("SELECT count(*) FROM playlist_item WHERE "
                                              "Playlist_ID = ? AND DB_Song_ID = ?"),
                               {key, songs_[QStringLiteral("C")]})
                     .value()
                     .toInt32(),
                 2);
        // Moves take none.
        MovePlaylistEntries(*db_, key, {2}, 0);
        QCOMPARE(LastLibraryKey(*db_), key + 3);
    }

    void changesKeepThePhonesOrder_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("songs");  // inserted
        QTest::addColumn<QList<qsizetype>>("positions");
        QTest::addColumn<qsizetype>("to");  // the insert's or the move's place
        QTest::addColumn<QString>("after");
        using P = QList<qsizetype>;
        // A place of -1 means the end, here the same as place 4 in a playlist of four.
        QTest::newRow("append") << Change::Insert << "B" << P{} << qsizetype(-1) << "A,B,C,D,B";
        QTest::newRow("insert first")
            << Change::Insert << "D,C" << P{} << qsizetype(0) << "D,C,A,B,C,D";
        QTest::newRow("insert inside")
            << Change::Insert << "A" << P{} << qsizetype(2) << "A,B,A,C,D";
        QTest::newRow("insert at the end")
            << Change::Insert << "A" << P{} << qsizetype(4) << "A,B,C,D,A";
        QTest::newRow("remove one") << Change::Remove << "" << P{1} << qsizetype(0) << "A,C,D";
        // Both positions count in the playlist as it was before the call. Were 0 removed first and
        // 3 looked up afterwards, only B,C,D would be left and position 3 would name nothing.
        QTest::newRow("remove several, any order")
            << Change::Remove << "" << P{3, 0} << qsizetype(0) << "B,C";
        // The target counts in the list without the moved entry: taking A out leaves B,C,D, and
        // place 2 there is between C and D.
        QTest::newRow("move down") << Change::Move << "" << P{0} << qsizetype(2) << "B,C,A,D";
        QTest::newRow("move up") << Change::Move << "" << P{3} << qsizetype(1) << "A,D,B,C";
        QTest::newRow("move to the end") << Change::Move << "" << P{1} << qsizetype(3) << "A,C,D,B";
        // Moved entries keep their playlist order, not the order of the positions: {3, 1} still
        // puts B before D.
        QTest::newRow("move several together")
            << Change::Move << "" << P{3, 1} << qsizetype(0) << "B,D,A,C";
        QTest::newRow("move in place") << Change::Move << "" << P{2} << qsizetype(2) << "A,B,C,D";
    }
    void changesKeepThePhonesOrder() {
        QFETCH(Change, change);
        QFETCH(QString, songs);
        QFETCH(QList<qsizetype>, positions);
        QFETCH(qsizetype, to);
        QFETCH(QString, after);
        switch (change) {
            case Change::Insert:
                InsertPlaylistEntries(*db_, playlist_, Songs(songs), to);
                break;
            case Change::Remove:
                RemovePlaylistEntries(*db_, playlist_, positions);
                break;
            case Change::Move:
                MovePlaylistEntries(*db_, playlist_, positions, to);
                break;
        }
        QCOMPARE(Titles(playlist_), after);
        // The order is the rows' own: what a plain scan of the table gives the phone.
        QStringList scanned;
        // The statement has to stay without ORDER BY, since sorting would hide rows stored in the
        // wrong order.
        for (const DbRow& row : db_->QueryRows(
                 QStringLiteral("SELECT DB_Song_ID FROM playlist_item WHERE Playlist_ID = ?"),
                 {playlist_})) {
            scanned.append(songs_.key(row[0].toInt32()));
        }
        QCOMPARE(scanned.join(u','), after);
    }

    void removingOneOfASongsEntriesRemovesThatOne() {
        InsertPlaylistEntries(*db_, playlist_, Songs(QStringLiteral("A")), 2);
        QCOMPARE(Titles(playlist_), QStringLiteral("A,B,A,C,D"));
        // A position picks one entry, not its song: the A at 0 goes and the A at 2 stays.
        RemovePlaylistEntries(*db_, playlist_, {0});
        QCOMPARE(Titles(playlist_), QStringLiteral("B,A,C,D"));
    }

    void otherPlaylistsKeepTheirEntries() {
        const qint32 other = CreatePlaylist(*db_, QStringLiteral("Other"));
        InsertPlaylistEntries(*db_, other, Songs(QStringLiteral("D,C")));
        MovePlaylistEntries(*db_, playlist_, {0}, 3);
        RemovePlaylistEntries(*db_, playlist_, {1});
        QCOMPARE(Titles(other), QStringLiteral("D,C"));
        // The move makes A,B,C,D into B,C,D,A, then removing position 1 takes out C.
        QCOMPARE(Titles(playlist_), QStringLiteral("B,D,A"));
    }

    // Each row is just outside a limit. With four entries an insert takes places 0 to 4, a removal
    // or move takes positions 0 to 3, and a move's target ends at 3 because one entry is out of
    // the list by then.
    void positionsThatNameNoEntryChangeNothing_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QList<qsizetype>>("positions");
        QTest::addColumn<qsizetype>("to");
        using P = QList<qsizetype>;
        QTest::newRow("insert past the end") << Change::Insert << P{} << qsizetype(5);
        // Position 0 is valid, yet A must stay too: one bad position refuses the whole call.
        QTest::newRow("remove past the end") << Change::Remove << P{0, 4} << qsizetype(0);
        QTest::newRow("remove below 0") << Change::Remove << P{-1} << qsizetype(0);
        QTest::newRow("move past the end") << Change::Move << P{4} << qsizetype(0);
        QTest::newRow("move to past the end") << Change::Move << P{0} << qsizetype(4);
    }
    void positionsThatNameNoEntryChangeNothing() {
        QFETCH(Change, change);
        QFETCH(QList<qsizetype>, positions);
        QFETCH(qsizetype, to);
        // Taken before the attempt, to show that a refused insert uses up no key.
        const qint32 counter = LastLibraryKey(*db_);
        try {
            if (change == Change::Insert) {
                InsertPlaylistEntries(*db_, playlist_, Songs(QStringLiteral("A")), to);
            } else if (change == Change::Remove) {
                RemovePlaylistEntries(*db_, playlist_, positions);
            } else {
                MovePlaylistEntries(*db_, playlist_, positions, to);
            }
            QFAIL("no error");
        } catch (const Error& error) {
            // Only the start and end of the message are fixed; the part between them is left open.
            // The count of 4 shows that it reports the playlist's size before the change.
            QVERIFY2(error.message().startsWith(QStringLiteral("The playlist has no entry ")),
                     qPrintable(error.message()));
            QVERIFY(error.message().endsWith(QStringLiteral("it holds 4 entries.")));
        }
        QCOMPARE(Titles(playlist_), QStringLiteral("A,B,C,D"));
        QCOMPARE(LastLibraryKey(*db_), counter);
    }

    void playlistsAreListedByNameAndCounted() {
        // Names need not be unique: with the one from init() there are now two called "Mix".
        CreatePlaylist(*db_, QStringLiteral("Mix"));
        const qint32 alpha = CreatePlaylist(*db_, QStringLiteral("Alpha"));
        // Alpha was created last but comes first, so the list follows names and not keys. The name
        // count below is case-sensitive.
        QCOMPARE(ReadPlaylists(*db_).first(), (PlaylistSummary{alpha, QStringLiteral("Alpha")}));
        QCOMPARE(PlaylistsNamed(*db_, QStringLiteral("Mix")), 2);
        QCOMPARE(PlaylistsNamed(*db_, QStringLiteral("mix")), 0);
        QVERIFY(PlaylistExists(*db_, alpha));
        // Alpha has the newest key, so one 100 higher has not been given out.
        QVERIFY(!PlaylistExists(*db_, alpha + 100));
    }
};

QTEST_GUILESS_MAIN(PlaylistsTest)
#include "playlists_test.moc"
