/*
 * Checks how a song's details are loaded from the database and turned into the text lines and
 * boxes of the details panel. Some tests go the whole way from a stored song to its lines; others
 * build a SongDetails by hand to try single fields with null, text or very large values. Lines are
 * found by their place: 3 is the track, 4 the year, 6 the length and 7 the audio line. The default
 * locale is set to C at the start, because the bit rate is written with the locale's decimal
 * separator.
 */
#include "browser/song_details.h"

#include <QLocale>
#include <QTest>
#include <memory>

#include "browser/library_browser.h"
#include "browser_scene.h"

using namespace orvane;
using namespace orvane::test;

// Allows whole SongDetails values as a column of test data.
Q_DECLARE_METATYPE(SongDetails)

namespace {

// Drops the boxes, so that a test can compare all the texts in one go.
QStringList Texts(const QList<DetailLine>& lines) {
    QStringList texts;
    for (const DetailLine& line : lines) {
        texts << line.text;
    }
    return texts;
}

// Details as the query returns them, with the fields a test sets.
SongDetails Details(const DbValue& releaseDate, const DbValue& bitRate, const DbValue& duration,
                    const DbValue& sampleRate, const DbValue& track) {
    // The row is read by position, so the values have to stand in the query's order: title, date,
    // bit rate, duration, sample rate, track, artist, album, genre.
    return SongDetails(DbRow{u"Song", releaseDate, bitRate, duration, sampleRate, track, u"Nova",
                             u"Blue", u"Pop"});
}

}  // namespace

class SongDetailsTest : public QObject {
    Q_OBJECT

private:
    // A library of one song; the tests that change it make their own.
    std::unique_ptr<BrowserScene> s_;
    qint32 song_ = 0;

    // Also sets song_ to the id in the scene it makes, so after a call song_ belongs to the newest
    // scene. The test that pairs song_ with s_ stands ahead of those that make their own.
    std::unique_ptr<BrowserScene> NewScene() {
        auto scene = std::make_unique<BrowserScene>();
        song_ = scene->AddSong(QStringLiteral("Rock & Roll"), QStringLiteral("Nova"),
                               QStringLiteral("Blue"), QStringLiteral("Pop"));
        // AddSong is not given a track or a year, so they are set here for the lines that show
        // them.
        scene->db.QueryRow(
            QStringLiteral("UPDATE songinfo SET DB_Song_Track_ID = 7, "
                           "DB_Song_OriginalReleaseDate = '2009' WHERE DB_Song_ID = ?"),
            {song_});
        return scene;
    }

private Q_SLOTS:
    void initTestCase() {
        // Otherwise the machine's own locale would decide whether 96.5 is written with a dot or a
        // comma.
        QLocale::setDefault(QLocale::c());
        s_ = NewScene();
    }

