#pragma once

#include <QStringList>
#include <QTextStream>

#include "platform/app_paths.h"

namespace orvane {
class Clock;
class FileSystem;
class RandomSource;
class VolumeEjector;
class VolumeSource;
}  // namespace orvane

namespace orvane::cli {

enum ExitStatus { kExitOk = 0, kExitFailed = 1, kExitUsage = 2 };

// Everything a command reaches outside itself, so that tests run commands in-process with
// their own streams, folders and fakes.
struct CliContext {
    QTextStream& out;
    QTextStream& err;
    bool errIsTerminal = false;
    AppPaths paths;
    FileSystem& fileSystem;
    VolumeSource& volumes;
    Clock& clock;
    RandomSource& random;
    VolumeEjector& ejector;
    // The folder given with --card, empty when none was given.
    QString cardOption;
    // --verbose: the window's notices of each step go to the error stream too.
    bool verbose = false;
};

// Runs "orvane-cli [--card DIR] COMMAND [ARGS]" with `args` (the program name left out)
// and returns the exit status: 0 done, 1 the operation failed, 2 a usage error.
int RunCli(const QStringList& args, CliContext& context);

}  // namespace orvane::cli
