// Converts generated MP3 files to WMA 9 with the conversion batch on every core, and in the same
// run encodes the same files with the ffmpeg command one after another, as a person would by
// hand; prints both times and their ratio. The two take turns for a few rounds and the best
// round of each counts, so that other work on the machine weighs less. Only the conversion is
// timed: the import of the converted files (records, copies to the card) is not part of this
// benchmark yet.
//   convert_bench [FILES] [SECONDS] [ROUNDS]   (defaults: 20 files of 180 seconds, 3 rounds)
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "audio_files.h"
#include "convert/conversion_batch.h"

using namespace orvane;
using namespace orvane::test;

namespace {

[[noreturn]] void Fail(const QString& message) {
    std::fprintf(stderr, "convert_bench: %s\n", qPrintable(message));
    std::exit(1);
}

// One generated MP3 (a 192 kbit/s stereo tone with tags), copied `count` times.
QStringList MakeSources(const QString& folder, int count, double seconds) {
    AudioFileSpec spec;
    spec.seconds = seconds;
    spec.bitrate = 192000;
    spec.tags = {{"title", "Bench Song"}, {"artist", "Bench Artist"}, {"album", "Bench Album"}};
    const QString first = folder + QStringLiteral("/song00.mp3");
    try {
        WriteAudioFile(first, spec);
    } catch (const std::exception& error) {
        Fail(QStringLiteral("could not make the MP3 files: %1")
                 .arg(QString::fromUtf8(error.what())));
    }
    QStringList sources{first};
    for (int i = 1; i < count; ++i) {
        sources << folder + QStringLiteral("/song%1.mp3").arg(i, 2, 10, QLatin1Char('0'));
        if (!QFile::copy(first, sources.last())) {
            Fail(QStringLiteral("could not copy %1").arg(first));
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
    ConversionBatch batch(jobs);
    while (batch.Pending() > 0) {
        if (const std::optional<FinishedConversion> done = batch.WaitNext(100)) {
            if (!done->status.ok()) {
                Fail(done->status.message());
            }
        }
    }
    return {timer.nsecsElapsed() / 1e6, CpuSeconds(RUSAGE_SELF) - cpuBefore};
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
    Timing bestTheirs{1e300, 0};
    for (int round = 1; round <= rounds; ++round) {
        QTemporaryDir oursDir;
        const Timing ours = BatchTiming(sources, oursDir.path());
        std::printf("round %d:    batch on all cores %8.1f ms (%.1f s of CPU)", round, ours.ms,
                    ours.cpuSeconds);
        bestOurs = ours.ms < bestOurs.ms ? ours : bestOurs;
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
    if (ffmpeg.isEmpty()) {
        std::printf("            ffmpeg command not installed, no comparison\n");
    } else {
        std::printf("            ffmpeg %.1f ms (%.1f ms per file)\n", bestTheirs.ms,
                    bestTheirs.ms / files);
        std::printf("batch / ffmpeg: %.2f (goal: at most 0.6 on 2 cores); CPU time %.2f of its\n",
                    bestOurs.ms / bestTheirs.ms, bestOurs.cpuSeconds / bestTheirs.cpuSeconds);
    }
    std::printf("not timed here: importing the converted files (records, copies to the card)\n");
    return 0;
}
