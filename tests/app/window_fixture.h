#pragma once

#include <QMenu>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "app/window_dialogs.h"
#include "fake_clock.h"
#include "fake_ejector.h"
#include "fake_prompt.h"
#include "faulty_file_system.h"
#include "fixed_volumes.h"
#include "fixture_card.h"
#include "settings/settings.h"
#include "sync/folder_sync.h"

namespace orvane::test {

// Answers the window's dialogs and popups as the test sets them, and records what was asked.
class FakeDialogs : public WindowDialogs {
public:
    QString ChooseLibraryFile(QWidget*) override { return libraryFile; }
    QStringList ChooseImportFiles(QWidget*, bool convertOther) override {
        ++importAsked;
        importOnMusicFiles.append(convertOther);
        return importFiles;
    }
    QString ChooseImportFolder(QWidget*) override {
        ++folderAsked;
        return importFolder;
    }
    void ShowImportReport(QWidget*, const QString& summary, const QStringList& lines) override {
        reports.append({summary, lines});
    }
    QString ChooseSyncFolder(QWidget*, const QString& start) override {
        syncFolderStarts.append(start);
        return syncFolder;
    }
    std::optional<bool> PreviewFolderSync(QWidget*, const FolderSyncPlan& plan) override {
        previewed.append(plan);
        return previewAnswer;
    }
    int PopupMenu(QMenu& menu, QPoint) override {
        QStringList texts;
        for (const QAction* action : menu.actions()) {
            texts.append(action->text());
            if (action->menu() != nullptr) {
                QStringList items;
                for (const QAction* item : action->menu()->actions()) {
                    items.append(item->text());
                }
                shownSubmenus.append(items);
            }
        }
        shownMenus.append(texts);
        return menuChoice;
    }
    DefaultNames EditDefaultNames(QWidget*, const DefaultNames& current) override {
        editedFrom = current;
        return editDefaults ? editDefaults(current) : current;
    }
    bool OpenInViewer(const QString& path) override {
        opened.append(path);
        return viewerOpens;
    }
    QString ChoosePlaylistFile(QWidget*) override { return playlistFile; }
    QString ChooseExportFile(QWidget*, const QString& suggested) override {
        exportSuggested.append(suggested);
        return exportFile;
    }
    void ShowText(QWidget*, const QString& title, const QString& text) override {
        shownTexts.append({title, text});
    }
    QString ChooseCopyFolder(QWidget*) override {
        ++copyFolderAsked;
        return copyFolder;
    }
    std::optional<SongFieldValues> EditSongs(QWidget*, int songs,
                                             const SongFieldValues& shared) override {
        songsEdited.append(songs);
        sharedShown.append(shared);
        return songValues;
    }

    QString libraryFile;
    QStringList importFiles;
    int importAsked = 0;
    QList<bool> importOnMusicFiles;  // per dialog: whether it opened on "Music files"
    QString importFolder;
    int folderAsked = 0;
    struct Report {
        QString summary;
        QStringList lines;
    };
    QList<Report> reports;
    // The folder chosen for a synchronization, the folders its chooser opened at, the plans
    // previewed and the preview's answer (nothing: cancelled; else whether to remove too).
    QString syncFolder;
    QStringList syncFolderStarts;
    QList<FolderSyncPlan> previewed;
    std::optional<bool> previewAnswer;
    int menuChoice = 0;
    QList<QStringList> shownMenus;
    QList<QStringList> shownSubmenus;
    std::function<DefaultNames(const DefaultNames&)> editDefaults;
    DefaultNames editedFrom;
    QStringList opened;
    bool viewerOpens = true;
    // The playlist file to import, the file to export to, and the names export offered.
    QString playlistFile;
    QString exportFile;
    QStringList exportSuggested;
    QList<QStringList> shownTexts;  // each: the title, the text
    // The folder "Copy to computer..." copies into, and how often it was asked.
    QString copyFolder;
    int copyFolderAsked = 0;
    // "Edit N songs…": the counts and shared values it was opened with, and its answer.
    QList<int> songsEdited;
    QList<SongFieldValues> sharedShown;
    std::optional<SongFieldValues> songValues;
};

// A main window over a fixture card that the card search finds, with its own program folder
// and settings file, the prompt and dialogs answered by the test.
struct WindowFixture {
    // Settings written before start-up, "name = value" lines; none: no settings file.
    // `developmentRun`: the window started as the development executable.
    explicit WindowFixture(const QStringList& settingsLines = {}, bool cardMounted = true,
                           bool developmentRun = false);
    ~WindowFixture();

    // Loads and starts the window as the program does, and shows it.
    void Start();
    QString SettingsText() const;
    // Reads the settings file again, as the next start would.
    QString StoredSetting(const QString& name) const;

    QTemporaryDir home;
    FixtureCard card;
    FixedVolumes volumes;
    FakeClock clock;
    FakeRandom random;
    FakePrompt prompt;
    FakeDialogs dialogs;
    FakeEjector ejector;
    FaultyFileSystem files;
    AppPaths paths;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<MainWindow> window;
};

}  // namespace orvane::test
