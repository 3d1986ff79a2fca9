/*
 * Runs whole imports through Form_DropFiles on a fixture card, with fakes for free space, prompts,
 * random numbers and the host, and checks what is left in the database, on the card and on screen.
 * A run writes records while earlier files are already being copied, then finishes the copies and
 * takes out the records whose copy failed. Tests that must act in the middle of a run set a
 * callback in host.onEvents; host.refreshes is still 0 while records are written, which tells them
 * the phase. Copy and read failures are set on the fake files before Import is called.
 */
#include "import/import_run.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <optional>
#include <utility>

#include "fifo.h"
#include "import/import_report.h"
#include "library/entities.h"
#include "library/library_keys.h"
#include "samples.h"
#include "session_fixture.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

class ImportRunTest : public QObject {
    Q_OBJECT

private:
    // Made in init and destroyed in cleanup, so each test, and each data row, starts with its own
    // card, library, prompts and host.
    std::unique_ptr<SessionFixture> f_;
    FakeRandom random_;
    DefaultNames defaults_;

    // Writes a source file for the import and returns its entry.
    ImportEntry Source(const QString& name, const QByteArray& bytes) {
        const QString path = f_->home.filePath(QStringLiteral("src/") + name);
        WriteFile(path, bytes);
        return {path, static_cast<quint64>(bytes.size())};
    }
    ImportEntry Song(const QString& name, const TypicalWma& wma = {}) {
        return Source(name, TypicalWmaFile(wma));
    }
    // Songs with the default author share one artist and land in the same Artist/Album folder.
    // Pass another author when a test must see what happens to an artist that only one song uses.
    TypicalWma Tags(const QString& title, const QString& author = QStringLiteral("Artist")) {
        TypicalWma wma;
        wma.title = title;
        wma.author = author;
        return wma;
    }
    // Uses the session and prompt of the current fixture, so a second call in one test meets the
    // library and card that the first one left behind.
    ImportReport Import(const ImportList& list, const ImportOptions& options = {}) {
        return Form_DropFiles(*f_->session, f_->prompt, list, defaults_, random_, options);
    }
    LibraryDb& Db() { return f_->Db(); }
    QString Text(const QString& sql) { return Db().QueryRow(sql).value().toString(); }
    // The table name is joined to the statement as it stands, so pass only a plain table name.
    qint32 Count(const QString& table) {
        return Db().QueryRow(QStringLiteral("SELECT count(*) FROM ") + table).value().toInt32();
    }
    // Paths are relative to the song folder and use forward slashes, whereas DB_Song_RootPath uses
    // backslashes; tests replace these before comparing. The list is sorted because QDirIterator
    // promises no order.
    QStringList CardFiles() {
        QStringList found;
        const QDir wm(f_->card.SongFolder());
        QDirIterator it(f_->card.SongFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found.append(wm.relativeFilePath(it.next()));
        }
        found.sort();
        return found;
    }

private Q_SLOTS:
    void init() {
        f_ = std::make_unique<SessionFixture>();
        // This is 4 GiB, far above the 30 MiB at which a run is refused, so only tests that lower
        // it run into the space checks.
        f_->files.freeBytes = quint64(1) << 32;
        // Set again for each test so that draws used up by one do not shift those of the next.
        // They feed the numbers in target file names and in replacement folder names.
        random_ = FakeRandom({0.123f, 0.456f, 0.789f, 0.321f});
    }
    void cleanup() { f_.reset(); }

