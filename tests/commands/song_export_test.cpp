/*
 * Exports songs from a fixture card to a computer folder and checks the files that arrive there.
 * init() fills the library, then overwrites the songs' files with headers holding outdated titles,
 * so a value read back from a copy shows whether it came from the library or from the old header.
 * Tests change the library or set hooks first, call Export() with row keys, list the result with
 * Exported() and parse single copies with ReadBack(). All of them share out_ as the target and
 * compare paths relative to it.
 */
#include "commands/song_export.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "asf/asf_header_objects.h"
#include "asf/asf_meta.h"
#include "audio_files.h"
#include "commands/commands_texts.h"
#include "import/song_values.h"
#include "library/card_layout.h"
#include "library_builder.h"
#include "platform/error.h"
#include "samples.h"
#include "session_fixture.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

// "Copy to computer..." on a connected fixture card: A (track 1) and B (track 2) by Nova on
// Blue, C by Echo on Red without a track, and the playlist Trip of B, C and B again.
class SongExportTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> f_;
    FakeRandom random_;
    // Song ids by the title given in init(); row keys such as SID_<id> are built from them.
    QHash<QString, qint32> songs_;
    qint32 trip_ = 0;
    // Must not end in a slash: Exported() cuts off its length plus one separator.
    QString out_;

    LibraryDb& Db() { return f_->Db(); }
    // Joins the root path stored for the song with its title and ".wma". The title must be the one
    // the library holds at the time, so this stops working for a song once a test renames it. A
    // path that cannot be formed gives an empty string.
    QString CardFile(const QString& title) {
        return SongFilePath(f_->card.CardFolder(),
                            f_->Value(QStringLiteral("SELECT DB_Song_RootPath FROM songinfo WHERE "
                                                     "DB_Song_Title = '%1'")
                                          .arg(title))
                                .toString(),
                            title + QStringLiteral(".wma"))
            .value_or(QString());
    }
    QString Key(const char* sql) { return f_->Value(QString::fromLatin1(sql)).toString(); }
    // Reads out_ at the time of the call, so a test can point it elsewhere first.
    SongExportReport Export(const QStringList& rowKeys) {
        return ExportSongs(Db(), f_->files, f_->host, random_, f_->card.CardFolder(), rowKeys,
                           out_);
    }
    // The files below the export folder, relative to it, sorted.
    QStringList Exported() {
        QStringList files;
        // Hidden files are listed too, so a leftover with a leading dot would make a comparison
        // fail. A folder that was never created gives an empty list.
        QDirIterator it(out_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            files.append(it.next().mid(out_.size() + 1));
        }
        // The iterator promises no order. Sorting goes by character code, so "01 A (2).wma" comes
        // before "01 A.wma", a space being lower than a dot.
        files.sort();
        return files;
    }
    // Parses a copy with the reader from the import code. The default names are left empty, and a
    // generator of its own keeps the reading from drawing on random_.
    SongValues ReadBack(const QString& relative) {
        ASFMeta meta;
        meta.ASF(out_ + u'/' + relative);
        FakeRandom random;
        return ReadSongValues(meta, relative, DefaultNames{}, random);
    }
    // A file's bytes after its header: the audio.
    static QByteArray AfterHeader(const QByteArray& file) {
        // If no header size can be found, 0 is used and the whole file is returned.
        return file.sliced(AsfHeaderSize(file).value_or(0));
    }

