/*
 * Starts the program: a start request that needs no window is answered on the standard output;
 * otherwise the services, the window and the mount watcher are built and the event loop runs. The
 * window's Load has to succeed before Start restores its settings, and the window is shown after
 * both. Names given on the command line are handed to it once the event loop is running. The exit
 * code is 1 when Load fails.
 */
#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

#include "app/app_icon.h"
#include "app/app_texts.h"
#include "app/main_window.h"
#include "app/start_request.h"
#include "app/widget_prompt.h"
#include "app/window_dialogs.h"
#include "build_counter/build_version.h"
#include "desktop/udisks_ejector.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/mount_watcher.h"
#include "platform/random_source.h"
#include "platform/translations.h"
#include "platform/volumes.h"
#include "settings/settings.h"
#include "window_model/user_guide.h"

using namespace orvane;

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    if (const StartRequest request = ReadStartRequest(arguments);
        request != StartRequest::OpenWindow) {
        // Answered before the window's application, which would need a display.
        QCoreApplication answer(argc, argv);
        InstallUserTranslations();
        QTextStream(stdout) << StartAnswer(request);
        return 0;
    }
    QApplication app(argc, argv);
    InstallUserTranslations();
    // Desktops match the window to its desktop entry, and so to its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANE_APP_ID));
    QApplication::setWindowIcon(AppIcon());
    const BuildVersionReport build =
        UpdateBuildVersion(LocalFileSystem(), QCoreApplication::applicationFilePath(),
                           QCoreApplication::applicationDirPath());
    if (!build.status.ok()) {
        qWarning().noquote() << build.status.message();
    }
    for (const QString& path : build.unreadableSources) {
        qWarning().noquote() << texts::kBuildSourceUnreadable.arg(path);
    }
    ClockSeededRandom random;
    const AppPaths paths = AppPaths::FromEnvironment();
    Settings settings(paths.SettingsFile());
    WidgetPrompt prompt;
    DesktopDialogs dialogs;
    SystemClock clock;
    UDisksEjector ejector;
    // Declared after the services it is given, so it is destroyed before them.
    MainWindow window({prompt, dialogs, LocalFileSystem(), SystemVolumes(), clock, random, settings,
                       paths,
                       UserGuideFolder(QCoreApplication::applicationDirPath(),
                                       QStringLiteral(ORVANE_GUIDE_FROM_BIN)),
                       ejector, build.developmentRun});
    prompt.SetOwner(&window);
    if (!window.Load()) {
        return 1;
    }
    window.Start();
    MountWatcher mounts;
    QObject::connect(&mounts, &MountWatcher::Changed, &window, &MainWindow::MountsChanged);
    window.show();

    // Files and folders opened with the program from the desktop.
    QStringList names;
    // Read from the application and not from the list above: QApplication has taken out the
    // options Qt handles itself, such as -style, which are no file names.
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        names.append(QFileInfo(argument).absoluteFilePath());
    }
    if (!names.isEmpty()) {
        // Waits for the event loop, so the question OpenNames asks comes up after the window is
        // shown.
        QTimer::singleShot(0, &window, [&window, names] { window.OpenNames(names); });
    }
    return QApplication::exec();
}