    void importsRecordsThenCopiesFiles() {
        const ImportReport report = Import({Song(QStringLiteral("one.wma"), Tags("One"))});
        QVERIFY(report.ran);
        QCOMPARE(report.accepted, 1);
        QCOMPARE(report.failedToCopy, 0);

        const DbRow song =
            Db().QueryRow(QStringLiteral("SELECT DB_Song_Title, DB_Song_RootPath, "
                                         "DB_Song_FileName, DB_Song_FormatType, "
                                         "DB_Song_ContentDistributor, DB_Song_LastPlayed "
                                         "FROM songinfo"))
                .list();
        QCOMPARE(song[0].toString(), QStringLiteral("One"));
        QCOMPARE(song[1].toString(), QStringLiteral("Artist\\Album\\"));
        QCOMPARE(song[3].toInt32(), 413);
        QCOMPARE(song[4].toString(), QStringLiteral("Unknown"));
        QCOMPARE(song[5].toInt32(), 0);  // a column the import does not name keeps its default
        // The expected path is built from the file name in the record, so this also proves that
        // the record and the copied file agree.
        QCOMPARE(CardFiles(), QStringList{QStringLiteral("Artist/Album/") + song[2].toString()});
        // The target keeps the base name of the source and gains an underscore and three drawn
        // digits, so the test checks the pattern and not one fixed name.
        QVERIFY(
            song[2].toString().contains(QRegularExpression(QStringLiteral("^one_\\d{3}\\.wma$"))));

        // Month and day are written without a leading zero, but hours, minutes and seconds with
        // one: 2012/2/26 09:05:03.
        QCOMPARE(Text(QStringLiteral("SELECT Playlist_Name FROM playlist")),
                 QStringLiteral("Orvane 2012/2/26 09:05:03"));
        QCOMPARE(Count(QStringLiteral("playlist_item")), 1);
        QCOMPARE(f_->host.NotificationTexts(),
                 (QStringList{"Database update complete. You can browse and edit it while files "
                              "are copying to appropriate locations in background",
                              "Synchonization completed, now you can add even more tracks, or "
                              "close session"}));
        QCOMPARE(f_->host.notifications[0].second, 30);
        QCOMPARE(f_->host.notifications[1].second, 40);
        // The browser is switched off once and on once in the whole run, and the view is refreshed
        // once, not once per song.
        QCOMPARE(f_->host.browserEnabled, (QList<bool>{false, true}));
        QCOMPARE(f_->host.refreshes, 1);
        QCOMPARE(f_->host.captions.last(), QStringLiteral("Docomo Orvane"));
        QVERIFY(f_->prompt.shown.isEmpty());
    }

    // Rejecting all entries does not count as a refused run: ran is true, both notifications
    // appear and the playlist is made without items. The first file has no header at all, the
    // second has two audio streams where one is required.
    void allRejectedStillMakesAnEmptyPlaylist() {
        TypicalWma twoStreams;
        const ImportReport report =
            Import({Source(QStringLiteral("a.wma"), QByteArray(5000, 'x')),
                    Source(QStringLiteral("b.wma"), AsfFileBuilder()
                                                        .Add(FilePropertiesObject({}))
                                                        .Add(AudioStreamObject(1))
                                                        .Add(AudioStreamObject(2))
                                                        .Build())});
        QVERIFY(report.ran);
        QCOMPARE(report.skipped, 2);
        QCOMPARE(Count(QStringLiteral("playlist")), 1);
        QCOMPARE(Count(QStringLiteral("playlist_item")), 0);
        QCOMPARE(Count(QStringLiteral("songinfo")), 0);
        QCOMPARE(f_->host.notifications.size(), 2);
        QVERIFY(CardFiles().isEmpty());
    }

    void notConnectedOrFullCardIsRefused_data() {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<quint64>("free");
        QTest::addColumn<QString>("message");
        QTest::newRow("not connected")
            << false << (quint64(1) << 32) << "Unable to add tracks - connect to database first.";
        // 30 * 1024 * 1024 is 31457280. At exactly this value the run is still refused, so a
        // change from "not more than" to "less than" in the check would fail here.
        QTest::newRow("exactly 30 MiB free")
            << true << quint64(31457280)
            << "Insufficent space for audio files. Free some space by deleting\r\nunnesessary "
               "files, or chose less tracks to add.";
    }
    void notConnectedOrFullCardIsRefused() {
        QFETCH(bool, connected);
        QFETCH(quint64, free);
        QFETCH(QString, message);
        if (!connected) {
            DisconnectCleanly(*f_->session);
        }
        f_->files.freeBytes = free;
        const ImportReport report = Import({Song(QStringLiteral("one.wma"))});
        QVERIFY(!report.ran);
        QCOMPARE(f_->prompt.shown.size(), 1);
        QCOMPARE(f_->prompt.shown[0].title, QStringLiteral("Orvane"));
        QCOMPARE(f_->prompt.shown[0].text, message);
        // A refused run must not leave the browser switched off, whichever check stopped it.
        QCOMPARE(f_->host.browserEnabled.last(), true);
        QVERIFY(CardFiles().isEmpty());
        // The library can be queried only in the row that stays connected.
        if (connected) {
            QCOMPARE(Count(QStringLiteral("playlist")), 0);
        }
    }

