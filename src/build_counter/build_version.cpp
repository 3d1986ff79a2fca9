/*
 * Works out a build's minor and revision numbers by comparing the project's sources with those
 * stored by the previous run. UpdateBuildVersion reads the source list, fills in each checksum,
 * loads the stored state and lets CountChanges update that state in place. The state must
 * therefore be loaded before the count and saved after it. The first failed status ends the run
 * and goes back in the report.
 */
#include "build_counter/build_version.h"

#include <QFileInfo>
#include <QtEndian>
#include <limits>

#include "build_counter/build_counter_texts.h"
#include "build_counter/build_state.h"
#include "build_counter/project_file.h"

namespace orvane {

namespace {

constexpr qsizetype kBlockBytes = 16384;
constexpr qint64 kNineDigits = 1000000000;

// Minor: how many sources came or went. Revision: how many kept paths changed content.
IoStatus CountChanges(const QList<SourceRecord>& sources, BuildState* state) {
    // Both counters are summed in 64 bits so that they cannot wrap before the limit check below.
    qint64 minor = state->minor;
    // Only the list lengths are compared: 10 stored sources and 12 now add 2, and so do 12 stored
    // and 10 now.
    minor += qAbs(static_cast<qint64>(sources.size()) - state->sources.size());
    qint64 revision = state->revision;
    for (const SourceRecord& now : sources) {
        for (const SourceRecord& before : state->sources) {
            // A path found in only one of the lists never matches here, so it leaves the revision
            // alone.
            if (now.path == before.path && now.checksum != before.checksum) {
                ++revision;
            }
        }
    }
    constexpr qint64 kMax = std::numeric_limits<qint32>::max();
    // Checked before anything is assigned, so an overflow leaves the state as it was loaded.
    if (minor > kMax || revision > kMax) {
        return IoStatus::Failure(IoStatus::Code::Other, texts::kBuildCountersOverflow.arg(kMax));
    }
    state->minor = static_cast<qint32>(minor);
    state->revision = static_cast<qint32>(revision);
    // The new list becomes the baseline that the next run compares with.
    state->sources = sources;
    return {};
}

}  // namespace

bool IsDevelopmentRun(const QString& executablePath) {
    return QFileInfo(executablePath)
        .fileName()
        .startsWith(kDevelopmentExecutablePrefix, Qt::CaseInsensitive);
}

std::optional<qint32> SourceChecksum(FileSystem& fileSystem, const QString& path) {
    QByteArray content;
    if (!fileSystem.ReadFile(path, content).ok()) {
        return std::nullopt;
    }
    // Whole blocks: the bytes past the end of the file count as zeros.
    content.append(QByteArray((kBlockBytes - content.size() % kBlockBytes) % kBlockBytes, '\0'));
    // A block adds 4096 words of at most 2^31 each to a remainder below 10^9, which fits easily in
    // 64 bits. An empty file has no block and sums to 0.
    qint64 sum = 0;
    for (qsizetype block = 0; block < content.size(); block += kBlockBytes) {
        for (qsizetype offset = 0; offset < kBlockBytes; offset += 4) {
            sum += qFromLittleEndian<qint32>(content.constData() + block + offset);
        }
        // C++'s remainder keeps the dividend's sign: the last nine digits, sign kept.
        sum %= kNineDigits;
    }
    // The cast loses nothing, since the remainder lies within 999999999 on either side of zero; a
    // sum of -1234567890 ends as -234567890.
    return static_cast<qint32>(sum);
}

BuildVersionReport UpdateBuildVersion(FileSystem& fileSystem, const QString& executablePath,
                                      const QString& programFolder) {
    BuildVersionReport report;
    if (!IsDevelopmentRun(executablePath)) {
        return report;
    }
    report.developmentRun = true;
    QList<SourceRecord> sources;
    report.status = ReadProjectSources(fileSystem, programFolder, &sources);
    if (!report.status.ok()) {
        return report;
    }
    for (SourceRecord& source : sources) {
        const auto checksum = SourceChecksum(fileSystem, source.path);
        if (!checksum) {
            report.unreadableSources.append(source.path);
        }
        // With 0 standing in, a source whose stored checksum was not 0 counts as changed when it
        // becomes unreadable.
        source.checksum = checksum.value_or(0);
    }
    BuildState state;
    report.status = LoadBuildState(fileSystem, programFolder, &state);
    if (!report.status.ok()) {
        return report;
    }
    report.status = CountChanges(sources, &state);
    if (!report.status.ok()) {
        return report;
    }
    // Filled in before saving, so the report carries the new numbers even when a write below
    // fails.
    report.minor = state.minor;
    report.revision = state.revision;
    report.status = SaveBuildState(fileSystem, programFolder, state);
    if (!report.status.ok()) {
        return report;
    }
    // If this write fails, the state file already holds the new counters, and the next development
    // run that gets this far puts them into the project file.
    report.status = WriteProjectVersion(fileSystem, programFolder, state.minor, state.revision);
    return report;
}

}  // namespace orvane
