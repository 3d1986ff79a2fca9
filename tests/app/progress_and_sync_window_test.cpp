#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <thread>

#include "app/main_window.h"
#include "card_state.h"
#include "library/library_db.h"
#include "samples.h"
#include "window_fixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// What the status bar showed of a progress at one moment.
struct Glimpse {
    QString text;
    bool cancelVisible = false;
    QString caption;
};

// A started window, connected unless told otherwise.
struct ConnectedWindow : WindowFixture {
    explicit ConnectedWindow(const QStringList& settingsLines = {}, bool connect = true)
        : WindowFixture(settingsLines) {
        Start();
        if (connect) {
            window->ConnectAuto();
        }
        files.freeBytes = quint64(1) << 32;
    }
    QLabel* ProgressText() { return window->findChild<QLabel*>(QStringLiteral("progressText")); }
    QProgressBar* ProgressBar() {
        return window->findChild<QProgressBar*>(QStringLiteral("progressBar"));
    }
    QPushButton* Cancel() {
        return window->findChild<QPushButton*>(QStringLiteral("progressCancel"));
    }
    bool ProgressShown() { return ProgressBar()->isVisible(); }
    QString Value(const char* sql) {
        return window->Session().Db().QueryRow(QString::fromUtf8(sql)).value().toString();
    }
    QString Music(const QString& name = {}) {
        return home.filePath(QStringLiteral("music")) + (name.isEmpty() ? name : u'/' + name);
    }
    // Runs `atEachPass` at each event pass of what runs next, until StopWatching.
    void Watch(const std::function<void()>& atEachPass) {
        watch = std::make_unique<QTimer>();
        watch->setInterval(0);
        QObject::connect(watch.get(), &QTimer::timeout, atEachPass);
        watch->start();
    }
    void StopWatching() { watch.reset(); }
    int CardFiles() {
        int found = 0;
        for (QDirIterator it(card.SongFolder(), QDir::Files, QDirIterator::Subdirectories);
             it.hasNext(); it.next()) {
            ++found;
        }
        return found;
    }
    Glimpse Look() {
        return {ProgressText()->text(), Cancel()->isVisible(), window->windowTitle()};
    }
    // The second song file's copy, once begun, waits until `released`: the test acts while
    // the import copies.
    void HoldTheSecondCopy() {
        files.beforeChange = [this](const QString& kind, const QString& path) {
            if (kind == QStringLiteral("copy") && path.contains(QStringLiteral("/WM/")) &&
                ++copies == 2) {
                secondWaits = true;
                while (!released) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            }
        };
    }

    std::unique_ptr<QTimer> watch;
    std::atomic<bool> secondWaits{false};
    std::atomic<bool> released{false};
    int copies = 0;  // on the copying thread
};

}  // namespace

// The window's progress bar with its Cancel, and Tools > "Folder synchronization...".
class ProgressAndSyncWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cancelStopsTheImportAfterTheFileUnderWay() {
        ConnectedWindow f;
        WriteGeneratedWmaFiles(f.Music(), 4);
        // Cancel is pressed while the second file copies, which waits until the import has
        // seen it (at the next event pass); the first showed the bar.
        bool pressed = false;
        f.HoldTheSecondCopy();
        f.clock.Advance(1000);  // the caption's last update was at connect
        QList<Glimpse> seen;
        f.Watch([&] {
            if (f.ProgressShown()) {
                seen.append(f.Look());
            }
            if (pressed) {
                f.released = true;
            } else if (f.secondWaits && f.Cancel()->isVisible()) {
                QTest::mouseClick(f.Cancel(), Qt::LeftButton);
                QVERIFY(!f.Cancel()->isEnabled());
                pressed = true;
            }
        });

        f.window->ImportDropped({f.Music()});
        f.StopWatching();