    // The artist, album artist, genre and album exist before the counter is set to 49, so the run
    // draws keys only for what is new. The playlist takes 50 and the song 51, and the counter ends
    // at 52: one key for the playlist and two for the song placed in it.
    void keyCounterRisesByTwoForASongInThePlaylist() {
        const qint32 artist = CreateArtist(Db(), QStringLiteral("Artist"));
        const qint32 albumArtist = CreateAlbumArtist(Db(), QStringLiteral("Artist"));
        const qint32 genre = CreateGenre(Db(), QStringLiteral("Pop"));
        CreateAlbum(Db(), QStringLiteral("Album"), albumArtist, artist, genre, {}, {});
        SetLastLibraryKey(Db(), 49);
        Import({Song(QStringLiteral("one.wma"))});
        QCOMPARE(Text(QStringLiteral("SELECT Playlist_ID FROM playlist")), QStringLiteral("50"));
        QCOMPARE(Text(QStringLiteral("SELECT DB_Song_ID FROM songinfo")), QStringLiteral("51"));
        QCOMPARE(LastLibraryKey(Db()), 52);
    }

    // Only an accepted entry shows its share; a skipped one leaves the caption as it was.
    void recordCaptionShowsEachAcceptedEntrysShare_data() {
        QTest::addColumn<QList<bool>>("songs");  // per entry: a song, or a file that is skipped
        QTest::addColumn<QStringList>("percents");
        // The share is the entry's place in the list, cut to a whole number: the second of three
        // is 66.67 percent and shows as 66. Counting only accepted songs would give 33 here.
        QTest::newRow("only the second of three")
            << QList<bool>{false, true, false} << QStringList{"66"};
        QTest::newRow("all three")
            << QList<bool>{true, true, true} << QStringList{"33", "66", "100"};
        QTest::newRow("none") << QList<bool>{false, false} << QStringList{};
    }
    void recordCaptionShowsEachAcceptedEntrysShare() {
        QFETCH(QList<bool>, songs);
        QFETCH(QStringList, percents);
        ImportList list;
        for (qsizetype i = 0; i < songs.size(); ++i) {
            const QString name = QStringLiteral("%1.wma").arg(i);
            list.append(songs[i] ? Song(name, Tags(name)) : Source(name, QByteArray(10, 'x')));
        }
        Import(list);
        QStringList updating;
        // The host also records captions from the copy phase and the plain one set at the end, so
        // only those of the record phase are picked out, in the order they were shown.
        for (const QString& caption : f_->host.captions) {
            if (caption.contains(QStringLiteral("Database updating"))) {
                updating.append(caption);
            }
        }
        QStringList expected;
        for (const QString& percent : percents) {
            expected.append(QStringLiteral("Docomo Orvane [Database updating - %1%]").arg(percent));
        }
        QCOMPARE(updating, expected);
    }

    void copyCaptionCountsTheRunsEstimate() {
        f_->clock.Advance(1000);  // the connect's copy counted as the last caption update
        QByteArray bytes = TypicalWmaFile();
        // Zero bytes after the last object bring the file to exactly 1000000 bytes while its
        // header stays readable, so that the percentage below can be worked out.
        bytes.append(QByteArray(1000000 - bytes.size(), '\0'));
        Import({Source(QStringLiteral("big.wma"), bytes)});
        // The estimate is larger than the file: 1000000 rounded up to a multiple of 32768 is 31 *
        // 32768 = 1015808. The caption divides by this estimate, and 1000000 / 1015808 gives
        // 98.4%, so a fully copied file need not reach 100%.
        QCOMPARE(f_->session->CopyState().CopyTotalBytes, quint64(1015808));
        QVERIFY2(
            f_->host.captions.contains(QStringLiteral("Docomo Orvane [Files copying - 98.4%]")),
            qPrintable(f_->host.captions.join(u'|')));
    }

