// Starts the window on a demo card, imports the demo's WMA files, opens the song list with one
// song's details, and saves the window as a PNG. scripts/screenshot.sh runs it under Xvfb.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "app/browser_view.h"
#include "app/main_window.h"
#include "app/window_dialogs.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/prompt.h"
#include "platform/random_source.h"
#include "platform/volume_ejector.h"
#include "platform/volumes.h"
#include "settings/settings.h"

using namespace orvane;

namespace {

// Nobody answers boxes in a screenshot run: they are printed and answered Yes.
class PrintedPrompt : public Prompt {
public:
    void Message(Icon, const QString& title, const QString& text) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    }
    using Prompt::Ask;
    bool Ask(const Question& question) override {
        Message(Icon::Information, question.title, question.text);
        return true;
    }
};

// The demo card is the only volume.
class DemoCardVolume : public VolumeSource {
public:
    explicit DemoCardVolume(QString root) : root_(std::move(root)) {}
    QList<Volume> Volumes() override { return {Volume{root_, true}}; }

private:
    QString root_;
};

// A screenshot never ejects.
class NoEjector : public VolumeEjector {
public:
    EjectResult Eject(const QString&) override { return {}; }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: orvane-screenshot CARD-ROOT MUSIC-FOLDER OUT.png\n");
        return 2;
    }
    QTemporaryDir home;
    const AppPaths paths = AppPaths::InFolder(home.path());
    Settings settings(paths.SettingsFile());
    PrintedPrompt prompt;
    DesktopDialogs dialogs;
    SystemClock clock;
    ClockSeededRandom random;
    DemoCardVolume volumes(QString::fromLocal8Bit(argv[1]));
    NoEjector ejector;
    MainWindow window({prompt, dialogs, LocalFileSystem(), volumes, clock, random, settings, paths,
                       QCoreApplication::applicationDirPath(), ejector});
    if (!window.Load()) {
        return 1;
    }
    window.Start();
    window.resize(900, 560);
    window.show();
    window.ConnectAuto();
    window.ImportDropped({QString::fromLocal8Bit(argv[2])});
    window.Browser().SetCurrentPath(QStringLiteral("/All songs"));
    window.RefreshBrowser();
    window.List().SelectRow(4);
    window.Browser().LoadSelectedDetails(window.Session().Db());
    for (int tick = 0; tick < 5; ++tick) {
        window.NotifyTick();
    }
    QCoreApplication::processEvents();
    const bool saved = window.grab().save(QString::fromLocal8Bit(argv[3]), "PNG");
    window.Session().DisconnectDatabase();
    return saved ? 0 : 1;
}
