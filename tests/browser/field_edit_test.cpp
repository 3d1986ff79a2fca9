/*
 * Checks what happens to the library and to the browser table when a name or title is edited. Some
 * tests call CommitFieldEdit or CommitSongsEdit directly and read the result back with SQL; the
 * later ones take a FieldEditSession through Begin, Accept and Finish and also look at the cell
 * shown. Each run starts from the same three songs, which init() writes to a new fixture. Where an
 * edit must fail or be dropped, a Snapshot from before is compared with one from after, so a stray
 * record shows up as well as a changed one.
 */
#include "browser/field_edit.h"

#include <QTest>

#include "browser/browser_table.h"
#include "browser/song_details.h"
#include "library_builder.h"
#include "session_fixture.h"

using namespace orvane;
using namespace orvane::test;

// Lets a test column hold an EditKind, as the name completion test does. The macro has to stand at
// global scope, with the type's full name.
Q_DECLARE_METATYPE(orvane::EditKind)

class FieldEditTest : public QObject {
    Q_OBJECT

private:
    // Made in init() and destroyed in cleanup(), which QTest calls around each data row as well as
    // each plain test. The song keys below belong to this library and are set again along with it.
    std::unique_ptr<SessionFixture> f_;
    qint32 one_ = 0;    // Nova, Blue, Pop
    qint32 two_ = 0;    // Nova, Blue, Pop
    qint32 three_ = 0;  // Vega, Red, Rock

    LibraryDb& Db() { return f_->Db(); }
    DbValue Value(const QString& sql) { return f_->Value(sql); }
    QString Text(const QString& sql) { return Value(sql).toString(); }
    // Serves for counts as well as keys, since both are a single integer.
    qint32 Key(const QString& sql) { return Value(sql).toInt32(); }
    qint32 Count(const QString& table) {
        return Key(QStringLiteral("SELECT count(*) FROM ") + table);
    }
    qint32 ArtistOf(qint32 song) {
        return Key(
            QStringLiteral("SELECT FK_Artist_ID FROM songinfo WHERE DB_Song_ID = %1").arg(song));
    }
    // The name is pasted between single quotes, so it must not contain one itself. The album and
    // genre lookups below work the same way.
    qint32 ArtistNamed(const QString& name) {
        return Key(
            QStringLiteral("SELECT FK_Artist_ID FROM artist WHERE Artist_Name = '%1'").arg(name));
    }
    qint32 AlbumNamed(const QString& name) {
        return Key(
            QStringLiteral("SELECT FK_Album_ID FROM album WHERE Album_Name = '%1'").arg(name));
    }
    qint32 GenreNamed(const QString& name) {
        return Key(
            QStringLiteral("SELECT FK_Genre_ID FROM genre WHERE Genre_Name = '%1'").arg(name));
    }
    // Reads the song's own copy of the album artist, while AlbumArtistOfAlbum() reads the album's.
    // The two have to agree for a song and its album, which is why tests compare them.
    qint32 AlbumArtistOf(qint32 song) {
        return Key(QStringLiteral("SELECT FK_Album_Artist_ID FROM songinfo WHERE DB_Song_ID = %1")
                       .arg(song));
    }
    qint32 AlbumArtistOfAlbum(qint32 album) {
        return Key(QStringLiteral("SELECT FK_Album_Artist_ID FROM album WHERE FK_Album_ID = %1")
                       .arg(album));
    }
    bool Has(const QString& table, const QString& condition) {
        // The condition goes into the SQL as it stands, so callers quote their text values.
        // Passing both strings to one arg() call keeps a percent sign in the condition from being
        // taken for a placeholder.
        return Key(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table, condition)) > 0;
    }

    // Every row of every table, to show that nothing changed.
    QStringList Snapshot() {
        QStringList lines;
        // The table names come from the database itself, so a snapshot still works after a test
        // has dropped a table. Sorting them keeps two snapshots comparable line by line.
        for (const DbRow& table :
             Db().QueryRows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                           "ORDER BY name"))) {
            const QString name = table.at(0).toString();
            for (const DbRow& row : Db().QueryRows(QStringLiteral("SELECT * FROM ") + name)) {
                // Starting the line with the table name keeps equal rows of two tables apart.
                QStringList values{name};
                for (const DbValue& value : row) {
                    values << value.toString();
                }
                lines << values.join(u'|');
            }
        }
        return lines;
    }

    // A song row of the songs level with the cells the listing gives it.
    static void AddSongRow(BrowserTable& table, qint32 song, const QStringList& cells) {
        // The text given here is column 1, so the first cell is column 2. Four cells fill columns
        // 2 to 5: title, artist, album and genre.
        const int row = table.AddRow(QStringLiteral("SID_%1").arg(song), QStringLiteral("1."));
        for (int i = 0; i < cells.size(); ++i) {
            // The cell's letter follows its place in the list, 'A' for the first and 'D' for the
            // fourth.
            table.AppendCell(row, CellKey{char16_t(u'A' + i), row}, cells[i]);
        }
    }
    FieldEditSession::Outcome Finish(FieldEditSession& edit, BrowserTable& table,
                                     const QString& text) {
        // Hands over the fixture's prompt, so a warning raised by the edit can be read from
        // f_->prompt.shown.
        return edit.Finish(*f_->session, f_->prompt, table, text);
    }

