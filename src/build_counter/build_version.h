#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/file_system.h"

namespace orvane {

// Only an executable whose file name begins with this (any case) is a development run.
inline const QString kDevelopmentExecutablePrefix = QStringLiteral("orvane-dev");
// The development project file and the counters' file, both in the program's folder.
inline const QString kProjectFileName = QStringLiteral("orvane.prj");
inline const QString kBuildStateFileName = QStringLiteral("vctrl.dat");

struct SourceRecord {
    QString path;
    qint32 checksum = 0;
};

// The counters and the sources as the last development run saw them.
struct BuildState {
    qint32 minor = 0;
    qint32 revision = 0;
    QList<SourceRecord> sources;
};

struct BuildVersionReport {
    bool developmentRun = false;
    qint32 minor = 0;
    qint32 revision = 0;
    // Listed sources that could not be read; each counted with the checksum 0.
    QStringList unreadableSources;
    // A failure means the project file or the counters could not be read or written; a file
    // that was not written keeps its previous content.
    IoStatus status;
};

// The whole development step: in a development run, checksums the project's sources,
// counts what changed since the previous run and writes the counters into the state file
// and the project file. Any other run touches no file and reports developmentRun = false.
BuildVersionReport UpdateBuildVersion(const QString& executablePath, const QString& programFolder);

bool IsDevelopmentRun(const QString& executablePath);

// The sources listed by the project file's Module, Class, Form and UserControl lines, in
// their order, as full paths below `programFolder`; checksums are left at 0.
IoStatus ReadProjectSources(const QString& programFolder, QList<SourceRecord>* sources);

// The sum of the file's 32-bit little-endian words, reduced after every 16 KiB block to its
// last nine decimal digits with its sign kept. Bytes past the end of the file count as
// zeros. Nothing when the file cannot be read.
std::optional<qint32> SourceChecksum(const QString& path);

// A missing state file gives zero counters and no sources; a damaged one is a failure.
IoStatus LoadBuildState(const QString& programFolder, BuildState* state);
// Replaces the state file in one step; the sources are written last to first.
IoStatus SaveBuildState(const QString& programFolder, const BuildState& state);

// Puts the numbers after the first "MinorVer=" and "RevisionVer=" (any case), up to the end
// of their line; a missing line is appended. Every other byte of the file is kept.
IoStatus WriteProjectVersion(const QString& programFolder, qint32 minor, qint32 revision);

}  // namespace orvane
