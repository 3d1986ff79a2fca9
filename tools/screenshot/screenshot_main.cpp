// Starts the window on a demo card, imports the demo's WMA files, opens the song list with one
// song's details, and saves the window as a PNG. With a second PNG named, also imports a song
// with album art, filters the list and sorts it by title, shows that song and saves the
// window again. With --japanese, imports songs with Japanese names instead, sorts them by
// title and saves the window, then the preview of a folder synchronization as the second PNG;
// run it in Japanese (LANGUAGE=ja). scripts/screenshot.sh runs it under Xvfb.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "app/browser_view.h"
#include "app/main_window.h"
#include "app/window_dialogs.h"
#include "asf_writer.h"
#include "dialogs/folder_sync_dialog.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/prompt.h"
#include "platform/random_source.h"
#include "platform/translations.h"
#include "platform/volume_ejector.h"
#include "platform/volumes.h"
#include "settings/settings.h"
#include "sync/folder_sync.h"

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

// Songs by Japanese artists, as title, artist, album, genre and year: kana, kanji, full-width
// and half-width forms.
const QList<QStringList> kJapaneseSongs{
    {"春の風", "さくら楽団", "春の風", "ポップ", "2009"},
    {"桜並木", "さくら楽団", "春の風", "ポップ", "2009"},
    {"はなびら", "さくら楽団", "春の風", "ポップ", "2009"},
    {"夏空", "ミドリ", "夏空", "ロック", "2008"},
    {"ひまわり", "ミドリ", "夏空", "ロック", "2008"},
    {"海へ", "ミドリ", "夏空", "ロック", "2008"},
    {"夜の街", "東京トリオ", "ネオン", "ジャズ", "2007"},
    {"ネオン", "東京トリオ", "ネオン", "ジャズ", "2007"},
    {"雨上がり", "東京トリオ", "ネオン", "ジャズ", "2007"},
    {"Ｔｏｋｙｏ Ｎｉｇｈｔ", "東京トリオ", "ネオン", "ジャズ", "2007"},
    {"ｻｸﾗ ｻｸﾗ", "さくら楽団", "春の風", "ポップ", "2009"},
    {"Track 2", "ミドリ", "夏空", "ロック", "2008"},
    {"Track 10", "ミドリ", "夏空", "ロック", "2008"},
};
// Songs of a music folder that the library has not yet.
const QList<QStringList> kJapaneseNewSongs{
    {"秋の月", "さくら楽団", "秋", "ポップ", "2010"},
    {"もみじ", "さくら楽団", "秋", "ポップ", "2010"},
    {"かえりみち", "ミドリ", "帰り道", "ロック", "2010"},
};

// Writes `songs` as WMA files below `folder`; their paths.
QStringList WriteSongs(const QString& folder, const QList<QStringList>& songs) {
    QStringList paths;
    for (qsizetype i = 0; i < songs.size(); ++i) {
        samples::TypicalWma song;
        song.title = songs[i][0];
        song.author = songs[i][1];
        song.album = songs[i][2];
        song.genre = songs[i][3];
        song.year = songs[i][4];
        song.track = static_cast<quint32>(i + 1);
        paths << folder + QStringLiteral("/%1.wma").arg(i, 2, 10, QLatin1Char('0'));
        samples::WriteFile(paths.last(), samples::TypicalWmaFile(song));
    }
    return paths;
}

void Settle(MainWindow& window) {
    for (int tick = 0; tick < 5; ++tick) {
        window.NotifyTick();
    }
    QCoreApplication::processEvents();
}

}  // namespace

// The main window sorted by title with a song's details, then the preview of synchronizing a
// folder that holds some of the library's songs and new ones.
bool TakeJapanesePictures(MainWindow& window, const QTemporaryDir& home, RandomSource& random,
                          const QString& windowPicture, const QString& dialogPicture) {
    window.ImportDropped(WriteSongs(home.filePath(QStringLiteral("music")), kJapaneseSongs));
    window.Browser().SetCurrentPath(QStringLiteral("/All songs"));
    window.RefreshBrowser();
    window.List().SortBy(2);
    window.List().SelectRow(RowTitled(window.List(), QStringLiteral("夏空")));
    Settle(window);
    if (!window.grab().save(windowPicture, "PNG")) {
        return false;
    }
    const QString folder = home.filePath(QStringLiteral("音楽"));
    WriteSongs(folder, kJapaneseSongs.mid(0, 6) + kJapaneseNewSongs);
    const FolderSyncPlan plan =
        PlanFolderSync(window.Session().Db(), LocalFileSystem(), window, folder,
                       window.Session().Card().Sources(), DefaultNames(), random, ImportOptions());
    FolderSyncDialog dialog(plan, &window);
    dialog.findChild<QCheckBox*>(QStringLiteral("removeToo"))->setChecked(true);
    dialog.show();
    Settle(window);
    return dialog.grab().save(dialogPicture, "PNG");
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orvane::InstallUserTranslations();
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool japanese = !args.isEmpty() && args.first() == QStringLiteral("--japanese");
    if (japanese) {
        args.removeFirst();
    }
    if (japanese ? args.size() != 3 : args.size() != 3 && args.size() != 4) {
        std::fprintf(stderr,
                     "usage: orvane-screenshot CARD-ROOT MUSIC-FOLDER OUT.png [FILTERED.png]\n"
                     "       orvane-screenshot --japanese CARD-ROOT OUT.png DIALOG.png\n");
        return 2;
    }
    QTemporaryDir home;
    const AppPaths paths = AppPaths::InFolder(home.path());
    Settings settings(paths.SettingsFile());
    PrintedPrompt prompt;
    DesktopDialogs dialogs;
    SystemClock clock;
    ClockSeededRandom random;
    DemoCardVolume volumes(args[0]);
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
    if (japanese) {
        const bool saved = TakeJapanesePictures(window, home, random, args[1], args[2]);
        // A demo card of its own: what its commit left matters to no one.
        static_cast<void>(window.Session().DisconnectDatabase());
        return saved ? 0 : 1;
    }
    window.ImportDropped({args[1]});
    window.Browser().SetCurrentPath(QStringLiteral("/All songs"));
    window.RefreshBrowser();
    window.List().SelectRow(4);
    Settle(window);
    bool saved = window.grab().save(args[2], "PNG");
    if (saved && args.size() == 4) {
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
        saved = window.grab().save(args[3], "PNG");
    }
    // A demo card of its own: what its commit left matters to no one.
    static_cast<void>(window.Session().DisconnectDatabase());
    return saved ? 0 : 1;
}
