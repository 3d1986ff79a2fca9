/*
 * Assembles a main window from test doubles, starts it and takes it down again. The settings file
 * and volumes must be ready before Settings and MainWindow are made, so the constructor works in
 * that order. Loading waits for Start, which leaves a test room to adjust the fakes first.
 */
#include "window_fixture.h"

#include <QFile>
#include <QTest>

#include "platform/file_system.h"

namespace orvane::test {

WindowFixture::WindowFixture(const QStringList& settingsLines, bool cardMounted,
                             bool developmentRun)
    : paths(AppPaths::InFolder(home.filePath(QStringLiteral("home")))) {
    if (cardMounted) {
        volumes.volumes.append(Volume{card.Root(), true});
    }
    if (!settingsLines.isEmpty()) {
        // Opening a file for writing doesn't create its folder.
        QDir().mkpath(home.filePath(QStringLiteral("home")));
        QFile file(paths.SettingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(("[All]\r\n" + settingsLines.join(QStringLiteral("\r\n")) + "\r\n").toUtf8());
    }
    settings = std::make_unique<Settings>(paths.SettingsFile());
    window = std::make_unique<MainWindow>(
        WindowServices{prompt, dialogs, files, volumes, clock, random, *settings, paths,
                       home.filePath(QStringLiteral("program")), ejector, developmentRun});
}

WindowFixture::~WindowFixture() {
    // Leaves the card unlocked for the next fixture whatever the test did.
    try {
        // What the commit left is for the test to judge, before this.
        static_cast<void>(window->Session().DisconnectDatabase());
    } catch (const Error&) {
        // An exception leaving a destructor would end the whole test run, so a failed disconnect
        // drops the changes instead.
        window->Session().AbandonChanges();
    }
}

void WindowFixture::Start() {
    QVERIFY(window->Load());
    window->Start();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

QString WindowFixture::SettingsText() const {
    QFile file(paths.SettingsFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString WindowFixture::StoredSetting(const QString& name) const {
    // A fresh Settings object reads what is on disk, not what the window's own one holds in
    // memory.
    return Settings(paths.SettingsFile()).PeekItem(name);
}

}  // namespace orvane::test
