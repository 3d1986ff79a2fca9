/*
 * Exports songs from a fixture card to a folder and checks the copies, the playlist file, the
 * messages and the exit status. init() puts three library records and their files on the card and
 * chooses a destination that does not exist yet. Tests then call Run() with the command's words,
 * naming songs by key where needed. Refused exports must leave the destination uncreated, and a
 * successful one must leave the card unchanged.
 */
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "asf/asf_meta.h"
#include "asf/property_matches.h"
#include "cli_runner.h"
#include "fixture_card.h"
#include "samples.h"
#include "three_songs.h"

using namespace orvane;
using namespace orvane::test;

// orvane-cli export, on a fixture card whose library holds One and Two by Nova on Blue and
// Three by Iris on Red.
class ExportCommandTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<FixtureCard> card_;
    // Library keys of the songs, looked up by title in lower case.
    QHash<QString, qint32> keys_;
    // Only a path: init() does not create the folder, so a test can tell from its existence
    // whether the command did.
    QString dest_;

    // The program's home is a subfolder beside dest_, so its own files do not turn up among the
    // exported ones.
    CliRun Run(QStringList args) {
        args.prepend(card_->Root());
        args.prepend(QStringLiteral("--card"));
        return RunCliCommand(args, home_->filePath(QStringLiteral("home")));
    }
    // A title that is not in the map would give "0", because operator[] inserts a default value.
    QString Key(const QString& title) { return QString::number(keys_[title.toLower()]); }
    // Every file below `folder`, relative to it, with its bytes.
    static QMap<QString, QByteArray> FilesBelow(const QString& folder) {
        // The map sorts by path, which gives keys() a fixed order to compare, whatever order the
        // folder is read in.
        QMap<QString, QByteArray> files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Drops the folder and the slash after it: with folder "/a/b", the path
            // "/a/b/Red/Three.wma" becomes "Red/Three.wma". The folder must therefore be passed
            // without a trailing slash.
            files.insert(path.mid(folder.size() + 1), FileBytes(path));
        }
        return files;
    }

private Q_SLOTS:
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        card_ = std::make_unique<FixtureCard>();
        keys_ = AddThreeSongs(*card_);
        for (const char* file : {"Nova/Blue/One.wma", "Nova/Blue/Two.wma", "Iris/Red/Three.wma"}) {
            WriteFile(card_->SongFolder() + QLatin1String(file), TypicalWmaFile());
        }
        dest_ = home_->filePath(QStringLiteral("backup"));
    }

    void exportCopiesTheSongsAndLeavesTheCardAsItWas() {
        // Paths and bytes of the whole card, compared again after the export to show that nothing
        // was added, removed or altered.
        const QMap<QString, QByteArray> card = FilesBelow(card_->Root());
        const CliRun run = Run({QStringLiteral("export"), dest_});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("Copied 3 songs to %1\n").arg(dest_));
        QCOMPARE(FilesBelow(dest_).keys(),
                 QStringList({"Iris/Red/Three.wma", "Nova/Blue/One.wma", "Nova/Blue/Two.wma"}));
        // The three files on the card were written with identical bytes, so the copy is checked
        // for Three's own title and genre.
        ASFMeta meta;
        meta.ASF(dest_ + QStringLiteral("/Iris/Red/Three.wma"));
        QCOMPARE(FirstPropertyMatch(meta, {"genre"}), QStringLiteral("Jazz"));
        QCOMPARE(FirstPropertyMatch(meta, {"songtitle"}), QStringLiteral("Three"));
        QCOMPARE(FilesBelow(card_->Root()), card);

        // Exporting again to the same folder copies nothing and still succeeds.
        const CliRun again = Run({QStringLiteral("export"), dest_});
        QCOMPARE(again.status, 0);
        QCOMPARE(again.out,
                 QStringLiteral("Copied 0 songs to %1\n3 songs were there already\n").arg(dest_));
    }

    void rowsAndPlaylistsChooseTheSongs() {
        // The command prints the new playlist's key, which is trimmed of its newline and used in
        // the words below.
        const QString mix = Run({"playlist", "new", "Mix"}).out.trimmed();
        QCOMPARE(Run({"playlist", "add", mix, Key("Two"), Key("Three")}).status, 0);

        // The playlist brings Two and Three, and the SID_ word adds One: three songs in all. Only
        // the first two belong in Mix.m3u8, in the order they were added to the playlist.
        const CliRun run =
            Run({QStringLiteral("export"), dest_, "/Playlist/" + mix, "SID_" + Key("One")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out,
                 QStringLiteral("Copied 3 songs to %1\nPlaylist: %1/Mix.m3u8\n").arg(dest_));
        QCOMPARE(
            QString::fromUtf8(FileBytes(dest_ + QStringLiteral("/Mix.m3u8"))),
            QStringLiteral("#EXTM3U\n#PLAYLIST:Mix\n#EXTINF:180,Nova - Two\n"
                           "Nova/Blue/Two.wma\n#EXTINF:180,Iris - Three\nIris/Red/Three.wma\n"));
    }

    void wordsThatNameNoSongsAreRefused_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::newRow("no folder")
            << QStringList{} << 2 << QStringLiteral("usage: orvane-cli export");
        QTest::newRow("not a row")
            << QStringList{"backup", "Blue"} << 2 << QStringLiteral("usage: orvane-cli export");
        QTest::newRow("no such song")
            << QStringList{"backup", "999"} << 1
            << QStringLiteral("999 names no song of the library; nothing was copied");
        QTest::newRow("a list of folders")
            << QStringList{"backup", "/Artist"} << 1
            << QStringLiteral("/Artist names no song of the library; nothing was copied");
    }
    void wordsThatNameNoSongsAreRefused() {
        QFETCH(QStringList, words);
        QFETCH(int, status);
        QFETCH(QString, err);
        // The "backup" in the rows is a placeholder for the real destination, known only after
        // init(). The row without words has nothing to replace.
        if (!words.isEmpty()) {
            words[0] = dest_;
        }
        words.prepend(QStringLiteral("export"));
        const CliRun run = Run(words);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(err), qPrintable(run.err));
        // Even the words that are well formed but match no song must be turned down before the
        // folder is made.
        QVERIFY(!QFile::exists(dest_));
    }

    void aSongThatCannotBeCopiedIsNamedAndFails() {
        const QString one = card_->SongFolder() + QStringLiteral("Nova/Blue/One.wma");
        // The library still lists the song after its file is gone. The other two must be copied
        // all the same, and the run as a whole must fail.
        QVERIFY(QFile::remove(one));
        const CliRun run = Run({QStringLiteral("export"), dest_});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("orvane-cli: ") + one + QStringLiteral(": ")),
                 qPrintable(run.err));
        QCOMPARE(run.out, QStringLiteral("Copied 2 songs to %1\n").arg(dest_));
    }

    void theCardFolderIsRefused() {
        const QString inside = card_->CardFolder() + QStringLiteral("copies");
        const CliRun run = Run({QStringLiteral("export"), inside});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("cannot be copied into the card's folder")),
                 qPrintable(run.err));
        // The refusal has to come before anything is created on the card.
        QVERIFY(!QFile::exists(inside));
    }
};

QTEST_GUILESS_MAIN(ExportCommandTest)
#include "export_test.moc"