    void unsafeArtistNameGetsTheSameRandomFolderOnCardAndInRecord() {
        random_ = FakeRandom({0.004271936f, 0.5f});
        Import({Song(QStringLiteral("x.wma"), Tags("X", QStringLiteral("???")))});
        // The artist row keeps the name from the tag; only the folder is replaced, by nine digits.
        // Drawing the digits separately for the record and for the copy would leave the record
        // pointing at a folder that does not exist.
        QCOMPARE(Text(QStringLiteral("SELECT Artist_Name FROM artist")), QStringLiteral("???"));
        const QString root = Text(QStringLiteral("SELECT DB_Song_RootPath FROM songinfo"));
        const QString folder = root.section(u'\\', 0, 0);
        QVERIFY2(folder.contains(QRegularExpression(QStringLiteral("^\\d{9}$"))), qPrintable(root));
        QCOMPARE(CardFiles().size(), 1);
        QCOMPARE(CardFiles()[0], QString(root).replace(u'\\', u'/') +
                                     Text(QStringLiteral("SELECT DB_Song_FileName FROM songinfo")));
    }

    // The engine and the file system would each turn a lone surrogate into other bytes.
    void loneSurrogateGivesTheSameFolderOnCardAndInRecord() {
        Import({Song(QStringLiteral("x.wma"),
                     Tags("X", QStringLiteral("Art") + QChar(0xD800) + QStringLiteral("ist")))});
        const QString artist =
            QStringLiteral("Art") + QChar(QChar::ReplacementCharacter) + QStringLiteral("ist");
        // The surrogate has become U+FFFD in the artist row, in the root path and in the folder on
        // the card alike, so the three can be compared as equal text.
        QCOMPARE(Text(QStringLiteral("SELECT Artist_Name FROM artist")), artist);
        const QString root = Text(QStringLiteral("SELECT DB_Song_RootPath FROM songinfo"));
        QCOMPARE(root, artist + QStringLiteral("\\Album\\"));
        QCOMPARE(CardFiles(), QStringList{QString(root).replace(u'\\', u'/') +
                                          Text(QStringLiteral("SELECT DB_Song_FileName FROM "
                                                              "songinfo"))});
    }

    void sameNamesInOneRunNeverShareATarget() {
        random_ = FakeRandom({0.5f});  // every suffix drawn is 500
        // Both songs have the base name Song and the same artist and album, so each would first
        // come to Artist/Album/Song_500.wma. As new draws give 500 again, the run has to find a
        // different name without relying on chance.
        Import({Song(QStringLiteral("a/Song.wma"), Tags("First")),
                Song(QStringLiteral("b/Song.wma"), Tags("Second"))});
        QCOMPARE(Count(QStringLiteral("songinfo")), 2);
        QCOMPARE(CardFiles().size(), 2);
        QVERIFY(Text(QStringLiteral("SELECT count(DISTINCT DB_Song_FileName) FROM songinfo")) ==
                QStringLiteral("2"));
    }

    // The real reason, never "not enough free space" for a folder that is not there.
    void folderThatCannotBeMadeIsReportedWithItsReason() {
        // An ordinary file now holds the name that the artist folder needs. This shows up only
        // when the song is copied, so it counts as a failed copy and its record is taken out,
        // rather than the run being refused.
        WriteFile(f_->card.SongFolder() + QStringLiteral("Solo"), "not a folder");
        const ImportReport report = Import({Song(QStringLiteral("one.wma"), Tags("One", "Solo"))});
        QCOMPARE(report.failedToCopy, 1);
        QVERIFY2(
            report.firstCopyFailure.contains(QStringLiteral("a file of that name is in the way")),
            qPrintable(report.firstCopyFailure));
        QCOMPARE(Count(QStringLiteral("songinfo")), 0);
    }