        QVERIFY(pressed);
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo"), QStringLiteral("2"));
        QCOMPARE(f.CardFiles(), 2);
        QCOMPARE(f.Value("SELECT count(*) FROM playlist_item"), QStringLiteral("2"));
        // The bar said what was copied, with its Cancel, while the caption kept its own words.
        const auto copying = std::find_if(seen.begin(), seen.end(), [](const Glimpse& glimpse) {
            return glimpse.text.startsWith(QStringLiteral("copied 1 of 4 files, "));
        });
        QVERIFY(copying != seen.end());
        QVERIFY(copying->cancelVisible);
        QVERIFY2(copying->caption.startsWith(QStringLiteral("Docomo Orvane [Files copying - ")),
                 qPrintable(copying->caption));
        QVERIFY(std::any_of(seen.begin(), seen.end(), [](const Glimpse& glimpse) {
            return glimpse.text.startsWith(QStringLiteral("read ")) && !glimpse.cancelVisible;
        }));
        // Once it ended: no bar, no Cancel, the plain caption, and the count of what was left.
        QVERIFY(!f.ProgressShown());
        QVERIFY(!f.Cancel()->isVisible());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Docomo Orvane"));
        QVERIFY(f.prompt.shown.isEmpty());
        bool told = false;
        for (int tick = 0; tick < 400 && !told; ++tick) {
            f.window->NotifyTick();
            told = f.window->PanelText(3).startsWith(QStringLiteral("Import cancelled: 2 songs"));
        }
        QVERIFY(told);
    }

    // Closing the window while an import copies asks first. Yes stops the import as its
    // Cancel does, and the window closes once it has, writing the library back; No lets the
    // import go on and the window stay.
    void closingDuringAnImportAsksToStopIt_data() {
        QTest::addColumn<bool>("stop");
        QTest::newRow("stop and quit") << true;
        QTest::newRow("go on") << false;
    }
    void closingDuringAnImportAsksToStopIt() {
        QFETCH(bool, stop);
        ConnectedWindow f;
        WriteGeneratedWmaFiles(f.Music(), 4);
        // The window is closed while the second file copies, which waits until the import
        // has seen the answer (at the next event pass).
        bool closeTried = false;
        bool closedAtOnce = true;
        f.HoldTheSecondCopy();
        f.clock.Advance(1000);  // the caption's last update was at connect
        f.prompt.SetNextAnswer(stop);
        f.Watch([&] {
            if (closeTried) {
                f.released = true;
            } else if (f.secondWaits && f.Cancel()->isVisible()) {
                closedAtOnce = f.window->close();
                closeTried = true;
            }
        });

        f.window->ImportDropped({f.Music()});
        f.StopWatching();

        QVERIFY(closeTried);
        QVERIFY(!closedAtOnce);  // it waits for the import to end
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].text,
                 QStringLiteral("An operation is running. Stop it and quit?"));
        QVERIFY(!f.prompt.shown[0].defaultYes);
        f.window->NotifyTick();
        QCOMPARE(f.prompt.shown.size(), 1);  // quitting is not asked twice
        QCOMPARE(f.window->Session().IsConnected(), !stop);
        QCOMPARE(f.window->isVisible(), !stop);
        QCOMPARE(SongsOnCard(f.card), stop ? 2 : 0);
        if (!stop) {
            QCOMPARE(f.Value("SELECT count(*) FROM songinfo"), QStringLiteral("4"));
            f.prompt.SetNextAnswer(true);
            QVERIFY(f.window->close());
            QCOMPARE(SongsOnCard(f.card), 4);
        }
        QCOMPARE(SongFilesOnCard(f.card), SongFilesNamed(f.card));
    }

    void connectShowsTheLibraryCopyInTheStatusBarOnly() {
        ConnectedWindow f({}, false);
        QList<Glimpse> seen;
        f.Watch([&] {
            if (f.ProgressShown()) {
                seen.append(f.Look());
            }
        });

        f.window->ConnectAuto();
        f.StopWatching();

        QVERIFY(!seen.isEmpty());
        QVERIFY2(seen[0].text.startsWith(QStringLiteral("Reading the card's library: ")),
                 qPrintable(seen[0].text));
        QVERIFY(!seen[0].cancelVisible);
        QCOMPARE(seen[0].caption, QStringLiteral("Docomo Orvane"));
        QVERIFY(!f.ProgressShown());
    }

    void folderSyncExplainsItselfTheFirstTimeOnly_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("explained");
        QTest::newRow("never shown") << "FSHelp = 0" << true;
        QTest::newRow("no settings yet") << QString() << true;
        QTest::newRow("shown before") << "FSHelp = 1" << false;
    }
    void folderSyncExplainsItselfTheFirstTimeOnly() {
        QFETCH(QString, stored);
        QFETCH(bool, explained);
        ConnectedWindow f(stored.isEmpty() ? QStringList{} : QStringList{stored});

        f.window->SynchronizeFolder();  // the chooser is cancelled

        QCOMPARE(f.prompt.shown.size(), explained ? 1 : 0);
        if (explained) {
            QCOMPARE(f.prompt.shown[0].icon, Prompt::Icon::Information);
            QCOMPARE(f.prompt.shown[0].title, QStringLiteral("Folder synchronization"));
            QVERIFY(f.prompt.shown[0].text.contains(
                QStringLiteral("Also remove songs that are not in the folder")));
        }
        QCOMPARE(f.StoredSetting(QStringLiteral("FSHelp")), QStringLiteral("1"));
        QCOMPARE(f.dialogs.syncFolderStarts.size(), 1);

        f.window->SynchronizeFolder();
        QCOMPARE(f.prompt.shown.size(), explained ? 1 : 0);
        QCOMPARE(f.dialogs.syncFolderStarts.size(), 2);
    }

    // Removing is asked again, No the default, so that no Enter removes songs.
    void folderSyncShowsThePlanThenAddsAndRemoves_data() {
        QTest::addColumn<int>("answer");  // the preview: -1 cancelled, 0 add only, 1 remove too
        QTest::addColumn<bool>("removalConfirmed");
        QTest::addColumn<QString>("songs");
        QTest::newRow("cancelled") << -1 << false << "1";
        QTest::newRow("add only") << 0 << false << "4";
        QTest::newRow("add and remove") << 1 << true << "3";
        QTest::newRow("add and remove, then No") << 1 << false << "1";
    }
    void folderSyncShowsThePlanThenAddsAndRemoves() {
        QFETCH(int, answer);
        QFETCH(bool, removalConfirmed);
        QFETCH(QString, songs);
        ConnectedWindow f(
            {QStringLiteral("FSHelp = 1"), QStringLiteral("SyncFolder = /where/it/was")});
        TypicalWma old;
        old.title = QStringLiteral("Old Song");
        const QString oldFile = f.home.filePath(QStringLiteral("old/old.wma"));
        WriteFile(oldFile, TypicalWmaFile(old));
        f.window->ImportDropped({oldFile});
        WriteGeneratedWmaFiles(f.Music(), 3);
        f.dialogs.syncFolder = f.Music();
        if (answer >= 0) {
            f.dialogs.previewAnswer = answer == 1;
        }
        if (answer == 1) {
            f.prompt.SetNextAnswer(removalConfirmed);
        }

        f.window->SynchronizeFolder();

        QCOMPARE(f.dialogs.syncFolderStarts, QStringList{QStringLiteral("/where/it/was")});
        QCOMPARE(f.StoredSetting(QStringLiteral("SyncFolder")), f.Music());
        QCOMPARE(f.dialogs.previewed.size(), 1);
        QCOMPARE(f.dialogs.previewed[0].toAdd.size(), 3);
        QCOMPARE(f.dialogs.previewed[0].notInFolder.size(), 1);
        QCOMPARE(f.Value("SELECT count(*) FROM songinfo"), songs);
        QVERIFY(!f.ProgressShown());
        QCOMPARE(f.prompt.shown.size(), answer == 1 ? 1 : 0);
        if (answer == 1) {
            const FakePrompt::Shown& asked = f.prompt.shown[0];
            QVERIFY(asked.question);
            QVERIFY(!asked.defaultYes);
            QCOMPARE(asked.text,
                     QStringLiteral("Remove the songs on the phone that are not in the folder?"));
            QCOMPARE(asked.informative,
                     QStringLiteral("1 song and its file on the card will be deleted. The file "
                                    "goes when the library is written back to the card."));
        }
        QVERIFY(f.dialogs.reports.isEmpty());  // nothing was left out
    }

    void folderSyncNeedsALibrary() {
        WindowFixture f({QStringLiteral("FSHelp = 1")});
        f.Start();
        f.window->SynchronizeFolder();
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].text, QStringLiteral("You must connect to database first."));
        QVERIFY(f.dialogs.syncFolderStarts.isEmpty());
    }
};

QTEST_MAIN(ProgressAndSyncWindowTest)
#include "progress_and_sync_window_test.moc"