    void beforeAnyClickTheLabelsStandAlone() {
        // A SongDetails made without a query still gives all eight labels. That differs from a
        // loaded one that found no row, which gives no lines.
        const QList<DetailLine> lines = SongDetailLines(SongDetails());
        QCOMPARE(Texts(lines),
                 (QStringList{"Title: ", "Author: ", "Album: ", "Track no.: N/A",
                              "Year: ", "Genre: ", "Length: 0:00", "Audio: 0kbps, Hz"}));
        // The list is in line order, not in reading order: the track comes before the year but
        // sits to its right. The year's box starts at 5 and is 80 wide, so it ends at 85, where
        // the track's begins.
        const QList<QRect> boxes{{5, 165, 175, 30}, {5, 195, 175, 15}, {5, 210, 175, 15},
                                 {85, 225, 90, 15}, {5, 225, 80, 15},  {5, 240, 175, 15},
                                 {5, 270, 175, 15}, {5, 285, 175, 15}};
        // The comparison of texts above has already fixed the number of lines at eight, so the
        // index stays within boxes.
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i].box, boxes[i]);
        }
    }

    void loadedSongShowsItsValues() {
        const SongDetails details = LoadSongDetails(s_->db, QString::number(song_));
        QVERIFY(details.HasRow());
        QCOMPARE(
            Texts(SongDetailLines(details)),
            (QStringList{"Title: Rock & Roll", "Author: Nova", "Album: Blue", "Track no.: 7",
                         "Year: 2009", "Genre: Pop", "Length: 3:00", "Audio: 128kbps, 44100Hz"}));
    }

    void songWithoutRowDrawsNothing_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("removed") << "DELETE FROM songinfo";
        // The song itself is still there, but without its genre's row the query finds nothing, so
        // it is treated like a removed song.
        QTest::newRow("genre missing") << "DELETE FROM genre";
    }
    void songWithoutRowDrawsNothing() {
        QFETCH(QString, sql);
        const auto scene = NewScene();
        scene->db.ExecuteBatch(sql);
        const SongDetails details = LoadSongDetails(scene->db, QString::number(song_));
        QVERIFY(!details.HasRow());
        QVERIFY(SongDetailLines(details).isEmpty());
    }

    void fieldsAsShown_data() {
        QTest::addColumn<SongDetails>("details");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        const DbValue none;
        // The stored word "Unknown" is shown as an empty year. The match is exact, so the
        // lower-case form in the next row is shown as it stands.
        QTest::newRow("year unknown") << Details(u"Unknown", 0, 0, 0, 0) << 4 << "Year: ";
        QTest::newRow("year lower case") << Details(u"unknown", 0, 0, 0, 0) << 4 << "Year: unknown";
        QTest::newRow("year") << Details(u"2009", 0, 0, 0, 0) << 4 << "Year: 2009";
        QTest::newRow("track 0") << Details(none, 0, 0, 0, 0) << 3 << "Track no.: N/A";
        QTest::newRow("track null") << Details(none, 0, 0, 0, none) << 3 << "Track no.: N/A";
        QTest::newRow("track 7") << Details(none, 0, 0, 0, 7) << 3 << "Track no.: 7";
        QTest::newRow("128 kbps") << Details(none, 128000, 0, 44100, 0) << 7
                                  << "Audio: 128kbps, 44100Hz";
        // The rate is stored in bits per second and divided by 1000: 96500 gives 96.5 and 127999
        // gives 127.999, with no rounding to whole kilobits, while 128000 has no decimals.
        QTest::newRow("96.5 kbps")
            << Details(none, 96500, 0, 48000, 0) << 7 << "Audio: 96.5kbps, 48000Hz";
        QTest::newRow("127.999 kbps")
            << Details(none, 127999, 0, 44100, 0) << 7 << "Audio: 127.999kbps, 44100Hz";
        QTest::newRow("null duration") << Details(none, 0, none, 0, 0) << 6 << "Length: 0:00";
        // 2 to the power of 40 does not fit in 32 bits, and the length is left blank. Its low 32
        // bits are all 0, so simply cutting it down would show 0:00 instead.
        QTest::newRow("duration too long")
            << Details(none, 0, qint64(1) << 40, 0, 0) << 6 << "Length: ";
        // A number stored as text is converted: 61000 milliseconds are 61 seconds, shown as 1:01.
        QTest::newRow("duration as text")
            << Details(none, 0, u"61000", 0, 0) << 6 << "Length: 1:01";
    }
    void fieldsAsShown() {
        QFETCH(SongDetails, details);
        QFETCH(int, line);
        QFETCH(QString, text);
        QCOMPARE(SongDetailLines(details).at(line).text, text);
    }

    void bitRateUsesTheUsersDecimalSeparator() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString audio = SongDetailLines(Details({}, 1096500, 0, 48000, 0)).at(7).text;
        // Put back before the comparison, because a failing QCOMPARE returns from the function at
        // once and would leave the German locale to the tests that follow.
        QLocale::setDefault(QLocale::c());
        // The comma comes from the locale, but there is no thousands separator: 1096500 gives
        // 1096,5 and not 1.096,5.
        QCOMPARE(audio, QStringLiteral("Audio: 1096,5kbps, 48000Hz"));
    }

    void durations_data() {
        QTest::addColumn<qint32>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0:00";
        // Parts of a second are cut off, not rounded, so 59999 stays at 0:59.
        QTest::newRow("59999") << 59999 << "0:59";
        QTest::newRow("61000") << 61000 << "1:01";
        QTest::newRow("600000") << 600000 << "10:00";
        // Minutes run on past 60 and no hours are split off: 3723 seconds are 62 times 60 plus 3.
        QTest::newRow("3723000") << 3723000 << "62:03";
        QTest::newRow("-61000") << -61000 << "-1:01";
        // Cut towards zero, this is 0 seconds, and the sign goes with it; -61000 keeps its minus.
        QTest::newRow("-999") << -999 << "0:00";
    }
    void durations() {
        QFETCH(qint32, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(FormatDuration(milliseconds), text);
    }

    void onlySongRowsLoadDetails() {
        const auto scene = NewScene();
        LibraryBrowser browser(scene->table);
        browser.SetCurrentPath(QStringLiteral("/All songs"));
        browser.Refresh(scene->db);
        // No row is selected after the refresh, so there is nothing to load and the result is
        // false.
        QVERIFY(!browser.LoadSelectedDetails(scene->db));
        scene->table.Select(2);
        QVERIFY(browser.LoadSelectedDetails(scene->db));
        QCOMPARE(browser.Details().Title().toString(), QStringLiteral("Rock & Roll"));

        // Deleting the song and clicking the up row leave its details in place.
        scene->db.ExecuteBatch(QStringLiteral("DELETE FROM songinfo"));
        // The table is not refreshed after the deletion, so its rows are still the old ones and
        // row 1 is the up row. Had the load gone back to the database for the song, the title
        // would be lost.
        scene->table.Select(1);
        QVERIFY(!browser.LoadSelectedDetails(scene->db));
        QCOMPARE(browser.Details().Title().toString(), QStringLiteral("Rock & Roll"));
    }
};

QTEST_GUILESS_MAIN(SongDetailsTest)
#include "song_details_test.moc"