private Q_SLOTS:
    void init() {
        // The fixture comes first because the builder works on its database and card folder.
        f_ = std::make_unique<SessionFixture>();
        LibraryBuilder library(f_->Db(), f_->card.CardFolder());
        // One and Two share artist, album and genre, while Three is the only song of its own.
        // Moving One therefore leaves records that Two still uses, and moving Three can leave
        // records that nothing uses. Many expected values below rest on this.
        one_ = library.AddSong(TestSong::Of("One", "Nova", "Blue", "Pop"));
        two_ = library.AddSong(TestSong::Of("Two", "Nova", "Blue", "Pop"));
        three_ = library.AddSong(TestSong::Of("Three", "Vega", "Red", "Rock"));
    }
    void cleanup() { f_.reset(); }

    // What the editor offers as the user types: the records a song or an album can move to.
    void namesToCompleteAreThoseOfTheRecordsMovedTo_data() {
        QTest::addColumn<EditKind>("kind");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("song artist") << EditKind::SongArtist << QStringList{"Nova", "Vega"};
        QTest::newRow("song album") << EditKind::SongAlbum << QStringList{"Blue", "Red"};
        QTest::newRow("song genre") << EditKind::SongGenre << QStringList{"Pop", "Rock"};
        QTest::newRow("album genre") << EditKind::AlbumGenre << QStringList{"Pop", "Rock"};
        // A title is free text and a rename changes the record's own name, so neither has other
        // records to offer.
        QTest::newRow("song title") << EditKind::SongTitle << QStringList{};
        QTest::newRow("genre's own name") << EditKind::GenreTitle << QStringList{};
    }
    void namesToCompleteAreThoseOfTheRecordsMovedTo() {
        QFETCH(EditKind, kind);
        QFETCH(QStringList, names);
        QCOMPARE(NamesToComplete(Db(), kind), names);
    }

    // One and Three given one value each time; what each song then names, and what is left.
    void songsEditGivesEachSongTheValue_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("songs");  // title:artist:album:genre:album artist, by title
        QTest::addColumn<QString>("names");  // artists | albums | genres | album artists
        // The spaces around the value are dropped. Two is not among the edited songs and keeps its
        // title.
        QTest::newRow("title") << "title"
                               << " Same "
                               << "Same:Nova:Blue:Pop:Nova,"
                                  "Same:Vega:Red:Rock:Vega,"
                                  "Two:Nova:Blue:Pop:Nova"
                               << "Nova,Vega|Blue,Red|Pop,Rock|Nova,Vega";
        // Vega stays: its album still names it.
        QTest::newRow("artist: found") << "artist"
                                       << "Nova"
                                       << "One:Nova:Blue:Pop:Nova,Three:Nova:Red:Rock:Vega,"
                                          "Two:Nova:Blue:Pop:Nova"
                                       << "Nova,Vega|Blue,Red|Pop,Rock|Nova,Vega";
        // Three leaves Red empty, so Red goes, and then its album artist Vega, which nothing names
        // any more. The artist Vega stays because Three still names it. Three also takes over
        // Blue's album artist, Nova.
        QTest::newRow("album: found, the old one goes with its album artist")
            << "album"
            << "Blue"
            << "One:Nova:Blue:Pop:Nova,Three:Vega:Blue:Rock:Nova,"
               "Two:Nova:Blue:Pop:Nova"
            << "Nova,Vega|Blue|Pop,Rock|Nova";
        // Soul is created once and shared by both songs. Pop stays for Two and Blue; Rock has lost
        // its only song but stays because the album Red still names it.
        QTest::newRow("genre: made") << "genre"
                                     << "Soul"
                                     << "One:Nova:Blue:Soul:Nova,"
                                        "Three:Vega:Red:Soul:Vega,"
                                        "Two:Nova:Blue:Pop:Nova"
                                     << "Nova,Vega|Blue,Red|Pop,Rock,Soul|Nova,Vega";
        // The value is set on the albums, so Two changes as well, though only One and Three were
        // edited: it lies on Blue with One. Nova and Vega are then unused as album artists and go.
        QTest::newRow("album artist: the albums' with all their songs")
            << "albumArtist"
            << "Various"
            << "One:Nova:Blue:Pop:Various,Three:Vega:Red:Rock:Various,"
               "Two:Nova:Blue:Pop:Various"
            << "Nova,Vega|Blue,Red|Pop,Rock|Various";
    }
    void songsEditGivesEachSongTheValue() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, songs);
        QFETCH(QString, names);
        SongFieldValues values;
        // Picks the one field to fill; the others stay unset and so ask for no change. The last
        // branch takes whatever is not matched above it, so a misspelt field name would count as
        // the album artist.
        std::optional<QString> SongFieldValues::*member =
            field == u"title"    ? &SongFieldValues::title
            : field == u"artist" ? &SongFieldValues::artist
            : field == u"album"  ? &SongFieldValues::album
            : field == u"genre"  ? &SongFieldValues::genre
                                 : &SongFieldValues::albumArtist;
        values.*member = value;
        // Two is left out on purpose, so its entry shows whether an edit reaches beyond the songs
        // it was given.
        CommitSongsEdit(Db(), {one_, three_}, values);
        // Sorting happens in the inner query so that the joined text has a fixed order. The album
        // artist is joined through songinfo's column by name, because album has a column of the
        // same name. These are inner joins: a song whose key points at a deleted record drops out
        // of the text and fails the comparison.
        QCOMPARE(Text(QStringLiteral(
                     "SELECT group_concat(x, ',') FROM (SELECT DB_Song_Title || ':' || Artist_Name "
                     "|| ':' || Album_Name || ':' || Genre_Name || ':' || Album_Artist_Name AS x "
                     "FROM songinfo JOIN artist USING (FK_Artist_ID) JOIN album USING "
                     "(FK_Album_ID) JOIN genre USING (FK_Genre_ID) JOIN albumartist ON "
                     "albumartist.FK_Album_Artist_ID = songinfo.FK_Album_Artist_ID ORDER BY x)")),
                 songs);
        // Lists the names left in one table, sorted and joined by commas, so both a record that
        // should have gone and one that should not have been made show up.
        const auto list = [&](const QString& column, const QString& table) {
            return Text(QStringLiteral("SELECT group_concat(%1, ',') FROM (SELECT %1 FROM %2 "
                                       "ORDER BY 1)")
                            .arg(column, table));
        };
        QCOMPARE(
            QStringList({list("Artist_Name", "artist"), list("Album_Name", "album"),
                         list("Genre_Name", "genre"), list("Album_Artist_Name", "albumartist")})
                .join(u'|'),
            names);
        // The albums name the album artists their songs name.
        QCOMPARE(Key(QStringLiteral("SELECT count(*) FROM songinfo JOIN album USING (FK_Album_ID) "
                                    "WHERE album.FK_Album_Artist_ID != "
                                    "songinfo.FK_Album_Artist_ID")),
                 0);
    }

    // One exists and 999 does not. The whole edit has to be refused: One keeps its artist, and
    // neither Iris nor Various is left behind as a new record.
    void songsEditOfASongThatIsGoneChangesNothing() {
        const QStringList before = Snapshot();
        SongFieldValues values;
        values.artist = QStringLiteral("Iris");
        values.albumArtist = QStringLiteral("Various");
        QVERIFY_THROWS_EXCEPTION(FieldEditError, CommitSongsEdit(Db(), {one_, 999}, values));
        QCOMPARE(Snapshot(), before);
    }

    void seedText_data() {
        QTest::addColumn<bool>("hasRow");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("seed");
        // Columns 2 to 5 take their text from the song's details. Other columns hand back the text
        // passed in, here "kept".
        QTest::newRow("title") << true << 2 << "Title";
        QTest::newRow("artist") << true << 3 << "Nova";
        QTest::newRow("album") << true << 4 << "Blue";
        QTest::newRow("genre") << true << 5 << "Pop";
        QTest::newRow("number column") << true << 1 << "kept";
        QTest::newRow("past the genre") << true << 6 << "kept";
        // Without a song, a column that would be filled from the details starts empty rather than
        // with the passed text; a column outside that range still keeps it.
        QTest::newRow("no song found") << false << 3 << "";
        QTest::newRow("no song, other column") << false << 6 << "kept";
    }
    void seedText() {
        QFETCH(bool, hasRow);
        QFETCH(int, column);
        QFETCH(QString, seed);
        // The four seeds come from positions 0, 6, 7 and 8 of this row, so the order of the values
        // matters.
        const SongDetails details = hasRow ? SongDetails(DbRow{u"Title", u"2005", 128000, 180000,
                                                               44100, 1, u"Nova", u"Blue", u"Pop"})
                                           : SongDetails::NoRow();
        QCOMPARE(SeedEditText(details, column, QStringLiteral("kept")), seed);
    }

    void songTitleIsStoredTrimmedOfSpacesOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("spaces around") << "  New Title  "
                                       << "New Title";
        // An empty title is accepted and stored as such; it is not treated as a cancelled edit.
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("all blank") << "   "
                                   << "";
        // Only the space at the end goes. QString::trimmed() would take the leading tab as well
        // and fail this row.
        QTest::newRow("tabs stay") << "\tTab "
                                   << "\tTab";
    }
    void songTitleIsStoredTrimmedOfSpacesOnly() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        // The title test passes the song as both ids. Elsewhere, edits that move a song give its
        // key as the second id with 0 for the first, while renames and the album genre give the
        // record's key first.
        QCOMPARE(CommitFieldEdit(Db(), EditKind::SongTitle, one_, one_, text), EditKind::SongTitle);
        const DbValue title = Value(
            QStringLiteral("SELECT DB_Song_Title FROM songinfo WHERE DB_Song_ID = %1").arg(one_));
        // Requires a text value, so the two blank rows must store an empty string and not NULL.
        QVERIFY(title.isText());
        QCOMPARE(title.toString(), stored);
        // The update must be limited to the one song.
        QCOMPARE(Text(QStringLiteral("SELECT DB_Song_Title FROM songinfo WHERE DB_Song_ID = %1")
                          .arg(two_)),
                 QStringLiteral("Two"));
    }

    void songArtist_data() {
        QTest::addColumn<QString>("song");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("oldArtist");
        QTest::addColumn<bool>("albumNamesOldArtist");
        QTest::addColumn<bool>("oldKept");
        // The number of artist records left after the edit.
        QTest::addColumn<int>("artists");
        // Red names Vega as its artist unless the row says otherwise.
        QTest::newRow("new name, old artist's last song and album")
            << "Three"
            << "Orb"
            << "Vega" << false << false << 2;
        // Three was Vega's last song, but Red still names Vega, so Nova, Vega and Orb make three.
        // In the row above Red names Nova instead, Vega goes, and two are left.
        QTest::newRow("new name, old artist's last song, its album names it")
            << "Three"
            << "Orb"
            << "Vega" << true << true << 3;
        QTest::newRow("new name, old artist keeps songs") << "One"
                                                          << "Orb"
                                                          << "Nova" << true << true << 3;
        // Nova is found by name and reused, and Vega has neither song nor album left, so a single
        // artist remains.
        QTest::newRow("existing artist") << "Three"
                                         << "Nova"
                                         << "Vega" << false << false << 1;
        QTest::newRow("existing artist, the album keeps the old one")
            << "Three"
            << "Nova"
            << "Vega" << true << true << 2;
        // Choosing the artist the song already has must neither add a second Nova nor remove the
        // first.
        QTest::newRow("same artist") << "One"
                                     << "Nova"
                                     << "Nova" << true << true << 2;
    }
    void songArtist() {
        QFETCH(QString, song);
        QFETCH(QString, name);
        QFETCH(QString, oldArtist);
        QFETCH(bool, albumNamesOldArtist);
        QFETCH(bool, oldKept);
        QFETCH(int, artists);
        // Points Red at Nova, which leaves Three as the only record that names Vega.
        if (!albumNamesOldArtist) {
            Db().ExecuteBatch(QStringLiteral("UPDATE album SET FK_Artist_ID = %1 WHERE FK_Album_ID "
                                             "= %2")
                                  .arg(ArtistNamed("Nova"))
                                  .arg(AlbumNamed("Red")));
        }
        // The data rows use only One and Three; other text would fall through to Three.
        const qint32 key = song == u"One" ? one_ : three_;
        QCOMPARE(CommitFieldEdit(Db(), EditKind::SongArtist, 0, key, name), EditKind::SongArtist);
        QCOMPARE(ArtistOf(key), ArtistNamed(name));
        QCOMPARE(Has("artist", QStringLiteral("Artist_Name = '%1'").arg(oldArtist)), oldKept);
        QCOMPARE(Count("artist"), artists);
    }

    void songMovesIntoAnotherArtistsAlbumByName() {
        // Looked up before the edit, so the check below shows that One joined this very album and
        // not a new one with the same name.
        const qint32 red = AlbumNamed("Red");
        QCOMPARE(CommitFieldEdit(Db(), EditKind::SongAlbum, 0, one_, "Red"), EditKind::SongAlbum);
        QCOMPARE(
            Key(QStringLiteral("SELECT FK_Album_ID FROM songinfo WHERE DB_Song_ID = %1").arg(one_)),
            red);
        // A song that moves takes the album artist of the album it joins.
        QCOMPARE(AlbumArtistOf(one_), AlbumArtistOfAlbum(red));
        QCOMPARE(Count("album"), 2);  // Blue keeps Two

        // The order of the moves matters. Three leaves Red while One is on it, so Red has to stay;
        // only when One goes back to Blue is Red empty and removed, together with its album
        // artist.
        CommitFieldEdit(Db(), EditKind::SongAlbum, 0, three_, "Blue");
        QVERIFY(Has("album", QStringLiteral("Album_Name = 'Red'")));  // One is there now
        CommitFieldEdit(Db(), EditKind::SongAlbum, 0, one_, "Blue");
        QVERIFY(!Has("album", QStringLiteral("Album_Name = 'Red'")));
        QVERIFY(!Has("albumartist", QStringLiteral("Album_Artist_Name = 'Vega'")));
        // Both moved songs name Blue's album artist, not the one that went with Red.
        const qint32 blueArtist = AlbumArtistOfAlbum(AlbumNamed("Blue"));
        QCOMPARE(AlbumArtistOf(one_), blueArtist);
        QCOMPARE(AlbumArtistOf(three_), blueArtist);
        // Equal keys alone would not show that the record exists, so that is checked separately.
        QVERIFY(Has("albumartist", QStringLiteral("FK_Album_Artist_ID = %1").arg(blueArtist)));
    }

    void aNewAlbumNameCreatesAnAlbumFromTheSong_data() {
        QTest::addColumn<QString>("release");  // SQL
        QTest::addColumn<QString>("copyright");
        QTest::addColumn<QString>("storedRelease");
        QTest::addColumn<QString>("storedCopyright");
        // The values carry their own SQL quotes because they are pasted into the statement, which
        // lets the next row write a real NULL.
        QTest::newRow("song's values") << "'1999'"
                                       << "'(c) Vega'"
                                       << "1999"
                                       << "(c) Vega";
        // The song's NULLs must arrive in the new album as empty texts; the isText() check in the
        // test tells the two apart.
        QTest::newRow("null values") << "NULL"
                                     << "NULL"
                                     << ""
                                     << "";
    }
    void aNewAlbumNameCreatesAnAlbumFromTheSong() {
        QFETCH(QString, release);
        QFETCH(QString, copyright);
        QFETCH(QString, storedRelease);
        QFETCH(QString, storedCopyright);
        // The first arg() call fills %1 and %2 together and the second fills the remaining %3.
        Db().ExecuteBatch(QStringLiteral("UPDATE songinfo SET DB_Song_OriginalReleaseDate = %1, "
                                         "DB_Song_Copyright = %2 WHERE DB_Song_ID = %3")
                              .arg(release, copyright)
                              .arg(three_));
        // The spaces around the name are dropped, and the query below finds the album as plain
        // 'Fresh'.
        CommitFieldEdit(Db(), EditKind::SongAlbum, 0, three_, "  Fresh ");

        const DbRow album =
            Db().QueryRow(QStringLiteral(
                              "SELECT FK_Album_ID, FK_Artist_ID, FK_Genre_ID, Album_ReleaseDate, "
                              "Album_Copyright, albumartist.Album_Artist_Name FROM album JOIN "
                              "albumartist USING (FK_Album_Artist_ID) WHERE Album_Name = 'Fresh'"))
                .list();
        // Six values mean that the album was found. A failure ends the test here, before the row
        // is indexed.
        QCOMPARE(album.size(), 6);
        // The new album takes its artist and genre from the song it was made for.
        QCOMPARE(album[1].toInt32(), ArtistNamed("Vega"));
        QCOMPARE(album[2].toInt32(), GenreNamed("Rock"));
        QVERIFY(album[3].isText() && album[4].isText());
        QCOMPARE(album[3].toString(), storedRelease);
        QCOMPARE(album[4].toString(), storedCopyright);
        QCOMPARE(album[5].toString(), QStringLiteral("Vega"));
        QCOMPARE(Key(QStringLiteral("SELECT FK_Album_ID FROM songinfo WHERE DB_Song_ID = %1")
                         .arg(three_)),
                 album[0].toInt32());
        // Three was Red's only song, so Red goes once Three has moved.
        QVERIFY(!Has("album", QStringLiteral("Album_Name = 'Red'")));
        // One is Nova for Blue and the other Vega for Fresh, so creating the album left no second
        // Vega.
        QCOMPARE(Count("albumartist"), 2);
    }

    void songGenre_data() {
        QTest::addColumn<bool>("albumUsesOldGenre");
        QTest::newRow("album keeps the old genre") << true;
        QTest::newRow("old genre unused") << false;
    }
    void songGenre() {
        QFETCH(bool, albumUsesOldGenre);
        // Moves Red over to Pop, so that Three alone still names Rock.
        if (!albumUsesOldGenre) {
            Db().ExecuteBatch(QStringLiteral("UPDATE album SET FK_Genre_ID = %1 WHERE FK_Album_ID "
                                             "= %2")
                                  .arg(GenreNamed("Pop"))
                                  .arg(AlbumNamed("Red")));
        }
        QCOMPARE(CommitFieldEdit(Db(), EditKind::SongGenre, 0, three_, "Jazz"),
                 EditKind::SongGenre);
        QCOMPARE(Key(QStringLiteral("SELECT FK_Genre_ID FROM songinfo WHERE DB_Song_ID = %1")
                         .arg(three_)),
                 GenreNamed("Jazz"));
        // A genre is in use as long as a song or an album names it. Three was the last Rock song,
        // so the album decides whether Rock stays.
        QCOMPARE(Has("genre", QStringLiteral("Genre_Name = 'Rock'")), albumUsesOldGenre);
    }

    void albumGenre_data() {
        QTest::addColumn<bool>("songsUseOldGenre");
        QTest::newRow("songs keep the old genre") << true;
        QTest::newRow("old genre unused") << false;
    }
    void albumGenre() {
        QFETCH(bool, songsUseOldGenre);
        const qint32 blue = AlbumNamed("Blue");
        // Gives the songs the genre Rock, which leaves Blue as the only record that names Pop.
        if (!songsUseOldGenre) {
            Db().ExecuteBatch(
                QStringLiteral("UPDATE songinfo SET FK_Genre_ID = %1").arg(GenreNamed("Rock")));
        }
        // Kept to show at the end that changing an album's genre does not touch the genre of its
        // songs.
        const qint32 songGenre =
            Key(QStringLiteral("SELECT FK_Genre_ID FROM songinfo WHERE DB_Song_ID = %1").arg(one_));
        // Column 3 of the album row shows the result.
        QCOMPARE(CommitFieldEdit(Db(), EditKind::AlbumGenre, blue, 0, "Jazz"),
                 EditKind::SongArtist);
        QCOMPARE(
            Key(QStringLiteral("SELECT FK_Genre_ID FROM album WHERE FK_Album_ID = %1").arg(blue)),
            GenreNamed("Jazz"));
        // The mirror image of songGenre(): here the album lets go of Pop, and the songs decide
        // whether it stays.
        QCOMPARE(Has("genre", QStringLiteral("Genre_Name = 'Pop'")), songsUseOldGenre);
        QCOMPARE(
            Key(QStringLiteral("SELECT FK_Genre_ID FROM songinfo WHERE DB_Song_ID = %1").arg(one_)),
            songGenre);
    }

    void renames_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("keyQuery");
        QTest::addColumn<QString>("nameQuery");  // %1: the key
        QTest::newRow("album title") << int(EditKind::AlbumTitle)
                                     << "SELECT FK_Album_ID FROM album WHERE Album_Name = 'Blue'"
                                     << "SELECT Album_Name FROM album WHERE FK_Album_ID = %1";
        QTest::newRow("artist name") << int(EditKind::ArtistName)
                                     << "SELECT FK_Artist_ID FROM artist WHERE Artist_Name = 'Nova'"
                                     << "SELECT Artist_Name FROM artist WHERE FK_Artist_ID = %1";
        QTest::newRow("genre title")
            << int(EditKind::GenreTitle) << "SELECT FK_Genre_ID FROM genre WHERE Genre_Name = 'Pop'"
            << "SELECT Genre_Name FROM genre WHERE FK_Genre_ID = %1";
        // Needs no condition because the playlist that the test adds is the only one.
        QTest::newRow("playlist title")
            << int(EditKind::PlaylistTitle) << "SELECT Playlist_ID FROM playlist"
            << "SELECT Playlist_Name FROM playlist WHERE Playlist_ID = %1";
    }
    void renames() {
        QFETCH(int, kind);
        QFETCH(QString, keyQuery);
        QFETCH(QString, nameQuery);
        // Added before the key is looked up and before the snapshot, so the playlist row finds its
        // record and the line counts can match.
        LibraryBuilder(Db(), f_->card.CardFolder()).AddPlaylist(QStringLiteral("Mix"));
        const qint32 key = Key(keyQuery);
        const QStringList before = Snapshot();
        // The four renames return SongTitle whatever kind went in, because the new name is shown
        // in column 2, the column of a song's title.
        QCOMPARE(CommitFieldEdit(Db(), EditKind(kind), key, 0, " Renamed  "), EditKind::SongTitle);
        QCOMPARE(Text(nameQuery.arg(key)), QStringLiteral("Renamed"));
        QCOMPARE(Snapshot().size(), before.size());  // renamed in place, nothing created
    }

    void aFailingStatementUndoesTheWholeEdit_data() {
        QTest::addColumn<QString>("sabotage");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // RAISE(ABORT) undoes only the statement that fired the trigger and keeps earlier ones of
        // the same transaction. Restoring the rest, such as the new album Fresh, is up to the edit
        // itself.
        QTest::newRow("song album: the old album cannot go")
            << "CREATE TRIGGER refuse BEFORE DELETE ON album BEGIN SELECT RAISE(ABORT, 'no'); END"
            << int(EditKind::SongAlbum) << "Fresh";
        // The albums are first cut loose from their artists. Otherwise Red would still name Vega,
        // the old artist would be kept, and the trigger on the delete would not fire.
        QTest::newRow("song artist: the old artist cannot go")
            << "UPDATE album SET FK_Artist_ID = 0; CREATE TRIGGER refuse BEFORE DELETE ON artist "
               "BEGIN SELECT RAISE(ABORT, 'no'); END"
            << int(EditKind::SongArtist) << "Orb";
        // Whether Rock can go depends on the albums too, so the count fails once their table is
        // missing.
        QTest::newRow("song genre: the use count needs a dropped table")
            << "DROP TABLE album" << int(EditKind::SongGenre) << "Jazz";
    }
    void aFailingStatementUndoesTheWholeEdit() {
        QFETCH(QString, sabotage);
        QFETCH(int, kind);
        QFETCH(QString, text);
        // Runs before the snapshot, so the sabotage is part of both sides of the comparison.
        Db().ExecuteBatch(sabotage);
        const QStringList before = Snapshot();
        QVERIFY_THROWS_EXCEPTION(DbError, CommitFieldEdit(Db(), EditKind(kind), 0, three_, text));
        QCOMPARE(Snapshot(), before);
    }

    // The record went through another row (a song twice in a playlist, one row deleted).
    void anEditOfAMissingRecordIsRefusedAndCreatesNothing_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("song title") << int(EditKind::SongTitle);
        QTest::newRow("song artist") << int(EditKind::SongArtist);
        QTest::newRow("song album") << int(EditKind::SongAlbum);
        QTest::newRow("song genre") << int(EditKind::SongGenre);
        QTest::newRow("album genre") << int(EditKind::AlbumGenre);
    }
    void anEditOfAMissingRecordIsRefusedAndCreatesNothing() {
        QFETCH(int, kind);
        const QStringList before = Snapshot();
        // An UPDATE that matches no row is not an error in SQL, so a missing record has to be
        // noticed by the edit. It is reported as a FieldEditError, unlike the DbError of a failing
        // statement.
        QVERIFY_THROWS_EXCEPTION(FieldEditError,
                                 CommitFieldEdit(Db(), EditKind(kind), 99999, 99999, "Fresh"));
        // The name Fresh matches no record, so an edit that created its target before looking for
        // the song or album would leave an extra line here.
        QCOMPARE(Snapshot(), before);
    }

    void anAcceptedEditIsWrittenAndShownInItsCell() {
        BrowserTable table;
        // The up row takes row 1, which puts the song in row 2.
        table.AddRow(QStringLiteral("/"), QString());
        AddSongRow(table, one_, {"One", "Nova", "Blue", "Pop"});
        table.Select(2);
        FieldEditSession edit;
        edit.Begin(EditKind::SongTitle, one_, table.RowKey(2));
        QVERIFY(edit.IsOpen());
        // Records that the user confirmed the text. Without this call Finish() returns Declined
        // and writes nothing.
        edit.Accept();
        QCOMPARE(Finish(edit, table, "  New Title  "), FieldEditSession::Outcome::Committed);
        QVERIFY(!edit.IsOpen());
        // The cell shows the text as it was stored, without the spaces that were typed.
        QCOMPARE(table.Text(2, 2), QStringLiteral("New Title"));
        QCOMPARE(Text(QStringLiteral("SELECT DB_Song_Title FROM songinfo WHERE DB_Song_ID = %1")
                          .arg(one_)),
                 QStringLiteral("New Title"));
        // The first Finish() closed the edit, so another call has nothing open to write.
        QCOMPARE(Finish(edit, table, "Again"), FieldEditSession::Outcome::NotOpen);
    }

    void aSongGenreEditAddsTheMissingGenreCell() {
        // The genre and playlist song levels list songs without a Genre cell.
        BrowserTable table;
        table.AddRow(QStringLiteral("/Genre"), QString());
        // Three cells fill columns 2 to 4, so column 5, where a song's genre belongs, does not
        // exist yet.
        AddSongRow(table, one_, {"One", "Nova", "Blue"});
        table.Select(2);
        FieldEditSession edit;
        edit.Begin(EditKind::SongGenre, one_, table.RowKey(2));
        edit.Accept();
        QCOMPARE(Finish(edit, table, "Jazz"), FieldEditSession::Outcome::Committed);
        QCOMPARE(table.RowAt(2).cells.size(), 4);
        QCOMPARE(table.Text(2, 5), QStringLiteral("Jazz"));
        // The genre has to be added after the album, not written over it.
        QCOMPARE(table.Text(2, 4), QStringLiteral("Blue"));
    }

    void aMenuEditShowsItsResultInTheColumnAfterTheReset() {
        const qint32 blue = AlbumNamed("Blue");
        BrowserTable table;
        table.AddRow(QStringLiteral("/"), QString());
        // An album row has its genre in the second cell, which is column 3. Columns go by position
        // and not by letter: the third cell has the letter 'D' and is still column 4.
        const int row = table.AddRow(QStringLiteral("/Album/%1").arg(blue), QStringLiteral("1."));
        table.AppendCell(row, CellKey{u'A', row}, QStringLiteral("Blue"));
        table.AppendCell(row, CellKey{u'B', row}, QStringLiteral("Pop"));
        table.AppendCell(row, CellKey{u'D', row}, QStringLiteral("2"));
        table.Select(row);
        FieldEditSession edit;
        edit.Begin(EditKind::SongArtist, blue, table.RowKey(row));  // as BeginFieldEdit(id, 3)
        // Begin() was given the kind that belongs to column 3. The menu command then replaces it,
        // so that the text is committed as the album's genre and not as a song's artist.
        edit.SetKind(EditKind::AlbumGenre);
        edit.Accept();
        QCOMPARE(Finish(edit, table, "Jazz"), FieldEditSession::Outcome::Committed);
        // The commit returns the kind whose column shows the result, and the session takes it
        // over. SongArtist stands for column 3, so Jazz replaces Pop there.
        QCOMPARE(edit.Kind(), EditKind::SongArtist);
        QCOMPARE(table.Text(row, 2), QStringLiteral("Blue"));
        QCOMPARE(table.Text(row, 3), QStringLiteral("Jazz"));
        QCOMPARE(table.Text(row, 4), QStringLiteral("2"));
    }

    void aDeclinedEditWritesNothing() {
        BrowserTable table;
        AddSongRow(table, one_, {"One", "Nova", "Blue", "Pop"});
        table.Select(1);
        const QStringList before = Snapshot();
        FieldEditSession edit;
        edit.Begin(EditKind::SongArtist, one_, table.RowKey(1));
        // Accept() was not called, so the text is thrown away and the edit closes.
        QCOMPARE(Finish(edit, table, "Orb"), FieldEditSession::Outcome::Declined);
        QVERIFY(!edit.IsOpen());
        QCOMPARE(Snapshot(), before);
        QCOMPARE(table.Text(1, 3), QStringLiteral("Nova"));
    }

    void anEditAcceptedWhileAnOperationRunsIsDroppedWithANotice() {
        BrowserTable table;
        AddSongRow(table, one_, {"One", "Nova", "Blue", "Pop"});
        table.Select(1);
        const QStringList before = Snapshot();
        FieldEditSession edit;
        edit.Begin(EditKind::SongTitle, one_, table.RowKey(1));
        edit.Accept();
        {
            // The gate is busy until the end of this block, which covers the call to Finish().
            OperationGate::BusyScope busy(f_->session->Gate());
            QCOMPARE(Finish(edit, table, "New"), FieldEditSession::Outcome::HeldOff);
        }
        // The edit is dropped and not kept for later: it is closed, and neither the library nor
        // the cell has the new title.
        QVERIFY(!edit.IsOpen());
        QCOMPARE(Snapshot(), before);
        QCOMPARE(table.Text(1, 2), QStringLiteral("One"));
        QVERIFY(f_->host.NotificationTexts().contains(
            QStringLiteral("Please wait until the current operation has finished")));
    }

    void anEditAcceptedWhileAnImportCopiesItsFilesIsWritten() {
        BrowserTable table;
        AddSongRow(table, one_, {"One", "Nova", "Blue", "Pop"});
        table.Select(1);
        FieldEditSession edit;
        edit.Begin(EditKind::SongTitle, one_, table.RowKey(1));
        edit.Accept();
        {
            OperationGate::BusyScope busy(f_->session->Gate());
            // Opened inside the busy scope, this lets edits through although the operation is
            // still running. It is what sets this test apart from the one above, where the same
            // edit is held off.
            OperationGate::EditableScope editable(f_->session->Gate());
            QCOMPARE(Finish(edit, table, "New"), FieldEditSession::Outcome::Committed);
        }
        QCOMPARE(table.Text(1, 2), QStringLiteral("New"));
    }

    void aFailedCommitWarnsAndLeavesTheCell() {
        // Makes an update of a song fail with a known text, which is looked for in the warning
        // below.
        Db().ExecuteBatch(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE UPDATE ON songinfo BEGIN SELECT RAISE(ABORT, "
            "'refused'); END"));
        BrowserTable table;
        AddSongRow(table, one_, {"One", "Nova", "Blue", "Pop"});
        table.Select(1);
        // Taken after the trigger is in place and before the edit, so an artist Orb left over from
        // the failed commit would show.
        const QStringList before = Snapshot();
        FieldEditSession edit;
        edit.Begin(EditKind::SongArtist, one_, table.RowKey(1));
        edit.Accept();
        QCOMPARE(Finish(edit, table, "Orb"), FieldEditSession::Outcome::Failed);
        QCOMPARE(Snapshot(), before);
        // The cell changes only after a successful commit, so it still shows what the library
        // holds.
        QCOMPARE(table.Text(1, 3), QStringLiteral("Nova"));
        // A failed commit gives one warning, and the size check comes before the entry is read.
        QCOMPARE(f_->prompt.shown.size(), 1);
        QCOMPARE(f_->prompt.shown[0].icon, Prompt::Icon::Warning);
        QCOMPARE(f_->prompt.shown[0].title, QStringLiteral("Orvane"));
        // The database's own message has to reach the user as part of the warning.
        QVERIFY(f_->prompt.shown[0].text.contains(QStringLiteral("refused")));
    }
};

// No display is needed: the tests work on the table model and the fixture's prompt, not on
// widgets.
QTEST_GUILESS_MAIN(FieldEditTest)
#include "field_edit_test.moc"
