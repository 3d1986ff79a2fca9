#pragma once

#include <QList>
#include <QString>

#include "build_counter/build_state.h"
#include "platform/file_system.h"

namespace orvane {

// The development project file in the program's folder: the sources it lists, and the
// counters written into it.
inline const QString kProjectFileName = QStringLiteral("orvane.prj");

// The sources listed by the project file's Module, Class, Form and UserControl lines, in
// their order, as full paths below `programFolder`; checksums are left at 0.
IoStatus ReadProjectSources(FileSystem& fileSystem, const QString& programFolder,
                            QList<SourceRecord>* sources);

// Puts the numbers after the first "MinorVer=" and "RevisionVer=" (any case), up to the end
// of their line; a missing line is appended. Every other byte of the file is kept. The file
// is replaced in one step.
IoStatus WriteProjectVersion(FileSystem& fileSystem, const QString& programFolder, qint32 minor,
                             qint32 revision);

}  // namespace orvane