    void failedCopyLeavesNoRecordAndWarns() {
        // The text is matched against target names, where two.wma has become two_ and three
        // digits, so one.wma is still copied.
        f_->files.failCopyTo = {QStringLiteral("two_")};
        const ImportReport report = Import({Song(QStringLiteral("one.wma"), Tags("One")),
                                            Song(QStringLiteral("two.wma"), Tags("Two", "Solo"))});
        QVERIFY(report.ran);
        // An entry counts as accepted once it is recorded, so the song whose copy failed is in
        // both numbers.
        QCOMPARE(report.accepted, 2);
        QCOMPARE(report.failedToCopy, 1);
        QVERIFY(report.firstCopyFailure.contains(QStringLiteral("Input/output error")));
        QCOMPARE(Text(QStringLiteral("SELECT group_concat(DB_Song_Title) FROM songinfo")),
                 QStringLiteral("One"));
        QCOMPARE(Count(QStringLiteral("playlist_item")), 1);
        // Solo was used by the failed song alone, so its artist row goes along with the record.
        // Artist stays because the first song still needs it.
        QCOMPARE(Text(QStringLiteral("SELECT group_concat(Artist_Name) FROM artist")),
                 QStringLiteral("Artist"));
        QCOMPARE(CardFiles().size(), 1);
        QCOMPARE(f_->prompt.shown.size(), 1);
        QCOMPARE(f_->prompt.shown[0].icon, Prompt::Icon::Warning);
        QVERIFY(f_->prompt.shown[0].text.startsWith(QStringLiteral("1 file could not be copied")));
        QVERIFY(
            !f_->host.NotificationTexts().join(u'|').contains(QStringLiteral("Synchonization")));
    }

    void copyThatWouldEatTheRoomForTheLibraryFails() {
        // The card filled up after the run checked its 30 MiB, before the copies began. Set
        // once: the copying thread reads it.
        bool filled = false;
        f_->host.onEvents = [this, &filled] {
            if (!std::exchange(filled, true)) {
                f_->files.freeBytes = 200000;
            }
        };
        // The run passes its opening check with 4 GiB free and finds 200000 bytes left when it
        // comes to copy, so free space has to be looked at again for the copy itself. The song
        // then ends as a failed copy, with neither file nor record.
        const ImportReport report = Import({Song(QStringLiteral("one.wma"))});
        QCOMPARE(report.failedToCopy, 1);
        QCOMPARE(Count(QStringLiteral("songinfo")), 0);
        QVERIFY(CardFiles().isEmpty());
    }

    // The files of the songs recorded first are copied while the later records are written.
    void copiesBeginWhileLaterRecordsAreWritten() {
        bool copiedBeforeTheLastRecord = false;
        f_->host.onEvents = [&] {
            // Acts only between the second record and the refresh that ends the record phase, and
            // stops once a copied file has been seen.
            if (f_->host.refreshes > 0 || copiedBeforeTheLastRecord ||
                Count(QStringLiteral("songinfo")) < 2) {
                return;
            }
            QElapsedTimer waited;
            waited.start();
            // The callback holds up the recording while it waits, so a file that appears now can
            // only come from copying that runs alongside. The limit of 30 seconds makes the test
            // fail instead of hang if no copy starts.
            while (CardFiles().isEmpty() && waited.elapsed() < 30000) {
                QThread::msleep(1);
            }
            copiedBeforeTheLastRecord = !CardFiles().isEmpty();
        };
        const ImportReport report = Import({Song(QStringLiteral("one.wma"), Tags("One")),
                                            Song(QStringLiteral("two.wma"), Tags("Two")),
                                            Song(QStringLiteral("three.wma"), Tags("Three"))});
        QCOMPARE(report.accepted, 3);
        QVERIFY(copiedBeforeTheLastRecord);
        QCOMPARE(CardFiles().size(), 3);
    }

