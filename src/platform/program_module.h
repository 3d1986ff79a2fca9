#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// A shared object of this program's own, loaded when first needed so that not every start
// pays for the libraries it brings in.
struct LoadedModule {
    QFunctionPointer entry = nullptr;  // nothing when it could not be loaded
    QStringList places;                // where it was looked for
    QStringList errors;                // the loader's, for each file there that did not load

    // Why there is no entry: `missing` with the places looked in, or `unloadable` with the
    // loader's reasons.
    QString Failure(const QString& missing, const QString& unloadable) const;
};

// Looks for the module at `fromProgram` (a path relative to the running program's folder,
// where an installation puts it), then at `built`, where this build made it, and resolves
// `entry` in the first one that loads. Never unloaded: what it hands out may be used until
// the program ends.
LoadedModule LoadProgramModule(const QString& fromProgram, const QString& built, const char* entry);

}  // namespace orvane
