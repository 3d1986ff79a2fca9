#include <QApplication>
#include <QDebug>

#include "app/build_version.h"
#include "app/main_window.h"
#include "app/widget_prompt.h"
#include "app/window_dialogs.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/random_source.h"
#include "platform/volumes.h"
#include "settings/settings.h"

using namespace orvane;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const BuildVersionReport build = UpdateBuildVersion(QCoreApplication::applicationFilePath(),
                                                        QCoreApplication::applicationDirPath());
    if (!build.status.ok())
        qWarning().noquote() << build.status.message();
    for (const QString& path : build.unreadableSources) {
        qWarning().noquote() << "Could not read" << path << "- counted as 0";
    }
    ClockSeededRandom random;
    const AppPaths paths = AppPaths::FromEnvironment();
    Settings settings(paths.SettingsFile());
    WidgetPrompt prompt;
    DesktopDialogs dialogs;
    SystemClock clock;
    MainWindow window({prompt, dialogs, LocalFileSystem(), SystemVolumes(), clock, random, settings,
                       paths, QCoreApplication::applicationDirPath(), build.developmentRun});
    prompt.SetOwner(&window);
    if (!window.Load())
        return 1;
    window.Start();
    window.show();
    return QApplication::exec();
}