private Q_SLOTS:
    void init() {
        f_ = std::make_unique<SessionFixture>();
        LibraryBuilder library(Db(), f_->card.CardFolder());
        songs_["A"] = library.AddSong(TestSong::Of(QStringLiteral("A"), QStringLiteral("Nova"),
                                                   QStringLiteral("Blue"), QStringLiteral("Pop")));
        songs_["B"] = library.AddSong(TestSong::Of(QStringLiteral("B"), QStringLiteral("Nova"),
                                                   QStringLiteral("Blue"), QStringLiteral("Pop")));
        songs_["C"] = library.AddSong(TestSong::Of(QStringLiteral("C"), QStringLiteral("Echo"),
                                                   QStringLiteral("Red"), QStringLiteral("Rock")));
        Db().ExecuteBatch(
            QStringLiteral("UPDATE songinfo SET DB_Song_Track_ID = 1 WHERE DB_Song_ID = %1")
                .arg(songs_["A"]));
        Db().ExecuteBatch(
            QStringLiteral("UPDATE songinfo SET DB_Song_Track_ID = 2, "
                           "DB_Song_OriginalReleaseDate = '1999' WHERE DB_Song_ID = %1")
                .arg(songs_["B"]));
        Db().ExecuteBatch(
            QStringLiteral("UPDATE songinfo SET DB_Song_OriginalReleaseDate = 'Unknown' "
                           "WHERE DB_Song_ID = %1")
                .arg(songs_["C"]));
        // Headers with the values the import read once, which the library since outgrew.
        for (const char* title : {"A", "B", "C"}) {
            TypicalWma wma;
            wma.title = QStringLiteral("Old %1").arg(QLatin1String(title));
            WriteFile(library.SongFile(songs_[title]), TypicalWmaFile(wma));
        }
        trip_ = library.AddPlaylist(QStringLiteral("Trip"));
        // B is in the playlist twice on purpose: the playlist file must name it twice, while only
        // one copy of it is made.
        for (const char* title : {"B", "C", "B"}) {
            library.AddToPlaylist(trip_, songs_[title]);
        }
        out_ = f_->home.filePath(QStringLiteral("export/music"));
    }
    void cleanup() { f_.reset(); }

    void copiesCarryTheLibrarysValuesAndLeaveTheCardAlone() {
        // Names edited in the library travel with the copies.
        Db().ExecuteBatch(
            QStringLiteral("UPDATE artist SET Artist_Name = 'Nova Star' "
                           "WHERE Artist_Name = 'Nova'"));
        Db().ExecuteBatch(
            QStringLiteral("UPDATE genre SET Genre_Name = 'Synth' "
                           "WHERE Genre_Name = 'Pop'"));
        QStringList changed;
        // Notes the path of each change before it is made; the loop further down checks that none
        // of them lies on the card.
        f_->files.beforeChange = [&](const QString&, const QString& path) { changed << path; };
        // Taken before the export, so that the later comparison would show a change to the card's
        // file.
        const QByteArray cardB = FileBytes(CardFile(QStringLiteral("B")));

        const SongExportReport report = Export({QStringLiteral("/All songs")});
        QCOMPARE(report.copied, 3);
        QVERIFY(report.leftOut.isEmpty());
        QVERIFY(report.copiedAsIs.isEmpty());
        // The folder is still Nova although the artist is now Nova Star, because it is named after
        // the album artist, which the update above does not touch. A track number is put in front
        // as two digits; C has none and starts with its title.
        QCOMPARE(Exported(),
                 QStringList({"Echo/Red/C.wma", "Nova/Blue/01 A.wma", "Nova/Blue/02 B.wma"}));
        const SongValues b = ReadBack(QStringLiteral("Nova/Blue/02 B.wma"));
        QCOMPARE(b.title, QStringLiteral("B"));
        QCOMPARE(b.artist, QStringLiteral("Nova Star"));
        QCOMPARE(b.album, QStringLiteral("Blue"));
        QCOMPARE(b.genre, QStringLiteral("Synth"));
        QCOMPARE(b.releaseDate, QStringLiteral("1999"));
        QCOMPARE(b.trackNo, 2);
        const SongValues c = ReadBack(QStringLiteral("Echo/Red/C.wma"));
        QCOMPARE(c.trackNo, 0);
        QCOMPARE(c.releaseDate, QStringLiteral("Unknown"));  // no year written
        // The headers differ, as the copy's was rewritten, so only the bytes after them can be
        // compared.
        QCOMPARE(AfterHeader(FileBytes(out_ + QStringLiteral("/Nova/Blue/02 B.wma"))),
                 AfterHeader(cardB));

        QCOMPARE(FileBytes(CardFile(QStringLiteral("B"))), cardB);
        for (const QString& path : changed) {
            QVERIFY2(!path.startsWith(f_->card.Root()), qPrintable(path));
        }
        QCOMPARE(f_->host.progress.last().label, QString(texts::kProgressCopyingToComputer));
        QVERIFY(f_->host.progress.last().cancellable);
    }

    // Qt Test calls this once before init() runs for the first row, so neither the session nor the
    // song ids exist here. The rows therefore use readable placeholders, which the test turns into
    // real keys.
    void eachKindOfRowCopiesItsSongs_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("files");
        const QStringList blue = {"Nova/Blue/01 A.wma", "Nova/Blue/02 B.wma"};
        QTest::newRow("song") << QStringList{"SID_B"} << QStringList{"Nova/Blue/02 B.wma"};
        QTest::newRow("album") << QStringList{"/Album/Blue"} << blue;
        QTest::newRow("artist") << QStringList{"/Artist/Nova"} << blue;
        QTest::newRow("genre") << QStringList{"/Genre/Rock"} << QStringList{"Echo/Red/C.wma"};
        // B appears once although the playlist holds it twice, and the playlist adds a file of its
        // own.
        QTest::newRow("playlist") << QStringList{"/Playlist/Trip"}
                                  << QStringList{"Echo/Red/C.wma", "Nova/Blue/02 B.wma",
                                                 "Trip.m3u8"};
        QTest::newRow("selection, a song twice")
            << QStringList{"SID_A", "/Genre/Rock", "SID_A"}
            << QStringList{"Echo/Red/C.wma", "Nova/Blue/01 A.wma"};
        // A key without an id names the list of artists, not an artist, and so selects no songs.
        QTest::newRow("folder list") << QStringList{"/Artist"} << QStringList{};
    }
    void eachKindOfRowCopiesItsSongs() {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, files);
        // The rows' names stand for their keys.
        const QHash<QString, QString> keys = {
            {"SID_A", QStringLiteral("SID_%1").arg(songs_["A"])},
            {"SID_B", QStringLiteral("SID_%1").arg(songs_["B"])},
            {"/Album/Blue",
             "/Album/" + Key("SELECT FK_Album_ID FROM album WHERE Album_Name = 'Blue'")},
            {"/Artist/Nova",
             "/Artist/" + Key("SELECT FK_Artist_ID FROM artist WHERE Artist_Name = 'Nova'")},
            {"/Genre/Rock",
             "/Genre/" + Key("SELECT FK_Genre_ID FROM genre WHERE Genre_Name = 'Rock'")},
            {"/Playlist/Trip", QStringLiteral("/Playlist/%1").arg(trip_)}};
        // A key that is not in the table, such as "/Artist", is passed on as it stands.
        for (QString& row : rows) {
            row = keys.value(row, row);
        }
        const SongExportReport report = Export(rows);
        QCOMPARE(Exported(), files);
        // Playlist files do not count as copies: the playlist row leaves 3 files, one of them
        // Trip.m3u8, so 2 songs were copied.
        QCOMPARE(report.copied, files.size() - report.playlists.size());
    }

    // Entries follow the playlist's order B, C, B and not the sorted one. Their paths are relative
    // to the folder that holds the playlist file, and both entries for B point at the same copy.
    void aPlaylistsFileNamesTheCopiesInItsOrder() {
        const SongExportReport report = Export({QStringLiteral("/Playlist/%1").arg(trip_)});
        QCOMPARE(report.playlists, QStringList{out_ + QStringLiteral("/Trip.m3u8")});
        QCOMPARE(QString::fromUtf8(FileBytes(out_ + QStringLiteral("/Trip.m3u8"))),
                 QStringLiteral("#EXTM3U\n#PLAYLIST:Trip\n"
                                "#EXTINF:180,Nova - B\nNova/Blue/02 B.wma\n"
                                "#EXTINF:180,Echo - C\nEcho/Red/C.wma\n"
                                "#EXTINF:180,Nova - B\nNova/Blue/02 B.wma\n"));
    }

    void copiesThereAlreadyAreSkippedAndOtherFilesKept() {
        QCOMPARE(Export({QStringLiteral("/All songs")}).copied, 3);
        const SongExportReport again = Export({QStringLiteral("/All songs")});
        QCOMPARE(again.copied, 0);
        // A song whose copy is already there counts as unchanged and not as copied, so the two
        // numbers together cover the selection.
        QCOMPARE(again.unchanged, 3);

        // A file of another content keeps its name; the copy takes the next one.
        WriteFile(out_ + QStringLiteral("/Nova/Blue/01 A.wma"), "someone else's A");
        const SongExportReport third = Export({QStringLiteral("SID_%1").arg(songs_["A"])});
        QCOMPARE(third.copied, 1);
        QCOMPARE(FileBytes(out_ + QStringLiteral("/Nova/Blue/01 A.wma")),
                 QByteArray("someone else's A"));
        QCOMPARE(ReadBack(QStringLiteral("Nova/Blue/01 A (2).wma")).title, QStringLiteral("A"));
        // The export must get past the foreign "01 A.wma" and recognise its own copy under "01 A
        // (2).wma"; otherwise each run would add another numbered file.
        QCOMPARE(Export({QStringLiteral("SID_%1").arg(songs_["A"])}).unchanged, 1);
    }

    void songsOfOneNameGetNamesOfTheirOwn() {
        // A second "A", track 1 of Blue by Nova: another song of the same name.
        LibraryBuilder library(Db(), f_->card.CardFolder());
        TestSong twin = TestSong::Of(QStringLiteral("A"), QStringLiteral("Nova"),
                                     QStringLiteral("Blue"), QStringLiteral("Pop"));
        // File names on the card come from the title, so the twin needs another folder to have a
        // file of its own.
        twin.rootPath = QStringLiteral("Nova\\Other\\");
        const qint32 second = library.AddSong(twin);
        Db().ExecuteBatch(
            QStringLiteral("UPDATE songinfo SET DB_Song_Track_ID = 1 WHERE DB_Song_ID = %1")
                .arg(second));
        // Both songs get the same title and tags in their new headers. Only different audio keeps
        // the second from passing for a copy that is already there, which would be counted as
        // unchanged.
        WriteFile(library.SongFile(second), TypicalWmaFile({.packets = 3}));
        const SongExportReport report =
            Export({QStringLiteral("/Album/") + Key("SELECT FK_Album_ID FROM album WHERE "
                                                    "Album_Name = 'Blue'")});
        QCOMPARE(report.copied, 3);
        QCOMPARE(Exported(), QStringList({"Nova/Blue/01 A (2).wma", "Nova/Blue/01 A.wma",
                                          "Nova/Blue/02 B.wma"}));
    }

    void namesAreMadeSafeForTheFileSystem() {
        // Characters that a file name may not hold are dropped, not replaced: "What? Why: 1/2"
        // becomes "What Why 12" and "<Red|Live>" becomes "RedLive". The slash matters most, since
        // it would otherwise start another folder.
        Db().ExecuteBatch(QStringLiteral("UPDATE songinfo SET DB_Song_Title = 'What? Why: 1/2' "
                                         "WHERE DB_Song_ID = %1")
                              .arg(songs_["C"]));
        Db().ExecuteBatch(QStringLiteral(
            "UPDATE albumartist SET Album_Artist_Name = '..' WHERE Album_Artist_Name = 'Echo'"));
        Db().ExecuteBatch(
            QStringLiteral("UPDATE album SET Album_Name = '<Red|Live>' WHERE Album_Name = 'Red'"));
        const SongExportReport report = Export({QStringLiteral("SID_%1").arg(songs_["C"])});
        QCOMPARE(report.copied, 1);
        const QStringList files = Exported();
        QCOMPARE(files.size(), 1);
        // ".." has nothing left and becomes digits; no part climbs out of the folder.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{9}/RedLive/What Why 12\\.wma$"))
                     .match(files[0])
                     .hasMatch(),
                 qPrintable(files[0]));
        // Only the path is cleaned; the title in the header keeps its characters.
        QCOMPARE(ReadBack(files[0]).title, QStringLiteral("What? Why: 1/2"));
    }

    void cancelStopsBetweenSongs() {
        int asked = 0;
        // The first two questions get "no" (1 > 2 and 2 > 2 are false) and the third gets "yes".
        // With one question ahead of each song, B and C are copied and A is not.
        f_->host.onCancelAsked = [&] { f_->host.cancelRequested = ++asked > 2; };
        const SongExportReport report = Export(
            {QStringLiteral("/Playlist/%1").arg(trip_), QStringLiteral("SID_%1").arg(songs_["A"])});
        QVERIFY(report.cancelled);
        QCOMPARE(report.copied, 2);
        // Both songs of Trip were copied before the cancel, yet its playlist file must not be
        // written.
        QVERIFY(report.playlists.isEmpty());
        // Whole files only: no partial one, no playlist.
        QCOMPARE(Exported(), QStringList({"Echo/Red/C.wma", "Nova/Blue/02 B.wma"}));
    }

    // Each song meets a different problem: A's file is gone from the card, C's has no header that
    // could be rewritten, and writing B's copy fails. Only A and B are left out; C is copied byte
    // for byte and reported as such.
    void songsThatCannotBeCopiedAreListedAndTheRestCopied() {
        const QString fileA = CardFile(QStringLiteral("A"));
        const QString fileC = CardFile(QStringLiteral("C"));
        QVERIFY(QFile::remove(fileA));
        WriteFile(fileC, "not a header at all");
        // This text occurs in the copy's name, "02 B.wma", but not in the card's "B.wma", so it is
        // the writing of the copy that fails.
        f_->files.failWriteFile << QStringLiteral("02 B");

        const SongExportReport report = Export({QStringLiteral("/All songs")});
        // C counts as copied although it is also listed in copiedAsIs. The reports name the files
        // on the card, not the targets.
        QCOMPARE(report.copied, 1);
        QCOMPARE(report.leftOut.size(), 2);
        QCOMPARE(report.leftOut[0].path, fileA);
        QCOMPARE(report.leftOut[1].path, CardFile(QStringLiteral("B")));
        QCOMPARE(report.copiedAsIs.size(), 1);
        QCOMPARE(report.copiedAsIs[0].path, fileC);
        QCOMPARE(report.copiedAsIs[0].reason, QString(texts::kExportHeaderNotRewritten));
        QCOMPARE(Exported(), QStringList({"Echo/Red/C.wma"}));
        QCOMPARE(FileBytes(out_ + QStringLiteral("/Echo/Red/C.wma")),
                 QByteArray("not a header at all"));
    }

    void theCardFolderIsRefused() {
        // The target's path begins with that of the card folder. The refusal must come before
        // anything is created, which the check for out_ confirms.
        out_ = f_->card.CardFolder() + QStringLiteral("backup");
        QVERIFY_THROWS_EXCEPTION(Error, Export({QStringLiteral("/All songs")}));
        QVERIFY(!QFile::exists(out_));
    }

    void copiesOfRealSongsPlayAsTheirOriginals() {
        // The WMA encoder is an optional part of FFmpeg, so a build without it skips the test
        // instead of failing it.
        if (!HasEncoder("wmav2")) {
            QSKIP("this FFmpeg has no WMA encoder");
        }
        const QString fileB = CardFile(QStringLiteral("B"));
        // An encoded file takes the place of the one from init(), so that there is real audio to
        // decode before and after the export.
        QVERIFY(QFile::remove(fileB));
        AudioFileSpec wma;
        wma.encoder = "wmav2";
        wma.muxer = "asf";
        WriteAudioFile(fileB, wma);
        const Playback original = Play(fileB);

        const SongExportReport report = Export({QStringLiteral("SID_%1").arg(songs_["B"])});
        // A plain copy would also play like its original, so this and the genre check at the end
        // make sure that the header really was rewritten.
        QVERIFY(report.copiedAsIs.isEmpty());
        const Playback copy = Play(out_ + QStringLiteral("/Nova/Blue/02 B.wma"));
        QCOMPARE(copy.codec, original.codec);
        QCOMPARE(copy.samples, original.samples);
        QCOMPARE(copy.decodeErrors, 0);
        QCOMPARE(copy.peak, original.peak);
        QCOMPARE(ReadBack(QStringLiteral("Nova/Blue/02 B.wma")).genre, QStringLiteral("Pop"));
    }
};

QTEST_GUILESS_MAIN(SongExportTest)
#include "song_export_test.moc"
