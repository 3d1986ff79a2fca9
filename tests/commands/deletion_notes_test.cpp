#include "commands/deletion_notes.h"

#include <QTest>

#include "library_builder.h"
#include "session_fixture.h"

using namespace orvane;
using namespace orvane::test;

// The library mixes its names across albums, as real ones do: Vega sings in Nova's album Blue,
// an album of genre Pop, and Orb's Jazz album Green holds a Pop song.
class DeletionNotesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> f_;
    QHash<QString, qint32> keys_;

    qint32 Songs() { return f_->Value(QStringLiteral("SELECT count(*) FROM songinfo")).toInt32(); }

private Q_SLOTS:
    void init() {
        f_ = std::make_unique<SessionFixture>();
        LibraryBuilder library(f_->Db(), f_->card.CardFolder());
        keys_.clear();
        keys_[QStringLiteral("song")] = library.AddSong(TestSong::Of("One", "Nova", "Blue", "Pop"));
        library.AddSong(TestSong::Of("Two", "Vega", "Blue", "Rock"));
        const qint32 three = library.AddSong(TestSong::Of("Three", "Vega", "Red", "Rock"));
        library.AddSong(TestSong::Of("Four", "Orb", "Green", "Jazz"));
        library.AddSong(TestSong::Of("Five", "Orb", "Green", "Pop"));
        const qint32 mix = library.AddPlaylist(QStringLiteral("Mix"));
        library.AddToPlaylist(mix, keys_[QStringLiteral("song")]);
        library.AddToPlaylist(mix, three);
        keys_[QStringLiteral("playlist")] = mix;
        const auto key = [&](const char* sql) {
            return f_->Value(QString::fromLatin1(sql)).toInt32();
        };
        keys_[QStringLiteral("album")] =
            key("SELECT FK_Album_ID FROM album WHERE Album_Name = 'Blue'");
        keys_[QStringLiteral("Nova")] =
            key("SELECT FK_Artist_ID FROM artist WHERE Artist_Name = 'Nova'");
        keys_[QStringLiteral("Vega")] =
            key("SELECT FK_Artist_ID FROM artist WHERE Artist_Name = 'Vega'");
        keys_[QStringLiteral("genre")] =
            key("SELECT FK_Genre_ID FROM genre WHERE Genre_Name = 'Pop'");
    }
    void cleanup() { f_.reset(); }

    // The count said under the question is what the removal then takes.
    void countIsWhatTheRemovalTakes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("songs");
        QTest::newRow("song") << int(LibraryItemKind::Song) << "song" << 1;
        QTest::newRow("album") << int(LibraryItemKind::Album) << "album" << 2;
        QTest::newRow("artist of an album with a guest")
            << int(LibraryItemKind::Artist) << "Nova" << 2;
        QTest::newRow("artist singing in another's album")
            << int(LibraryItemKind::Artist) << "Vega" << 2;
        QTest::newRow("genre with its albums' songs")
            << int(LibraryItemKind::Genre) << "genre" << 3;
        QTest::newRow("playlist with its tracks")
            << int(LibraryItemKind::Playlist) << "playlist" << 2;
    }
    void countIsWhatTheRemovalTakes() {
        QFETCH(int, kind);
        QFETCH(QString, item);
        QFETCH(int, songs);
        const auto itemKind = static_cast<LibraryItemKind>(kind);
        const qint32 key = keys_.value(item);
        QCOMPARE(SongsRemovedWith(f_->Db(), itemKind, key), songs);
        const qint32 before = Songs();
        QVERIFY(RemoveLibraryItem(*f_->session, itemKind, key, true));
        QCOMPARE(before - Songs(), songs);
    }

    void notesSayHowMuchGoes_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("expected");
        const QString later = QStringLiteral(" go when the library is written back to the card.");
        QTest::newRow("no song") << SongsDeletedNote(0) << "No song will be deleted.";
        QTest::newRow("one song") << SongsDeletedNote(1)
                                  << "1 song and its file on the card will be deleted. The file "
                                     "goes when the library is written back to the card.";
        QTest::newRow("twelve songs")
            << SongsDeletedNote(12)
            << "12 songs and their files on the card will be deleted. The files" + later;
        QTest::newRow("playlist") << PlaylistDeletedNote(1)
                                  << "The playlist of 1 song will be deleted; the next question "
                                     "asks whether its songs go too.";
        QTest::newRow("clear") << LibraryClearedNote(12)
                               << "All 12 songs and every file in the card's song folder will be "
                                  "deleted. The files" +
                                      later;
        QTest::newRow("clear an empty library")
            << LibraryClearedNote(0)
            << "The library holds no songs. Every file in the card's song folder will be "
               "deleted when the library is written back to the card.";
        QTest::newRow("quit") << WriteBackNote(0)
                              << "The library will be written back to the card.";
        QTest::newRow("quit with deletes")
            << WriteBackNote(2)
            << "The library will be written back to the card, and 2 song files deleted from it.";
    }
    void notesSayHowMuchGoes() {
        QFETCH(QString, note);
        QFETCH(QString, expected);
        QCOMPARE(note, expected);
    }
};

QTEST_GUILESS_MAIN(DeletionNotesTest)
#include "deletion_notes_test.moc"
