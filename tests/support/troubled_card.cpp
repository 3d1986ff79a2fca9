/*
 * Plants one set of faults on a fixture card in three stages: records and files through an open
 * library, then damage to the closed library file, then stray files around it. The stages cannot
 * be swapped freely, because the first needs a sound library and the hot journal must not be
 * followed by another connection.
 */
#include "troubled_card.h"

#include "asf_writer.h"
#include "card_state.h"
#include "fixture_card.h"
#include "library/library_db.h"
#include "library/library_keys.h"
#include "library_builder.h"

namespace orvane::test {

QStringList MakeTroubledCard(FixtureCard& card) {
    const QString library = card.LibraryPath();
    {
        // This connection ends with the block, before others alter the same library file below.
        LibraryDb db;
        db.OpenFile(library);
        LibraryBuilder builder(db, card.CardFolder());
        const qint32 one =
            builder.AddSong(TestSong::Of(QStringLiteral("One"), QStringLiteral("Nova"),
                                         QStringLiteral("Blue"), QStringLiteral("Pop")));
        builder.AddSong(TestSong::Of(QStringLiteral("Two"), QStringLiteral("Nova"),
                                     QStringLiteral("Blue"), QStringLiteral("Pop")));
        const qint32 three =
            builder.AddSong(TestSong::Of(QStringLiteral("Three"), QStringLiteral("Iris"),
                                         QStringLiteral("Red"), QStringLiteral("Jazz")));
        TestSong lost = TestSong::Of(QStringLiteral("Lost"), QStringLiteral("Nova"),
                                     QStringLiteral("Blue"), QStringLiteral("Pop"));
        lost.writeFile = false;
        builder.AddSong(lost);
        // Of the columns set here, only the key and the file name differ from those of "One". The
        // copied object size is 3, which the three bytes written below match.
        const qint32 copy = NextLibraryKey(db);
        db.QueryRow(
            QStringLiteral("INSERT INTO songinfo (DB_Song_ID, DB_Song_RootPath, DB_Song_Title, "
                           "DB_Song_FileName, DB_Song_ObjectSize, FK_Artist_ID, FK_Album_ID, "
                           "FK_Album_Artist_ID, FK_Genre_ID) SELECT ?, DB_Song_RootPath, "
                           "DB_Song_Title, 'One copy.wma', DB_Song_ObjectSize, FK_Artist_ID, "
                           "FK_Album_ID, FK_Album_Artist_ID, FK_Genre_ID FROM songinfo WHERE "
                           "DB_Song_ID = ?"),
            {copy, one});
        WriteFile(card.SongFolder() + QStringLiteral("Nova/Blue/One copy.wma"), "WMA");
        const qint32 mix = builder.AddPlaylist(QStringLiteral("Mix"));
        builder.AddToPlaylist(mix, one);
        // 8888 here and the genre 9999 below do not come from the key counter. They stand for
        // records that are gone, so the keys given out on this card must not reach them.
        builder.AddToPlaylist(mix, 8888);
        db.QueryRow(QStringLiteral("UPDATE songinfo SET FK_Genre_ID = 9999 WHERE DB_Song_ID = ?"),
                    {three});
        db.QueryRow(QStringLiteral("INSERT INTO artist (FK_Artist_ID, Artist_Name) VALUES (?, ?)"),
                    {NextLibraryKey(db), QStringLiteral("Ghost")});
        // The counter is set back only after the last NextLibraryKey call, as later keys could
        // otherwise repeat ones in use. The index is built honestly on the titles first, so that
        // its definition can be changed underneath it.
        db.ExecuteBatch(
            QStringLiteral("UPDATE dbinfo SET DB_Last_Key = 1; CREATE INDEX "
                           "song_titles ON songinfo(DB_Song_Title)"));
    }
    // The index now claims to list file names, but holds the titles.
    RunSql(library, QStringLiteral("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
                                   "'CREATE INDEX song_titles ON songinfo(DB_Song_FileName)' "
                                   "WHERE name = 'song_titles'; PRAGMA writable_schema = OFF;"));
    // Comes after the last other use of the library: SQLite rolls a hot journal back when the
    // database is next read, which would remove this finding.
    MakeHotJournal(
        library, QStringLiteral("INSERT INTO phone_preferences SELECT 'x' || n, "
                                "hex(randomblob(300)) FROM (WITH RECURSIVE c(n) AS (SELECT 1 "
                                "UNION ALL SELECT n + 1 FROM c WHERE n < 400) SELECT n FROM c);"));

    TypicalWma stray;
    stray.title = QStringLiteral("Stray");
    stray.author = QStringLiteral("Nova");
    stray.album = QStringLiteral("Blue");
    WriteFile(card.SongFolder() + QStringLiteral("Nova/Blue/Stray_001.wma"), TypicalWmaFile(stray));
    WriteFile(card.SongFolder() + QStringLiteral("Junk/noise.wma"), QByteArray(4000, 'n'));
    WriteFile(library + QStringLiteral(".new"), QByteArray(2048, 'x'));

    // Twelve entries for eleven kinds, as the genre and the playlist entry each give a
    // "broken-reference". A fault added above needs its entry here.
    return {QStringLiteral("damaged-library"),   QStringLiteral("pending-journal"),
            QStringLiteral("unusual-header"),    QStringLiteral("temporary-file"),
            QStringLiteral("key-counter"),       QStringLiteral("dangling-record"),
            QStringLiteral("broken-reference"),  QStringLiteral("broken-reference"),
            QStringLiteral("unused-record"),     QStringLiteral("orphan-file"),
            QStringLiteral("unimportable-file"), QStringLiteral("duplicate-songs")};
}

}  // namespace orvane::test
