// Imports generated WMA files into a fixture library on a temporary card and prints how long
// the record phase and the copy phase take, next to a plain copy of the same files; then runs
// the same import end to end with orvane-cli, in turns with "cp -r" of the files and
// "sync -f" on the card's file system.
//   import_bench [FILES] [LIBRARY_SONGS] [ROUNDS]   (defaults: 1000 files, 10000 songs, 7)
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "cli_runs.h"
#include "fake_prompt.h"
#include "fixed_volumes.h"
#include "fixture_card.h"
#include "import/import_run.h"
#include "import/import_sources.h"
#include "library/library_db.h"
#include "library/library_session.h"
#include "library/written_library.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/host.h"
#include "platform/random_source.h"
#include "samples.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Notes when the record phase ends: the list is refreshed between the two phases.
class TimingHost : public SilentHost {
public:
    void RefreshBrowser() override {
        if (recordsDoneMs < 0) {
            recordsDoneMs = timer.nsecsElapsed() / 1e6;
        }
    }
    QElapsedTimer timer;
    double recordsDoneMs = -1;
};

// Songs already in the library, written straight into its tables.
void Prefill(const QString& libraryPath, int songs) {
    QString sql = QStringLiteral("BEGIN;");
    const int artists = songs / 10;
    const int albums = songs / 5;
    int key = 0;
    for (int i = 0; i < artists; ++i) {
        sql += QStringLiteral(
                   "INSERT INTO artist (FK_Artist_ID, Artist_Name) VALUES (%1, 'Old "
                   "Artist %2');INSERT INTO albumartist VALUES (%1, 'Old Artist %2');")
                   .arg(++key)
                   .arg(i);
    }
    sql += QStringLiteral("INSERT INTO genre VALUES (%1, 'Old Genre');").arg(++key);
    const int genre = key;
    for (int i = 0; i < albums; ++i) {
        sql += QStringLiteral(
                   "INSERT INTO album (FK_Album_ID, Album_Name, FK_Album_Artist_ID, "
                   "FK_Artist_ID, FK_Genre_ID) VALUES (%1, 'Old Album %2', %3, %3, %4);")
                   .arg(++key)
                   .arg(i)
                   .arg(i / 2 + 1)
                   .arg(genre);
    }
    const int firstAlbum = key - albums + 1;
    for (int i = 0; i < songs; ++i) {
        sql += QStringLiteral(
                   "INSERT INTO songinfo (DB_Song_ID, DB_Song_Title, DB_Song_RootPath, "
                   "DB_Song_FileName, FK_Artist_ID, FK_Album_ID, FK_Album_Artist_ID, "
                   "FK_Genre_ID) VALUES (%1, 'Old Song %2', 'a\\b\\', 's.wma', %3, %4, "
                   "%3, %5);")
                   .arg(++key)
                   .arg(i)
                   .arg(i / 10 + 1)
                   .arg(firstAlbum + i / 5)
                   .arg(genre);
    }
    sql += QStringLiteral("UPDATE dbinfo SET DB_Last_Key = %1; COMMIT;").arg(key);
    RunSql(libraryPath, sql);
}

struct Phases {
    double recordsMs = 0;
    double copiesMs = 0;
    int accepted = 0;
    double writeBackMs = 0;  // the disconnect, its verification included
    double verifyMs = 0;     // the verification alone, run again on the card's library
};

// The write-back's verification of the library now on the card, as the disconnect ran it.
double VerifyMs(const QString& cardLibrary) {
    WrittenLibrary written;
    {
        LibraryDb db;
        db.OpenFile(cardLibrary, LibraryDb::Access::ReadOnly);
        written = DescribeWrittenLibrary(db);
    }
    if (!LocalFileSystem().ReadFile(cardLibrary, written.bytes).ok()) {
        std::fprintf(stderr, "import_bench: the card's library cannot be read\n");
        std::exit(1);
    }
    QElapsedTimer timer;
    timer.start();
    if (!VerifyWrittenLibrary(LocalFileSystem(), cardLibrary, written).isEmpty()) {
        std::fprintf(stderr, "import_bench: the card's library does not verify\n");
        std::exit(1);
    }
    return timer.nsecsElapsed() / 1e6;
}

Phases Import(const QStringList& sources, int librarySongs) {
    QTemporaryDir home;
    FixtureCard card;
    if (librarySongs > 0) {
        Prefill(card.LibraryPath(), librarySongs);
    }
    TimingHost host;
    FixedVolumes volumes;
    SystemClock clock;
    ClockSeededRandom random;
    FakePrompt prompt;
    LibrarySession session(
        SessionServices{LocalFileSystem(), volumes, host, clock, AppPaths::InFolder(home.path())});
    session.ConnectDatabase(card.CardFolder());
    const ImportList list = ImportListFromDrop(LocalFileSystem(), sources);
    host.timer.start();
    const ImportReport report = Form_DropFiles(session, prompt, list, DefaultNames{}, random);
    const double totalMs = host.timer.nsecsElapsed() / 1e6;
    QElapsedTimer writeBack;
    writeBack.start();
    // Timed, not judged: the tests check what a commit leaves.
    static_cast<void>(session.DisconnectDatabase());
    const double writeBackMs = writeBack.nsecsElapsed() / 1e6;
    if (!report.ran || report.failedToCopy > 0) {
        std::fprintf(stderr, "import_bench: the import failed\n");
        std::exit(1);
    }
    return Phases{host.recordsDoneMs, totalMs - host.recordsDoneMs, report.accepted, writeBackMs,
                  VerifyMs(card.LibraryPath())};
}

