// Reads the ASF headers of a folder of files and prints files per second; with TagLib, reads
// the same files' tags and audio properties with it in the same run and prints the ratio.
// Then runs "orvane-cli asf --json" (and the text form) on the first 1,000 files end to end,
// in turns with taglib_tags reading them (when TagLib is installed).
//   asf_bench [FOLDER] [ROUNDS]   (default: 2,000 generated files, 5 rounds, best round kept;
//                                  the end-to-end runs take the median of 3 * ROUNDS)
#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "asf/asf_meta.h"
#include "asf/asf_parse_error.h"
#include "cli_runs.h"
#include "samples.h"

#ifdef ORVANE_BENCH_TAGLIB
#include <asffile.h>
#endif

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr int kGeneratedFiles = 2000;

QStringList FilesBelow(const QString& folder) {
    QStringList paths;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        paths << it.next();
    }
    paths.sort();
    return paths;
}

// One pass's answer: how many files gave a title, and a sum of the values read, so that
// nothing read can be left out by the compiler.
struct Pass {
    int recognised = 0;
    qint64 checksum = 0;
};

// What an import needs from each file: the header read, then its values looked up by name.
Pass ReadWithOrvane(const QStringList& paths) {
    static const QString kTemplates[] = {QStringLiteral("StreamType"),
                                         QStringLiteral("FormatTag"),
                                         QStringLiteral("SongTitle"),
                                         QStringLiteral("Author"),
                                         QStringLiteral("Album"),
                                         QStringLiteral("Genre"),
                                         QStringLiteral("Year"),
                                         QStringLiteral("TrackNumber"),
                                         QStringLiteral("SamplesPerSecond"),
                                         QStringLiteral("AverageNumberOfBytesPerSecond"),
                                         QStringLiteral("CalcDuration"),
                                         QStringLiteral("FileSize")};
    Pass pass;
    ASFMeta meta;
    QStringList prms;
    for (const QString& path : paths) {
        try {
            meta.ASF(path);
        } catch (const AsfParseError&) {
            continue;
        }
        if (meta.fstate != 1) {
            continue;
        }
        for (const QString& name : kTemplates) {
            meta.RetvParamsByName(name, prms);
            pass.checksum += prms.at(1).size();
        }
        ++pass.recognised;
    }
    return pass;
}

#ifdef ORVANE_BENCH_TAGLIB
Pass ReadWithTagLib(const QStringList& paths) {
    Pass pass;
    for (const QString& path : paths) {
        TagLib::ASF::File file(QFile::encodeName(path).constData(), true,
                               TagLib::AudioProperties::Average);
        if (!file.isValid() || file.tag() == nullptr || file.audioProperties() == nullptr) {
            continue;
        }
        const TagLib::ASF::Tag* tag = file.tag();
        const TagLib::ASF::Properties* audio = file.audioProperties();
        pass.checksum += tag->title().size() + tag->artist().size() + tag->album().size() +
                         tag->genre().size() + tag->year() + tag->track() + audio->sampleRate() +
                         audio->bitrate() + audio->lengthInMilliseconds() + audio->channels();
        ++pass.recognised;
    }
    return pass;
}
#endif

// The best of `rounds` passes, in files per second.
double FilesPerSecond(const QStringList& paths, int rounds,
                      const std::function<Pass(const QStringList&)>& read, Pass& pass) {
    double best = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        pass = read(paths);
        const double seconds = std::max<double>(timer.nsecsElapsed(), 1) / 1e9;
        best = std::max(best, paths.size() / seconds);
    }
    return best;
}

// orvane-cli reading `paths` as a program of its own, the JSON form against TagLib's.
void CompareEndToEnd(const QStringList& paths, int rounds) {
    const QStringList json = QStringList{QStringLiteral("asf"), QStringLiteral("--json")} + paths;
    const QStringList text = QStringList{QStringLiteral("asf")} + paths;
    const bench::Contender jsonForm{QStringLiteral("orvane-cli asf --json"), {}, [&] {
                                        return bench::RunProgram(bench::OrvaneCli(), json);
                                    }};
    const bench::Contender textForm{QStringLiteral("orvane-cli asf"), {}, [&] {
                                        return bench::RunProgram(bench::OrvaneCli(), text);
                                    }};
#ifdef ORVANE_BENCH_TAGLIB
    const bench::Contender tagLib{QStringLiteral("taglib_tags (TagLib)"), {}, [&] {
                                      return bench::RunProgram(QStringLiteral(ORVANE_TAGLIB_TAGS),
                                                               paths);
                                  }};
    const QByteArray title =
        QStringLiteral("end to end, %1 files, JSON").arg(paths.size()).toUtf8();
    bench::PrintComparison(title.constData(), jsonForm, tagLib,
                           bench::CompareInTurns(jsonForm, tagLib, rounds), rounds, 0.5);
    const QByteArray textTitle =
        QStringLiteral("end to end, %1 files, text").arg(paths.size()).toUtf8();
    bench::PrintComparison(textTitle.constData(), textForm, tagLib,
                           bench::CompareInTurns(textForm, tagLib, rounds), rounds, 0.5);
#else
    const bench::Comparison both = bench::CompareInTurns(jsonForm, textForm, rounds);
    std::printf(
        "end to end, %lld files (median of %d runs): orvane-cli asf --json %.1f ms, "
        "text %.1f ms; TagLib not found at build time: no comparison\n",
        static_cast<long long>(paths.size()), rounds, both.ours.wallMs, both.peer.wallMs);
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const int rounds = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 5;

    QTemporaryDir generated;
    QStringList paths;
    if (!args.isEmpty()) {
        paths = FilesBelow(args.at(0));
    } else {
        std::printf("Writing %d files...\n", kGeneratedFiles);
        paths = WriteGeneratedWmaFiles(generated.path(), kGeneratedFiles);
    }
    if (paths.isEmpty()) {
        std::fprintf(stderr, "asf_bench: no files to read\n");
        return 1;
    }

    // A first pass each fills the page cache, so that every round reads from memory.
    ReadWithOrvane(paths);
    Pass orvane;
    const double orvaneRate = FilesPerSecond(paths, rounds, ReadWithOrvane, orvane);
    std::printf("files: %lld, best of %d rounds\n", static_cast<long long>(paths.size()), rounds);
    std::printf("Orvane ASFMeta: %10.0f files/s (%d read as ASF)\n", orvaneRate, orvane.recognised);
#ifdef ORVANE_BENCH_TAGLIB
    ReadWithTagLib(paths);
    Pass tagLib;
    const double tagLibRate = FilesPerSecond(paths, rounds, ReadWithTagLib, tagLib);
    std::printf("TagLib ASF:     %10.0f files/s (%d read as ASF)\n", tagLibRate, tagLib.recognised);
    std::printf("Orvane / TagLib: %.2f\n", orvaneRate / tagLibRate);
#else
    std::printf("TagLib not found at build time: no comparison\n");
#endif
    std::fflush(stdout);
    CompareEndToEnd(paths.mid(0, 1000), 3 * rounds);
    return 0;
}
