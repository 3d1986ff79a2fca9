/*
 * Reads playlists in M3U, M3U8, PLS and XSPF form and compares their names and entries with
 * tables, then writes an M3U8 and reads it back. For the fixtures, Place copies the playlist and
 * makes its music files, Read runs the parser on the copy, and Relative turns the resulting paths
 * back into ones that do not depend on the temporary folder. The parser does not look at the disk
 * for the entries itself but asks a callback whether a path is a file.
 */
#include "playlist_files/playlist_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/error.h"

using namespace orvane;

namespace {

// An entry as the tests expect it: the path below the playlist's folder ("@" for none, a
// leading "/" for one outside it), the title, artist and album.
using Expected = QStringList;

}  // namespace

// The playlist files of other players, as tests/fixtures/playlists holds them: each copied
// into a folder of its own, "@DIR@" standing for that folder, beside the music files its
// entries name.
class PlaylistFileTest : public QObject {
    Q_OBJECT

private:
    // Shared by all slots, as Qt Test runs them on one object: music files made for one row are
    // still there for the rows after it.
    QTemporaryDir dir_;

    // The fixture copied into the test's folder; the files listed are made there.
    QString Place(const QString& fixture, const QStringList& musicFiles) {
        QFile source(QStringLiteral(ORVANE_PLAYLIST_FIXTURES "/") + fixture);
        // Failures in here return an empty path. Read cannot open that and returns an empty
        // playlist, so the test fails on its comparison instead of stopping the program.
        if (!source.open(QIODevice::ReadOnly)) {
            return {};
        }
        QByteArray bytes = source.readAll();
        // Done on the raw bytes, because the fixtures come in different encodings and decoding
        // them here would spoil what the tests are about.
        bytes.replace("@DIR@", dir_.path().toUtf8());
        const QString path = dir_.filePath(fixture);
        QFile target(path);
        if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size()) {
            return {};
        }
        // Opening for writing is enough to create each file. It stays empty, since the callback in
        // Read only asks whether it exists.
        for (const QString& music : musicFiles) {
            QDir().mkpath(QFileInfo(dir_.filePath(music)).path());
            QFile file(dir_.filePath(music));
            if (!file.open(QIODevice::WriteOnly)) {
                return {};
            }
        }
        return path;
    }

    // Needs a path whose extension is a known playlist format, because the optional format is
    // dereferenced unchecked. The path is also handed to the parser, which resolves relative
    // entries against its folder.
    PlaylistFile Read(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return ReadPlaylistFile(file.readAll(), path, *PlaylistFormatOf(path),
                                [](const QString& p) { return QFileInfo(p).isFile(); });
    }

    QString Relative(const QString& path) {
        if (path.isEmpty()) {
            return QStringLiteral("@");
        }
        // The slash is part of the prefix, so a neighbouring folder whose name merely begins like
        // this one is not cut. A path outside the folder comes back whole.
        const QString prefix = dir_.path() + u'/';
        return path.startsWith(prefix) ? path.mid(prefix.size()) : path;
    }