struct PlainCopy {
    double copiedMs = 0;
    double flushedMs = 0;  // with the target's file system flushed to the device at the end
};

// The same files copied into a folder with QFile::copy, as a file manager would.
PlainCopy PlainCopyMs(const QStringList& sources) {
    QTemporaryDir target;
    QElapsedTimer timer;
    timer.start();
    for (const QString& source : sources) {
        QFile::copy(source, target.filePath(QFileInfo(source).fileName()));
    }
    PlainCopy result;
    result.copiedMs = timer.nsecsElapsed() / 1e6;
    const int folder = ::open(QFile::encodeName(target.path()).constData(), O_RDONLY | O_DIRECTORY);
    ::syncfs(folder);
    ::close(folder);
    result.flushedMs = timer.nsecsElapsed() / 1e6;
    return result;
}

// The end-to-end comparison: a card holding `librarySongs` songs (a fresh copy each run, with
// a fresh program folder) and orvane-cli importing `sourceDir` onto it, against cp -r of the
// same folder beside the card, each followed by the flush the card needs before it is pulled.
// Everything written before a run is flushed first, untimed.
void CompareWithPlainCopy(const QString& sourceDir, int librarySongs, int rounds) {
    const std::optional<QString> cp = bench::FindProgram(QStringLiteral("cp"));
    const std::optional<QString> sync = bench::FindProgram(QStringLiteral("sync"));
    if (!cp || !sync) {
        std::printf("cp or sync not found: no end-to-end comparison\n");
        return;
    }
    FixtureCard model;
    if (librarySongs > 0) {
        Prefill(model.LibraryPath(), librarySongs);
    }
    QTemporaryDir work;
    const QString root = work.filePath(QStringLiteral("card"));
    const QString home = work.filePath(QStringLiteral("home"));
    const QString copied = work.filePath(QStringLiteral("copied"));
    const QString cardFolder = root + QStringLiteral("/PRIVATE/DOCOMO/MMFILE/");
    const bench::Contender ours{
        QStringLiteral("orvane-cli import"),
        [&] {
            QDir(root).removeRecursively();
            QDir(home).removeRecursively();
            QDir().mkpath(cardFolder + QStringLiteral("WM_SYSTEM"));
            QDir().mkpath(cardFolder + QStringLiteral("WM"));
            QFile::copy(model.LibraryPath(), cardFolder + QStringLiteral("WM_SYSTEM/ldb.db"));
            ::sync();
        },
        [&] {
            return bench::RunProgram(
                bench::OrvaneCli(),
                {QStringLiteral("--card"), root, QStringLiteral("import"), sourceDir},
                QStringLiteral("/dev/null"), {QStringLiteral("ORVANE_HOME=") + home});
        }};
    const bench::Contender peer{
        QStringLiteral("cp -r + sync -f"),
        [&] {
            QDir(copied).removeRecursively();
            ::sync();
        },
        [&] {
            // One after the other: the flush needs the copies.
            const bench::RunTime copy =
                bench::RunProgram(*cp, {QStringLiteral("-r"), sourceDir, copied});
            return copy + bench::RunProgram(*sync, {QStringLiteral("-f"), copied});
        }};
    const bench::Comparison result = bench::CompareInTurns(ours, peer, rounds);
    bench::PrintComparison("end to end, the import as a user runs it", ours, peer, result, rounds,
                           1.2);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int files = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const int librarySongs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10000;
    const int rounds = argc > 3 ? std::max(1, QString::fromLocal8Bit(argv[3]).toInt()) : 7;
    QTemporaryDir sourceDir;
    const QStringList sources = WriteGeneratedWmaFiles(sourceDir.path(), files);

    const PlainCopy plain = PlainCopyMs(sources);
    const Phases empty = Import(sources, 0);
    const Phases full = Import(sources, librarySongs);

    std::printf("files imported:                    %d\n", empty.accepted);
    std::printf("record phase (empty library):      %.1f ms (%.3f ms per song)\n", empty.recordsMs,
                empty.recordsMs / files);
    std::printf("copy phase:                        %.1f ms\n", empty.copiesMs);
    std::printf("plain copy of the same files:      %.1f ms, %.1f ms flushed to the device\n",
                plain.copiedMs, plain.flushedMs);
    std::printf("whole import / flushed plain copy: %.2f (goal: at most 1.5)\n",
                (empty.recordsMs + empty.copiesMs) / plain.flushedMs);
    std::printf("record phase with %d songs:     %.1f ms (%.3f ms per song; goal: under 2)\n",
                librarySongs, full.recordsMs, full.recordsMs / files);
    // The import is on the card once its write-back is done: the verification's share is of
    // all three, and, as a stricter figure, of the records and copies alone.
    const auto printWriteBack = [](const char* label, const Phases& phases) {
        const double importMs = phases.recordsMs + phases.copiesMs;
        std::printf(
            "%s %.1f ms, verifying it %.1f ms: %.2f %% of the import with its write-back (goal: "
            "under 5), %.2f %% of its records and copies alone\n",
            label, phases.writeBackMs, phases.verifyMs,
            100 * phases.verifyMs / (importMs + phases.writeBackMs),
            100 * phases.verifyMs / importMs);
    };
    printWriteBack("write-back (empty library):       ", empty);
    printWriteBack("write-back (with the library):    ", full);
    std::fflush(stdout);
    CompareWithPlainCopy(sourceDir.path(), librarySongs, rounds);
    return 0;
}
