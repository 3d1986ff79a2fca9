// Converts generated MP3 files to WMA 9 with the conversion batch on every core, and imports
// them into a library on a temporary card as a drop would (plan, conversions straight onto the
// card, records, write-back); in the same run it encodes the same files with the ffmpeg command
// one after another, as a person would by hand. Prints the times and the ratios. The three take
// turns for a few rounds and the best round of each counts, so that other work on the machine
// weighs less.
//   convert_bench [FILES] [SECONDS] [ROUNDS]   (defaults: 20 files of 180 seconds, 3 rounds)
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "audio_files.h"
#include "convert/conversion_batch.h"
#include "fake_prompt.h"
#include "fixed_volumes.h"
#include "fixture_card.h"
#include "import/import_run.h"
#include "library/library_session.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/random_source.h"
#include "settings/default_names.h"

using namespace orvane;
using namespace orvane::test;

namespace {

[[noreturn]] void Fail(const QString& message) {
    std::fprintf(stderr, "convert_bench: %s\n", qPrintable(message));
    std::exit(1);
}

// One generated MP3 (a 192 kbit/s stereo tone with tags), copied `count` times, each copy's
// title made its own in place ("Bench Song 00", "Bench Song 01"...) so that the import takes
// them for different songs.
QStringList MakeSources(const QString& folder, int count, double seconds) {
    AudioFileSpec spec;
    spec.seconds = seconds;
    spec.bitrate = 192000;
    const QByteArray firstTitle = "Bench Song 00";
    spec.tags = {{"title", firstTitle}, {"artist", "Bench Artist"}, {"album", "Bench Album"}};
    const QString first = folder + QStringLiteral("/song00.mp3");
    try {
        WriteAudioFile(first, spec);
    } catch (const std::exception& error) {
        Fail(QStringLiteral("could not make the MP3 files: %1")
                 .arg(QString::fromUtf8(error.what())));
    }
    QFile firstFile(first);
    if (!firstFile.open(QIODevice::ReadOnly)) {
        Fail(QStringLiteral("could not read %1").arg(first));
    }
    const QByteArray bytes = firstFile.readAll();
    const qsizetype titleAt = bytes.indexOf(firstTitle);
    if (titleAt < 0) {
        Fail(QStringLiteral("the title is not where it was written in %1").arg(first));
    }
    QStringList sources{first};
    for (int i = 1; i < count; ++i) {
        const QByteArray number = QByteArray::number(i).rightJustified(2, '0');
        sources << folder + QStringLiteral("/song%1.mp3").arg(QString::fromLatin1(number));
        QByteArray copy = bytes;
        copy.replace(titleAt + firstTitle.size() - 2, 2, number.right(2));
        QFile file(sources.last());
        if (!file.open(QIODevice::WriteOnly) || file.write(copy) != copy.size()) {
            Fail(QStringLiteral("could not write %1").arg(sources.last()));
        }
    }
    return sources;
}

// Processor seconds (user and system) of this process's threads, or of its finished children.
double CpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Timing {
    double ms = 0;
    double cpuSeconds = 0;
};

Timing BatchTiming(const QStringList& sources, const QString& folder) {
    QList<ConversionJob> jobs;
    for (int i = 0; i < sources.size(); ++i) {
        jobs.append({sources[i], folder + QStringLiteral("/%1.wma").arg(i), {}});
    }
    const double cpuBefore = CpuSeconds(RUSAGE_SELF);
    QElapsedTimer timer;
    timer.start();
    ConversionBatch batch(jobs, LocalFileSystem());
    while (batch.Pending() > 0) {
        if (const std::optional<FinishedConversion> done = batch.WaitNext(100)) {
            if (!done->status.ok()) {
                Fail(done->status.message());
            }
        }
    }
    return {timer.nsecsElapsed() / 1e6, CpuSeconds(RUSAGE_SELF) - cpuBefore};
}

// The import of the files into an empty library on a fresh card, as a drop would, with the
// write-back that puts the library on the card.
Timing ImportTiming(const QStringList& sources) {
    QTemporaryDir home;
    FixtureCard card;
    SilentHost host;
    FixedVolumes volumes;
    SystemClock clock;
    ClockSeededRandom random;
    FakePrompt prompt;
    LibrarySession session(
        SessionServices{LocalFileSystem(), volumes, host, clock, AppPaths::InFolder(home.path())});
    session.ConnectDatabase(card.CardFolder());
    ImportList list;
    for (const QString& source : sources) {
        list.append({source, static_cast<quint64>(QFileInfo(source).size())});
    }
    const double cpuBefore = CpuSeconds(RUSAGE_SELF);
    QElapsedTimer timer;
    timer.start();
    const ImportReport report = Form_DropFiles(session, prompt, list, DefaultNames{}, random);
    // Timed, not judged: the tests check what a commit leaves.
    static_cast<void>(session.DisconnectDatabase());
    const Timing timing{timer.nsecsElapsed() / 1e6, CpuSeconds(RUSAGE_SELF) - cpuBefore};
    if (!report.ran || report.accepted != sources.size() || report.failedToCopy > 0) {
        Fail(QStringLiteral("the import failed: %1 of %2 accepted, %3 not copied: %4")
                 .arg(report.accepted)
                 .arg(sources.size())
                 .arg(report.failedToCopy)
                 .arg(report.firstCopyFailure));
    }
    return timing;
}

Timing FfmpegTiming(const QString& ffmpeg, const QStringList& sources, const QString& folder) {
    const double cpuBefore = CpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < sources.size(); ++i) {
        const QStringList arguments = {QStringLiteral("-nostdin"),
                                       QStringLiteral("-loglevel"),
                                       QStringLiteral("error"),
                                       QStringLiteral("-y"),
                                       QStringLiteral("-i"),
                                       sources[i],
                                       QStringLiteral("-c:a"),
                                       QStringLiteral("wmav2"),
                                       QStringLiteral("-b:a"),
                                       QStringLiteral("128k"),
                                       QStringLiteral("-ar"),
                                       QStringLiteral("44100"),
                                       folder + QStringLiteral("/%1.wma").arg(i)};
        if (QProcess::execute(ffmpeg, arguments) != 0) {
            Fail(QStringLiteral("ffmpeg failed on %1").arg(sources[i]));
        }
    }
    return {timer.nsecsElapsed() / 1e6, CpuSeconds(RUSAGE_CHILDREN) - cpuBefore};
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int files = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;
    const double seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 180;
    const int rounds = argc > 3 ? std::max(1, QString::fromLocal8Bit(argv[3]).toInt()) : 3;
    QTemporaryDir sourceDir;
    const QStringList sources = MakeSources(sourceDir.path(), files, seconds);
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));

    std::printf("MP3 files:  %d of %.0f s, %d cores\n", files, seconds,
                QThread::idealThreadCount());
    Timing bestOurs{1e300, 0};
    Timing bestImport{1e300, 0};
    Timing bestTheirs{1e300, 0};
    for (int round = 1; round <= rounds; ++round) {
        QTemporaryDir oursDir;
        const Timing ours = BatchTiming(sources, oursDir.path());
        std::printf("round %d:    batch on all cores %8.1f ms (%.1f s of CPU)", round, ours.ms,
                    ours.cpuSeconds);
        bestOurs = ours.ms < bestOurs.ms ? ours : bestOurs;
        const Timing imported = ImportTiming(sources);
        std::printf(", import %8.1f ms (%.1f s of CPU)", imported.ms, imported.cpuSeconds);
        bestImport = imported.ms < bestImport.ms ? imported : bestImport;
        if (!ffmpeg.isEmpty()) {
            QTemporaryDir ffmpegDir;
            const Timing theirs = FfmpegTiming(ffmpeg, sources, ffmpegDir.path());
            std::printf(", ffmpeg one by one %8.1f ms (%.1f s of CPU)", theirs.ms,
                        theirs.cpuSeconds);
            bestTheirs = theirs.ms < bestTheirs.ms ? theirs : bestTheirs;
        }
        std::printf("\n");
    }
    std::printf("best:       batch %.1f ms (%.1f ms per file)\n", bestOurs.ms, bestOurs.ms / files);
    std::printf("            import %.1f ms (%.1f ms per file)\n", bestImport.ms,
                bestImport.ms / files);
    if (ffmpeg.isEmpty()) {
        std::printf("            ffmpeg command not installed, no comparison\n");
    } else {
        std::printf("            ffmpeg %.1f ms (%.1f ms per file)\n", bestTheirs.ms,
                    bestTheirs.ms / files);
        std::printf("batch / ffmpeg:  %.2f; CPU time %.2f of its\n", bestOurs.ms / bestTheirs.ms,
                    bestOurs.cpuSeconds / bestTheirs.cpuSeconds);
        std::printf("import / ffmpeg: %.2f (goal: at most 0.6 on 2 cores); CPU time %.2f of its\n",
                    bestImport.ms / bestTheirs.ms, bestImport.cpuSeconds / bestTheirs.cpuSeconds);
    }
    return 0;
}