private Q_SLOTS:
    void otherPlayersPlaylists_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("music");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<Expected>>("entries");
        const QString one = QStringLiteral("Music/Nova/One.mp3");
        const QString two = QStringLiteral("Music/Nova/Two.mp3");
        const QString unicode = QStringLiteral("Music/Iris/\u00dcn\u00efcode Song.flac");

        // The stream still yields an entry with its title, but with an empty path, which Relative
        // shows as "@".
        QTest::newRow("VLC m3u8: absolute paths, a stream, a file URL, extended lines")
            << "vlc.m3u8" << QStringList{one, unicode} << QString()
            << QList<Expected>{{one, "One", "Nova", ""},
                               {"@", "Radio Nova", "", ""},
                               {unicode, "\u00dcn\u00efcode Song", "Iris", ""}};
        // The second song lies on a Windows drive, not below the test folder, so its path is
        // expected whole and with forward slashes.
        QTest::newRow("Winamp m3u: Windows-1252, Windows paths, CR LF")
            << "winamp.m3u" << QStringList{QStringLiteral("Music/Caf\u00e9 Tacvba/Eres.mp3")}
            << QString()
            << QList<Expected>{
                   {"Music/Caf\u00e9 Tacvba/Eres.mp3", "Eres", "Caf\u00e9 Tacvba", ""},
                   {"C:/Users/me/Music/Bj\u00f6rk/J\u00f3ga.mp3", "J\u00f3ga", "Bj\u00f6rk", ""}};
        // The music file made for this row matters: its existence is what tells the parser that
        // Shift_JIS was the right reading of the bytes.
        QTest::newRow("Japanese m3u: Shift_JIS, chosen by the file it names")
            << "japanese.m3u" << QStringList{QStringLiteral("\u97f3\u697d/\u66f2\u540d.mp3")}
            << QString()
            << QList<Expected>{
                   {"\u97f3\u697d/\u66f2\u540d.mp3", "\u66f2\u540d", "\u6b4c\u624b", ""}};
        // An entry that climbs out of the playlist's folder is expected as an absolute path with
        // the step upwards resolved.
        QTest::newRow("plain m3u: byte-order mark, no header, a comment, a path above")
            << "plain.m3u" << QStringList{two} << QString()
            << QList<Expected>{{two, "", "", ""},
                               {ParentOfDir() + QStringLiteral("/outside.mp3"), "", "", ""}};
        QTest::newRow("Audacious m3u: playlist name, artist and album lines")
            << "audacious.m3u" << QStringList{one} << QStringLiteral("Morning")
            << QList<Expected>{{one, "One", "Nova", "Blue"}};
        QTest::newRow("Rhythmbox pls: numbered entries out of order, a file URL, its title")
            << "rhythmbox.pls" << QStringList{one, two} << QStringLiteral("Road trip")
            << QList<Expected>{{one, "One", "Nova", ""}, {two, "Two", "", ""}};
        // Entries follow the order of the tracks, and a track without a location is kept for its
        // title.
        QTest::newRow("VLC xspf: file URL, relative URI, extensions, a track without location")
            << "vlc.xspf" << QStringList{one, unicode} << QStringLiteral("Evening")
            << QList<Expected>{{unicode, "\u00dcn\u00efcode Song", "Iris", "Red"},
                               {one, "One", "", ""},
                               {"@", "Lost", "", ""}};
    }
    void otherPlayersPlaylists() {
        QFETCH(QString, fixture);
        QFETCH(QStringList, music);
        QFETCH(QString, name);
        QFETCH(QList<Expected>, entries);
        const PlaylistFile file = Read(Place(fixture, music));
        QCOMPARE(file.name, name);
        // Each entry is flattened into the column order of Expected, so one comparison covers
        // number, order and content.
        QList<Expected> read;
        for (const PlaylistFileEntry& entry : file.entries) {
            read.append({Relative(entry.path), entry.title, entry.artist, entry.album});
        }
        QCOMPARE(read, entries);
    }

    void malformedXspfSaysWhere() {
        const QString path = Place(QStringLiteral("broken.xspf"), {});
        // QFAIL is reached when Read returns normally, which would also happen if the fixture
        // could not be copied. Only an Error whose message names a line passes.
        try {
            Read(path);
            QFAIL("no error");
        } catch (const Error& error) {
            QVERIFY2(error.message().contains(QStringLiteral("line ")),
                     qPrintable(error.message()));
        }
    }

    void formatsAreKnownByExtension_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("format");  // -1: none
        // Upper and lower case in the extension make no difference.
        QTest::newRow("m3u") << "/a/List.M3U" << int(PlaylistFormat::M3u);
        QTest::newRow("m3u8") << "/a/list.m3u8" << int(PlaylistFormat::M3u8);
        QTest::newRow("pls") << "list.pls" << int(PlaylistFormat::Pls);
        QTest::newRow("xspf") << "list.XSPF" << int(PlaylistFormat::Xspf);
        QTest::newRow("text") << "list.txt" << -1;
        // The file is called m3u but has no dot, hence no extension.
        QTest::newRow("no extension") << "/a/m3u" << -1;
    }
    void formatsAreKnownByExtension() {
        QFETCH(QString, path);
        QFETCH(int, format);
        const std::optional<PlaylistFormat> known = PlaylistFormatOf(path);
        // Compared as int so that -1 can stand for an empty optional, which no enum value could.
        QCOMPARE(known ? int(*known) : -1, format);
    }

    void writtenM3u8ReadsBackAsWritten() {
        // Lengths are in milliseconds and written as rounded seconds: 215400 gives 215 and 1500
        // gives 2, while -1 for an unknown length stays -1.
        const QList<M3uEntry> entries = {
            {QStringLiteral("Nova/Blue/One_123.wma"), 215400, QStringLiteral("Nova"),
             QStringLiteral("One")},
            {QStringLiteral("#1 Hit.wma"), 1500, QStringLiteral("Iris"),
             QStringLiteral("Line\nbreak")},
            {QStringLiteral("/media/card/\u66f2.wma"), -1, QString(), QStringLiteral("\u66f2")}};
        const QByteArray bytes = WriteM3u8(QStringLiteral("Mix \u00e9"), entries);
        // The line break in a title becomes a blank, as it would otherwise split the line. A file
        // name starting with # gets ./ in front, or it would read as a comment. Without an artist
        // the title stands alone, with no dash.
        QCOMPARE(bytes, QStringLiteral("#EXTM3U\n#PLAYLIST:Mix \u00e9\n"
                                       "#EXTINF:215,Nova - One\nNova/Blue/One_123.wma\n"
                                       "#EXTINF:2,Iris - Line break\n./#1 Hit.wma\n"
                                       "#EXTINF:-1,\u66f2\n/media/card/\u66f2.wma\n")
                            .toUtf8());
        // The callback denies every file, yet the paths below are still resolved: an entry need
        // not exist to be read.
        const PlaylistFile read =
            ReadPlaylistFile(bytes, QStringLiteral("/music/list.m3u8"), PlaylistFormat::M3u8,
                             [](const QString&) { return false; });
        QCOMPARE(read.name, QStringLiteral("Mix \u00e9"));
        QCOMPARE(read.entries.size(), 3);
        QCOMPARE(read.entries[0].path, QStringLiteral("/music/Nova/Blue/One_123.wma"));
        // The ./ added when writing is gone again once the path is resolved.
        QCOMPARE(read.entries[1].path, QStringLiteral("/music/#1 Hit.wma"));
        QCOMPARE(read.entries[2].path, QStringLiteral("/media/card/\u66f2.wma"));
        QCOMPARE(read.entries[0].artist, QStringLiteral("Nova"));
        QCOMPARE(read.entries[0].title, QStringLiteral("One"));
    }

private:
    // Used for the entry that points above the playlist's folder.
    QString ParentOfDir() const { return QFileInfo(dir_.path()).path(); }
};

QTEST_GUILESS_MAIN(PlaylistFileTest)
#include "playlist_file_test.moc"
