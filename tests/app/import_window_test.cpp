/*
 * Drives the window's imports of dropped folders, chosen files and a chosen folder, and checks
 * what reaches the library, the list and the report. A test first sets the answers that the
 * fixture's `dialogs` will give, then calls the window or triggers a menu action, and last reads
 * the song count and what `dialogs` and `prompt` recorded. Those records pile up within one
 * fixture, so a second import in the same test is checked against the second report.
 */
#include <QAction>
#include <QLineEdit>
#include <QTest>

#include "samples.h"
#include "songs_window.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// A folder of two songs and a text file named as one.
QString MusicFolder(WindowFixture& f) {
    const QString music = f.home.filePath(QStringLiteral("music"));
    WriteGeneratedWmaFiles(music, 2);
    // The name ends in .wma but the text has no Windows Media header, so an import takes the
    // folder's two songs and skips this file.
    WriteFile(music + QStringLiteral("/notes.wma"), "These are no songs.\n");
    return music;
}

}  // namespace

class ImportWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void importThatLeftFilesOutEndsWithItsReport() {
        SongsWindow f;
        const QString music = MusicFolder(f);
        // The focus starts away from the list, so finding it there afterwards shows that the
        // import moved it.
        f.window->FilterBox().setFocus();
        QVERIFY(f.DropFolder(music));
        // Three songs of the fixture and the two generated ones; notes.wma adds none.
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo"), "5");
        QCOMPARE(f.dialogs.reports.size(), 1);
        QCOMPARE(f.dialogs.reports[0].summary,
                 QStringLiteral("1 file was not imported: 1 skipped."));
        QCOMPARE(f.dialogs.reports[0].lines,
                 QStringList{music + QStringLiteral("/notes.wma: not a WMA 9 file: it has no "
                                                    "Windows Media header")});
        QVERIFY(f.prompt.shown.isEmpty());
        QVERIFY(f.List().hasFocus());
        // The same files again: all are in the library now.
        QVERIFY(f.DropFolder(music));
        QCOMPARE(f.dialogs.reports.size(), 2);
        // 1 skipped + 2 already there = 3: a duplicate counts as not imported, under a reason of
        // its own.
        QCOMPARE(f.dialogs.reports[1].summary,
                 QStringLiteral("3 files were not imported: 1 skipped, 2 already in the "
                                "library."));
        QCOMPARE(f.dialogs.reports[1].lines.size(), 3);
        QVERIFY(f.dialogs.reports[1].lines[1].endsWith(QStringLiteral(": already in the library")));
    }

    void importOfEveryFileEndsWithoutAReport() {
        SongsWindow f;
        f.dialogs.importFiles = WriteGeneratedWmaFiles(f.home.filePath(QStringLiteral("music")), 2);
        f.window->ImportFiles();
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo"), "5");
        QVERIFY(f.dialogs.reports.isEmpty());
    }

    // "Import WMA folder..." (Ctrl+P): the chosen folder goes where a drop of it would.
    void importFolderImportsTheChosenFolderAsADrop() {
        SongsWindow f;
        f.dialogs.importFolder = MusicFolder(f);
        QAction* command = f.window->findChild<QAction*>(QStringLiteral("mnuImportWMAFolder"));
        QVERIFY(command->isEnabled());
        QCOMPARE(command->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        command->trigger();
        QCOMPARE(f.dialogs.folderAsked, 1);
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo"), "5");
        QCOMPARE(f.List().RowCount(), 6);
        QCOMPARE(f.dialogs.reports.size(), 1);
        // Cancelled: nothing happens.
        f.dialogs.importFolder.clear();
        // An empty folder path stands for the cancelled dialog: it is asked a second time, yet the
        // song count stays.
        command->trigger();
        QCOMPARE(f.dialogs.folderAsked, 2);
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo"), "5");
        QVERIFY(f.prompt.shown.isEmpty());
    }

    // Database > Convert other music to WMA 9: on, the file dialog opens on "Music files" and
    // other music is taken; off, the import is that of WMA files alone. Kept in the settings.
    void conversionCanBeTurnedOffAndIsRemembered_data() {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void conversionCanBeTurnedOffAndIsRemembered() {
        QFETCH(bool, on);
        SongsWindow f;
        auto* convert = f.window->findChild<QAction*>(QStringLiteral("mnuConvertOther"));
        QVERIFY(convert->isCheckable());
        QVERIFY(convert->isChecked());
        // The action starts checked, so for the "on" row a plain setChecked(true) would change
        // nothing. Going through the opposite value makes the last call a real change in both rows
        // before the stored setting is read.
        convert->setChecked(!on);
        convert->setChecked(on);
        QCOMPARE(f.StoredSetting(QStringLiteral("ConvertOther")), on ? "1" : "0");

        const QString music = MusicFolder(f);
        // No song comes of this file with either setting, so the count stays at 5; whether the
        // report names it is what tells the two apart.
        WriteFile(music + QStringLiteral("/noise.mp3"), "no frames here\n");
        f.dialogs.importFiles = {music + QStringLiteral("/noise.mp3")};
        f.window->ImportFiles();
        QCOMPARE(f.dialogs.importOnMusicFiles, QList<bool>{on});
        QVERIFY(f.DropFolder(music));
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo"), "5");
        const QString lines = f.dialogs.reports.last().lines.join(u'\n');
        QVERIFY2(lines.contains(QStringLiteral("noise.mp3")) == on, qPrintable(lines));

        // A second window is started from the setting's text alone, which checks the reading of it
        // as the stored value above checks the writing.
        WindowFixture next({QStringLiteral("ConvertOther = ") + (on ? "1" : "0")});
        next.Start();
        QCOMPARE(next.window->findChild<QAction*>(QStringLiteral("mnuConvertOther"))->isChecked(),
                 on);
    }

    void importFolderNeedsALibraryBeforeItsDialog() {
        WindowFixture f;
        f.Start();
        // The dialog has an answer ready; that it is not asked shows that the library is checked
        // first.
        f.dialogs.importFolder = MusicFolder(f);
        f.window->ImportFolder();
        QCOMPARE(f.dialogs.folderAsked, 0);
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].title, QStringLiteral("Docomo Orvane"));
        QCOMPARE(f.prompt.shown[0].text, QStringLiteral("You must connect to database first."));
    }
};

QTEST_MAIN(ImportWindowTest)
#include "import_window_test.moc"
