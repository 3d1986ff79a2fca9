// Plans the synchronization of an unchanged folder of 10,000 songs with "orvane-cli sync
// --dry-run", in turns with "find FOLDER -type f -printf '%s %T@\n'" listing the same files'
// sizes and times: with the files in the page cache, and from a cold cache (the cache dropped
// before each run, where this user may drop it).
//   sync_bench [FILES] [ROUNDS]   (defaults: 10000 files, 7 rounds)
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "cli_runs.h"
#include "fixture_card.h"
#include "samples.h"

using namespace orvane;
using namespace orvane::test;

namespace {

const QString kDropCaches = QStringLiteral("/proc/sys/vm/drop_caches");

// Tiny songs, a hundred to an album folder, as a collection is laid out.
void WriteSongs(const QString& folder, int count) {
    // The folders come from whole-number division: song 1234 becomes "Artist 1/Album
    // 12/01234.wma". The default 10000 songs thus fill 100 album folders under 10 artists.
    for (int i = 0; i < count; ++i) {
        TypicalWma wma;
        wma.title = QStringLiteral("Song %1").arg(i);
        wma.author = QStringLiteral("Artist %1").arg(i / 1000);
        wma.album = QStringLiteral("Album %1").arg(i / 100);
        wma.packets = 1;
        WriteFile(QStringLiteral("%1/%2/%3/%4.wma")
                      .arg(folder, *wma.author, *wma.album)
                      .arg(i, 5, 10, QChar(u'0')),
                  TypicalWmaFile(wma));
    }
}

// The kernel drops only clean pages, so everything still waiting to be written is flushed first;
// without that, freshly written songs could stay in memory. "3" drops the page cache together with
// the cached directory entries and inodes, which a listing of sizes and times reads. False when
// the file cannot be opened for writing.
bool DropCaches() {
    ::sync();
    QFile drop(kDropCaches);
    return drop.open(QIODevice::WriteOnly) && drop.write("3\n") == 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to 1, so there is at least one song and
    // one round.
    const int files = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10000;
    const int rounds = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 7;
    const std::optional<QString> find = bench::FindProgram(QStringLiteral("find"));
    if (!find) {
        std::printf("find is not installed: no comparison\n");
        return 1;
    }
    QTemporaryDir music;
    WriteSongs(music.path(), files);
    FixtureCard card;
    QTemporaryDir home;
    const QStringList environment{QStringLiteral("ORVANE_HOME=") + home.path()};
    const QStringList onCard{QStringLiteral("--card"), card.Root()};
    // Puts the whole folder on the card once, untimed, so that the dry runs find it unchanged.
    // They must be given the same card and ORVANE_HOME as this import.
    bench::RunProgram(bench::OrvaneCli(),
                      onCard + QStringList{QStringLiteral("import"), music.path()},
                      QStringLiteral("/dev/null"), environment);

    // Both sides get the same preparation, so a dropped cache costs each of them alike. The runs
    // hold references to main's variables and must not outlive them.
    const auto contenders = [&](const std::function<void()>& prepare) {
        return std::pair{
            bench::Contender{QStringLiteral("orvane-cli sync --dry-run"), prepare,
                             [&] {
                                 return bench::RunProgram(
                                     bench::OrvaneCli(),
                                     onCard + QStringList{QStringLiteral("sync"),
                                                          QStringLiteral("--dry-run"),
                                                          music.path()},
                                     QStringLiteral("/dev/null"), environment);
                             }},
            bench::Contender{QStringLiteral("find -printf '%s %T@\\n'"), prepare, [&] {
                                 // No shell is involved: find itself receives the backslash and
                                 // the n and turns them into a line end.
                                 return bench::RunProgram(
                                     *find,
                                     {music.path(), QStringLiteral("-type"), QStringLiteral("f"),
                                      QStringLiteral("-printf"), QStringLiteral("%s %T@\\n")});
                             }}};
    };
    const QByteArray title =
        QStringLiteral("unchanged folder of %L1 songs, files cached").arg(files).toUtf8();
    // Nothing to prepare here. This comparison has to come before the first DropCaches, which
    // empties the cache it relies on.
    const auto [cached, cachedPeer] = contenders({});
    bench::PrintComparison(title.constData(), cached, cachedPeer,
                           bench::CompareInTurns(cached, cachedPeer, rounds), rounds, 3.0);
    // Tries once whether the cache can be dropped. If not, the cached figures are already printed,
    // so the benchmark still ends with 0.
    if (!DropCaches()) {
        std::printf(
            "\nfrom a cold cache: %s cannot be written here (it needs root outside a "
            "container): no figure\n",
            qPrintable(kDropCaches));
        return 0;
    }
    const QByteArray coldTitle =
        QStringLiteral("unchanged folder of %L1 songs, from a cold cache").arg(files).toUtf8();
    // The result can be ignored, as the call above has just succeeded.
    const auto [cold, coldPeer] = contenders([] { DropCaches(); });
    bench::PrintComparison(coldTitle.constData(), cold, coldPeer,
                           bench::CompareInTurns(cold, coldPeer, rounds), rounds, 1.5);
    return 0;
}
