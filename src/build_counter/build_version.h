#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/file_system.h"

namespace orvane {

// Only an executable whose file name begins with this (any case) is a development run.
inline const QString kDevelopmentExecutablePrefix = QStringLiteral("orvane-dev");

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
[[nodiscard]] BuildVersionReport UpdateBuildVersion(FileSystem& fileSystem,
                                                    const QString& executablePath,
                                                    const QString& programFolder);

bool IsDevelopmentRun(const QString& executablePath);

// The sum of the file's 32-bit little-endian words, reduced after every 16 KiB block to its
// last nine decimal digits with its sign kept. Bytes past the end of the file count as
// zeros. Nothing when the file cannot be read.
std::optional<qint32> SourceChecksum(FileSystem& fileSystem, const QString& path);

}  // namespace orvane
