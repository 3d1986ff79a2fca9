// Starts the window on a demo card, imports the demo's WMA files, opens the song list with one
// song's details, and saves the window as a PNG. With a second PNG named, also imports a song
// with album art, filters the list and sorts it by title, shows that song and saves the
// window again. scripts/screenshot.sh runs it under Xvfb.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "app/browser_view.h"
#include "app/main_window.h"
#include "app/window_dialogs.h"
#include "asf_writer.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/prompt.h"
#include "platform/random_source.h"
#include "platform/translations.h"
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

// A front cover to show in the details: a record on a blue sleeve, as a PNG.
QByteArray CoverImage() {
    QImage image(160, 160, QImage::Format_RGB32);
    image.fill(QColor(32, 64, 128));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 24));
    painter.drawEllipse(QPoint(80, 80), 64, 64);
    painter.setBrush(QColor(240, 150, 40));
    painter.drawEllipse(QPoint(80, 80), 22, 22);
    painter.setBrush(QColor(20, 20, 24));
    painter.drawEllipse(QPoint(80, 80), 3, 3);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The row whose title is `title`; 0 when none.
int RowTitled(BrowserView& list, const QString& title) {
    for (int row = 1; row <= list.model()->rowCount(); ++row) {
        if (list.model()->index(row - 1, 1).data().toString() == title) {
            return row;
        }
    }
    return 0;
}

void Settle(MainWindow& window) {
    for (int tick = 0; tick < 5; ++tick) {
        window.NotifyTick();
    }
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orvane::InstallUserTranslations();
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr,
                     "usage: orvane-screenshot CARD-ROOT MUSIC-FOLDER OUT.png [FILTERED.png]\n");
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
    Settle(window);
    bool saved = window.grab().save(QString::fromLocal8Bit(argv[3]), "PNG");
    if (saved && argc == 5) {
        // An album with its cover, whose tracks the level lists by title as text: 1, 10, 2.
        QStringList extra;
        for (const int track : {1, 2, 10}) {
            samples::TypicalWma song;
            song.title = QStringLiteral("Track %1").arg(track);
            song.author = QStringLiteral("The Demo Band");
            song.album = QStringLiteral("Cover Art");
            song.genre = QStringLiteral("Pop");
            song.track = static_cast<quint32>(track);
            song.cover = CoverImage();
            extra << home.filePath(QStringLiteral("extra/%1.wma").arg(track));
            samples::WriteFile(extra.last(), samples::TypicalWmaFile(song));
        }
        window.ImportDropped(extra);
        window.FilterBox().setText(QStringLiteral("cover"));
        window.List().SortBy(2);
        window.List().SelectRow(RowTitled(window.List(), QStringLiteral("Track 2")));
        Settle(window);
        saved = window.grab().save(QString::fromLocal8Bit(argv[4]), "PNG");
    }
    window.Session().DisconnectDatabase();
    return saved ? 0 : 1;
}
