/*
 * Copies songs off the card by right-clicking rows in a connected window. The fake menu answers
 * with the copy command and the fake folder dialog with `out`, so one right click runs a whole
 * copy. What came of it is read in three places: the files below `out`, the notices in status bar
 * panel 3, and the reports and prompts the fakes recorded. A test that wants a damaged or missing
 * song changes the card's files before that click.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "asf/asf_meta.h"
#include "asf/property_matches.h"
#include "browser/context_menus.h"
#include "library/playlists.h"
#include "samples.h"
#include "songs_window.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// A connected window (SongsWindow) whose songs' files hold real headers, with "Copy to
// computer..." chosen from every menu and the folder `out` chosen for it.
struct CopyWindow : SongsWindow {
    // Only a path at first: nothing here creates the folder, so its absence shows that no copy was
    // made.
    QString out;

    // The SongsWindow part is complete before this body runs, so the card, the fake dialogs and
    // the window can be used here. The folder and menu choice stay in force for later clicks until
    // a test changes them.
    CopyWindow() {
        for (const char* title : {"Alpha", "Beta", "Gamma"}) {
            WriteFile(CardFile(title), TypicalWmaFile());
        }
        out = home.filePath(QStringLiteral("copies"));
        dialogs.copyFolder = out;
        dialogs.menuChoice = static_cast<int>(ItemCommand::CopyToComputer);
        // With the timer running, a notice could pass between two looks of a test. Stopped, the
        // notices move only when a test calls NotifyTick().
        window->findChild<QTimer*>(QStringLiteral("NotifyTimer"))->stop();
    }
    // Beta lies under Bob/Second, any other title under Ann/First: "Gamma" gives the song folder
    // followed by "Ann/First/Gamma.wma". The song folder has to end with a slash, since none is
    // added.
    QString CardFile(const char* title) {
        const QString artist = QString::fromLatin1(title) == u"Beta" ? QStringLiteral("Bob/Second/")
                                                                     : QStringLiteral("Ann/First/");
        return card.SongFolder() + artist + QLatin1String(title) + QStringLiteral(".wma");
    }
    // The files below the copy folder, relative to it, sorted.
    QStringList Copies() {
        QStringList files;
        QDirIterator it(out, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // The extra 1 drops the slash after the folder: with `out` as "/x/copies",
            // "/x/copies/Mix.m3u8" becomes "Mix.m3u8".
            files.append(it.next().mid(out.size() + 1));
        }
        // QDirIterator promises no order, so without sorting the comparisons could fail by chance.
        files.sort();
        return files;
    }
    // Whether status bar panel 3 comes to show `text` within a few ticks.
    bool Notices(const QString& text) {
        // Other texts on the way are passed over, and a later call goes on from where this one
        // stopped. The limit turns a notice that never comes into a failed check instead of an
        // endless loop.
        for (int tick = 0; tick < 100; ++tick) {
            window->NotifyTick();
            if (window->PanelText(3) == text) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace

// "Copy to computer..." at the foot of the rows' menus, answered through the fake dialogs and
// prompt.
class CopyWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyRowsMenuEndsWithCopyToComputer_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("row");
        QTest::newRow("song") << "/All songs"
                              << "Beta";
        QTest::newRow("album") << "/Album"
                               << "First";
        QTest::newRow("artist") << "/Artist"
                                << "Ann";
        QTest::newRow("genre") << "/Genre"
                               << "Rock";
        // The 1 only marks the place of the artist's id, which is not known until the library
        // exists; the test puts the real one in.
        QTest::newRow("album of an artist") << "/Artist/1"
                                            << "First";
    }
    void everyRowsMenuEndsWithCopyToComputer() {
        QFETCH(QString, level);
        QFETCH(QString, row);
        CopyWindow f;
        if (level == u"/Artist/1") {
            level = QStringLiteral("/Artist/") +
                    f.Value(QStringLiteral("SELECT FK_Artist_ID FROM artist WHERE "
                                           "Artist_Name = 'Ann'"));
        }
        f.dialogs.copyFolder.clear();  // the folder dialog cancelled: nothing copied
        f.Open(level);
        f.Click(f.RowOfText(row), 2, Qt::RightButton);
        QCOMPARE(f.dialogs.shownMenus.size(), 1);
        // Only the last two entries are compared, since what stands above them differs from one
        // kind of row to another.
        QCOMPARE(f.dialogs.shownMenus[0].mid(f.dialogs.shownMenus[0].size() - 2), kCopyItems);
        // Shows that the command got as far as asking for a folder, so the missing folder below is
        // due to the cancel and not to a command that never ran.
        QCOMPARE(f.dialogs.copyFolderAsked, 1);
        QVERIFY(!QDir(f.out).exists());
    }

    void theRowsSongsAreCopiedAndTheCopyIsNoticed() {
        CopyWindow f;
        f.Open(QStringLiteral("/Album"));
        f.Click(f.RowOfText(QStringLiteral("First")), 2, Qt::RightButton);
        QCOMPARE(f.Copies(), QStringList({"Ann/First/Alpha.wma", "Ann/First/Gamma.wma"}));
        ASFMeta meta;
        meta.ASF(f.out + QStringLiteral("/Ann/First/Gamma.wma"));
        // All three files on the card were given the same header, so a title that fits this song
        // must have been written into the copy from the library.
        QCOMPARE(FirstPropertyMatch(meta, {"songtitle"}), QStringLiteral("Gamma"));
        QCOMPARE(FirstPropertyMatch(meta, {"genre"}), QStringLiteral("Rock"));
        QVERIFY(f.Notices(QStringLiteral("2 songs copied to %1.").arg(f.out)));
        QVERIFY(f.prompt.shown.isEmpty());
        QVERIFY(f.dialogs.reports.isEmpty());

        // Again, with the song row: there already.
        f.Open(QStringLiteral("/All songs"));
        // Alpha was copied with its album above, so this run finds it in place: 0 copied, 1 there
        // already.
        f.Click(f.RowOfText(QStringLiteral("Alpha")), 2, Qt::RightButton);
        QVERIFY(f.Notices(
            QStringLiteral("0 songs copied to %1. 1 song was there already.").arg(f.out)));
    }

    // The menu of one of several selected rows copies the songs of them all, each once.
    void theSelectedRowsAreCopiedTogether() {
        CopyWindow f;
        f.Open(QStringLiteral("/All songs"));
        f.Click(f.RowOfText(QStringLiteral("Alpha")), 2);
        // Ctrl adds Beta to the selection that the click on Alpha made; a plain click would
        // replace it.
        QTest::mouseClick(f.List().viewport(), Qt::LeftButton, Qt::ControlModifier,
                          f.CellCentre(f.RowOfText(QStringLiteral("Beta")), 2));
        // The right click lands on a row that is already selected and must leave the selection
        // whole, or Alpha would be missing from the copies.
        f.Click(f.RowOfText(QStringLiteral("Beta")), 2, Qt::RightButton);
        QCOMPARE(f.dialogs.copyFolderAsked, 1);
        QCOMPARE(f.Copies(), QStringList({"Ann/First/Alpha.wma", "Bob/Second/Beta.wma"}));
        QVERIFY(f.Notices(QStringLiteral("2 songs copied to %1.").arg(f.out)));

        // Every artist, with the ".." row, which has no songs: Gamma is the one left to copy.
        f.Open(QStringLiteral("/Artist"));
        QTest::keyClick(&f.List(), Qt::Key_A, Qt::ControlModifier);
        f.Click(f.RowOfText(QStringLiteral("Ann")), 2, Qt::RightButton);
        QCOMPARE(f.Copies(), QStringList({"Ann/First/Alpha.wma", "Ann/First/Gamma.wma",
                                          "Bob/Second/Beta.wma"}));
        // Three songs are selected through their artists. Alpha and Beta lie in the folder from
        // the first copy, which leaves 1 copied and 2 there already.
        QVERIFY(f.Notices(
            QStringLiteral("1 song copied to %1. 2 songs were there already.").arg(f.out)));
    }

    void songsThatNeedALookAreReported() {
        CopyWindow f;
        // Two different troubles for one artist: Alpha has no file to copy, while Gamma has one
        // whose header cannot be read.
        QVERIFY(QFile::remove(f.CardFile("Alpha")));
        WriteFile(f.CardFile("Gamma"), "no header");
        f.Open(QStringLiteral("/Artist"));
        f.Click(f.RowOfText(QStringLiteral("Ann")), 2, Qt::RightButton);
        QCOMPARE(f.dialogs.reports.size(), 1);
        // Gamma counts as copied although it is also reported; only Alpha is left out of the
        // number.
        QCOMPARE(f.dialogs.reports[0].summary,
                 QStringLiteral("1 song copied to %1. Some songs need your attention:").arg(f.out));
        QCOMPARE(f.dialogs.reports[0].lines.size(), 2);
        // Only the path and the colon are compared here; the reason that follows is left open.
        QVERIFY(f.dialogs.reports[0].lines[0].startsWith(f.CardFile("Alpha") + u':'));
        QCOMPARE(f.dialogs.reports[0].lines[1],
                 f.CardFile("Gamma") +
                     QStringLiteral(": copied as it is: its header could not be read to write "
                                    "the library's values into it"));
        QCOMPARE(f.Copies(), QStringList({"Ann/First/Gamma.wma"}));
    }

    void aPlaylistGetsItsFile() {
        CopyWindow f;
        const qint32 mix = CreatePlaylist(f.Db(), QStringLiteral("Mix"));
        // An entry takes the song's id, which the library gave out, so it is looked up by title.
        InsertPlaylistEntries(
            f.Db(), mix,
            {f.Value(QStringLiteral("SELECT DB_Song_ID FROM songinfo WHERE DB_Song_Title = "
                                    "'Beta'"))
                 .toInt()});
        f.Open(QStringLiteral("/Playlist"));
        f.Click(f.RowOfText(QStringLiteral("Mix")), 2, Qt::RightButton);
        // The playlist's file lies at the top of the folder, beside the artists' folders, and the
        // notice below does not count it as a song.
        QCOMPARE(f.Copies(), QStringList({"Bob/Second/Beta.wma", "Mix.m3u8"}));
        QVERIFY(f.Notices(QStringLiteral("1 song copied to %1.").arg(f.out)));
    }
};

QTEST_MAIN(CopyWindowTest)
#include "copy_window_test.moc"