    // A statement failing after some files were copied takes those files off the card again.
    void failingStatementTakesBackTheFilesCopiedMeanwhile() {
        // The trigger refuses only the third song, so the first two are already recorded, and may
        // already be copied, when the statement fails. The result must be the same however far the
        // copying thread has got.
        Db().ExecuteBatch(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON songinfo WHEN NEW.DB_Song_Title = 'Three' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const ImportReport report = Import({Song(QStringLiteral("one.wma"), Tags("One")),
                                            Song(QStringLiteral("two.wma"), Tags("Two")),
                                            Song(QStringLiteral("three.wma"), Tags("Three"))});
        QVERIFY(!report.ran);
        QCOMPARE(Count(QStringLiteral("songinfo")), 0);
        QVERIFY2(CardFiles().isEmpty(), qPrintable(CardFiles().join(u' ')));
        QCOMPARE(f_->prompt.shown.size(), 1);
        QVERIFY(f_->prompt.shown[0].text.startsWith(QStringLiteral("Internal error occured.")));
    }

    void recordsMayBeEditedOnlyOnceTheyAreWritten() {
        QList<bool> editsHeldWhileRecording;
        QList<bool> editsHeldWhileCopying;
        QList<bool> othersHeldWhileCopying;
        f_->host.onEvents = [&] {
            // The refresh comes after the records are written, so a count above 0 marks the copy
            // phase.
            const bool copying = f_->host.refreshes > 0;
            const bool editHeld = f_->session->Gate().HoldOffEdit();
            (copying ? editsHeldWhileCopying : editsHeldWhileRecording).append(editHeld);
            if (copying) {
                othersHeldWhileCopying.append(f_->session->Gate().HoldOff());
            }
        };
        Import({Song(QStringLiteral("one.wma")), Song(QStringLiteral("two.wma"))});
        // Without this check the next one would pass on an empty list, that is, if the callback
        // never ran during recording.
        QVERIFY(!editsHeldWhileRecording.isEmpty());
        QVERIFY(!editsHeldWhileRecording.contains(false));
        // One edit let through is enough, since edits may still be held off at moments of the copy
        // phase. It also proves that the callback ran while copying, so the check on other
        // operations below is not made on an empty list.
        QVERIFY(editsHeldWhileCopying.contains(false));
        QVERIFY(!othersHeldWhileCopying.contains(false));
    }

    void recordThatCannotBeTakenOutAfterAFailedCopyIsReported() {
        f_->files.failCopyTo = {QStringLiteral("one_")};
        bool dropped = false;
        f_->host.onEvents = [&] {
            if (f_->host.refreshes > 0 && !dropped) {
                dropped = true;  // the copy phase has begun
                // The table must last until the copy phase, because recording the song needs it.
                // Dropped now, it makes the removal of the record fail after the copy itself has
                // failed.
                Db().ExecuteBatch(QStringLiteral("DROP TABLE playlist_item"));
            }
        };
        const ImportReport report = Import({Song(QStringLiteral("one.wma"))});
        QCOMPARE(report.failedToCopy, 1);
        // The single prompt is the internal error, so the usual warning about files that could not
        // be copied is not shown as well.
        QCOMPARE(f_->prompt.shown.size(), 1);
        QCOMPARE(f_->prompt.shown[0].title, QStringLiteral("Docomo Orvane"));
        QVERIFY(f_->prompt.shown[0].text.startsWith(QStringLiteral("Internal error occured.")));
        QCOMPARE(f_->host.captions.last(), QStringLiteral("Docomo Orvane"));
    }

    void malformedFileIsSkippedAndTheRunGoesOn() {
        AsfFileProperties zeroBitrate;
        zeroBitrate.maximumBitrate = 0;  // the duration cannot be computed
        const ImportReport report =
            Import({Source(QStringLiteral("bad.wma"), AsfFileBuilder()
                                                          .Add(FilePropertiesObject(zeroBitrate))
                                                          .Add(AudioStreamObject(1))
                                                          .Build()),
                    Song(QStringLiteral("good.wma"))});
        QVERIFY(report.ran);
        QCOMPARE(report.skipped, 1);
        QCOMPARE(report.accepted, 1);
        QCOMPARE(CardFiles().size(), 1);
    }

    // Every entry that did not become a song is named with its reason: the files skipped as
    // the headers are read first, then those already in the library, then the failed copies.
    void reportNamesEveryFileLeftOutWithItsReason() {
        // This run puts Kept in the library, so that the entry of the same name in the list below
        // is found to be there already.
        Import({Song(QStringLiteral("kept.wma"), Tags("Kept"))});
        f_->files.failCopyTo = {QStringLiteral("two_")};
        AsfWaveFormat version1;
        version1.formatTag = 0x160;
        AsfFileProperties zeroBitrate;
        zeroBitrate.maximumBitrate = 0;
        ImportEntry huge = Song(QStringLiteral("huge.wma"));
        // Only the entry claims 2 GiB; the file on disk stays small. The size is thus judged by
        // the entry and not by measuring the file.
        huge.size = quint64(1) << 31;
        const ImportList list{
            Song(QStringLiteral("one.wma"), Tags("One")),
            Source(QStringLiteral("v1.wma"), AsfFileBuilder()
                                                 .Add(FilePropertiesObject({}))
                                                 .Add(AudioStreamObject(1, version1))
                                                 .Build()),
            Source(QStringLiteral("cover.wma"),
                   AsfFileBuilder()
                       .Add(FilePropertiesObject({}))
                       .Add(AudioStreamObject(1))
                       .Add(StreamPropertiesObject(AsfGuid(AsfGuidRow::VideoMedia), 2))
                       .Build()),
            Source(QStringLiteral("notes.wma"), "These are no songs.\n"),
            Source(QStringLiteral("bad.wma"), AsfFileBuilder()
                                                  .Add(FilePropertiesObject(zeroBitrate))
                                                  .Add(AudioStreamObject(1))
                                                  .Build()),
            huge,
            Song(QStringLiteral("kept.wma"), Tags("Kept")),
            Song(QStringLiteral("two.wma"), Tags("Two"))};
        // Converting would take the Windows Media Audio 1 file, and read the others later.
        const ImportReport report = Import(list, ImportOptions{.convert = false, .conversion = {}});
        // one.wma and two.wma are accepted, and two.wma then fails to copy. Of the 8 entries, 5 +
        // 1 + 1 = 7 are therefore reported and only one.wma is not.
        QCOMPARE(report.accepted, 2);
        QCOMPARE(report.skipped, 5);
        QCOMPARE(report.alreadyInLibrary, 1);
        QCOMPARE(report.failedToCopy, 1);
        const QStringList lines = ImportReportLines(report);
        const QStringList expected{
            list[1].path + QStringLiteral(": not a WMA 9 file: it is in Windows Media Audio 1"),
            list[2].path + QStringLiteral(": not a WMA 9 file: it has 2 streams; the phone plays "
                                          "files with one audio stream"),
            list[3].path + QStringLiteral(": not a WMA 9 file: it has no Windows Media header"),
            list[4].path + QStringLiteral(": header could not be read: MaximumBitrate is 0"),
            list[5].path + QStringLiteral(": it is 2 GiB or larger, more than the library can "
                                          "hold"),
            list[6].path + QStringLiteral(": already in the library"),
            list[7].path + QStringLiteral(": could not be copied: ")};
        QCOMPARE(lines.size(), expected.size());
        // Only the beginnings are compared, because the line for the failed copy goes on with the
        // system's reason, which is checked separately below.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines[i].startsWith(expected[i]), qPrintable(lines[i]));
        }
        QVERIFY2(lines.last().contains(QStringLiteral("Input/output error")),
                 qPrintable(lines.last()));
        QCOMPARE(ImportReportSummary(report),
                 QStringLiteral("7 files were not imported: 5 skipped, 1 already in the library, "
                                "1 could not be copied."));
    }

