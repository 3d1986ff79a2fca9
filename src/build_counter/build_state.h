#pragma once

#include <QList>
#include <QString>

#include "platform/file_system.h"

namespace orvane {

// The counters' file in the program's folder: minor, revision and the number of sources, then
// per source its checksum, its path's length in bytes and the path (UTF-8), last source first;
// integers are 32-bit little-endian.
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

// A missing state file gives zero counters and no sources; a damaged one is a failure.
IoStatus LoadBuildState(FileSystem& fileSystem, const QString& programFolder, BuildState* state);
// Replaces the state file in one step; the sources are written last to first.
IoStatus SaveBuildState(FileSystem& fileSystem, const QString& programFolder,
                        const BuildState& state);

}  // namespace orvane