    void reportOfOneFileSaysSo() {
        const ImportReport report = Import({Source(QStringLiteral("notes.wma"), "text")});
        QCOMPARE(ImportReportSummary(report),
                 QStringLiteral("1 file was not imported: 1 skipped."));
        // A run in which each entry became a song leaves the list of files not imported empty.
        QVERIFY(Import({Song(QStringLiteral("one.wma"))}).notImported.isEmpty());
    }

    // A file that cannot be opened or read says why, never that it has no header; nothing
    // waits on a pipe named as a song.
    void fileThatCannotBeReadIsSkippedWithTheSystemsReason_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no permission to read it") << "denied"
                                                  << "Permission denied";
        QTest::newRow("gone") << "gone"
                              << "No such file or directory";
        QTest::newRow("named pipe") << "pipe"
                                    << "it is a named pipe (FIFO), not a regular file";
    }
    void fileThatCannotBeReadIsSkippedWithTheSystemsReason() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = f_->home.filePath(QStringLiteral("src/x.wma"));
        // The folder is made here because the pipe needs it before any source file has been
        // written. In the "gone" row it exists while the file in it does not.
        QVERIFY(QDir().mkpath(f_->home.filePath(QStringLiteral("src"))));
        std::optional<Fifo> pipe;
        if (kind == QStringLiteral("denied")) {
            Song(QStringLiteral("x.wma"), Tags("X"));
            f_->files.denyRead = {path};
        } else if (kind == QStringLiteral("pipe")) {
            pipe.emplace(path);
        }

        // The size in the entry is made up, since there may be no file to measure; the failure has
        // to come from opening or reading the path. The good song after it shows that the run goes
        // on.
        const ImportReport report = Import({{path, 4000}, Song(QStringLiteral("ok.wma"))});

        QCOMPARE(report.accepted, 1);
        QCOMPARE(report.skipped, 1);
        QCOMPARE(ImportReportLines(report), QStringList{path + QStringLiteral(": Could not read ") +
                                                        path + QStringLiteral(": ") + reason});
        QCOMPARE(Count(QStringLiteral("songinfo")), 1);
        QVERIFY(!pipe || pipe->Unblocked() == 0);
    }

    void fileOfTwoGibibytesIsSkipped() {
        ImportEntry huge = Song(QStringLiteral("huge.wma"));
        // 2^31 is 2147483648, one more than a signed 32-bit number can hold, and so the smallest
        // size that is refused.
        huge.size = quint64(1) << 31;
        const ImportReport report = Import({huge});
        QCOMPARE(report.skipped, 1);
        QCOMPARE(Count(QStringLiteral("songinfo")), 0);
    }

    void songAlreadyInTheLibraryIsNotCopiedAgain() {
        Import({Song(QStringLiteral("one.wma"), Tags("One"))});
        const ImportReport again = Import({Song(QStringLiteral("one.wma"), Tags("One"))});
        QCOMPARE(again.alreadyInLibrary, 1);
        QCOMPARE(again.accepted, 0);
        QCOMPARE(Count(QStringLiteral("songinfo")), 1);
        // The second run still makes its own playlist but puts nothing in it, so there are two
        // playlists and a single item, the one from the first run.
        QCOMPARE(Count(QStringLiteral("playlist")), 2);
        QCOMPARE(Count(QStringLiteral("playlist_item")), 1);
        QCOMPARE(CardFiles().size(), 1);
    }

    void failingStatementUndoesTheWholeRun() {
        // Recording the song needs this table, so the run fails after it has begun to write. The
        // playlist, the artist and the key counter must all return to their state before the run,
        // which for the counter is 0.
        Db().ExecuteBatch(QStringLiteral("DROP TABLE playlist_item"));
        const ImportReport report = Import({Song(QStringLiteral("one.wma"))});
        QVERIFY(!report.ran);
        QCOMPARE(Count(QStringLiteral("playlist")), 0);
        QCOMPARE(Count(QStringLiteral("artist")), 0);
        QCOMPARE(LastLibraryKey(Db()), 0);
        QVERIFY(CardFiles().isEmpty());
        // The way out after an error must also switch the browser on again and put back the plain
        // caption, or the window would seem busy for good.
        QCOMPARE(f_->host.browserEnabled.last(), true);
        QCOMPARE(f_->host.captions.last(), QStringLiteral("Docomo Orvane"));
        QCOMPARE(f_->prompt.shown.size(), 1);
        QCOMPARE(f_->prompt.shown[0].title, QStringLiteral("Docomo Orvane"));
        QVERIFY(f_->prompt.shown[0].text.startsWith(QStringLiteral("Internal error occured.")));
    }

    void secondRunIsHeldOffWhileOneRuns() {
        ImportReport nested;
        bool tried = false;
        f_->host.onEvents = [&] {
            if (!tried) {
                // Set before the nested call, so that events handled later, or within that call,
                // do not start another one.
                tried = true;
                nested = Import({Song(QStringLiteral("two.wma"), Tags("Two"))});
            }
        };
        const ImportReport report = Import({Song(QStringLiteral("one.wma"), Tags("One"))});
        QVERIFY(report.ran);
        QVERIFY(tried);
        // The nested run is turned away with a notification and leaves no record, while the outer
        // one finishes with its own song.
        QVERIFY(!nested.ran);
        QCOMPARE(Count(QStringLiteral("songinfo")), 1);
        QVERIFY(f_->host.NotificationTexts().contains(
            QStringLiteral("Please wait until the current operation has finished")));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ImportRunTest)
#include "import_run_test.moc"
