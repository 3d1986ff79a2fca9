/*
 * Lets tests call the command line program as a function, with its output streams, volumes,
 * ejector and file system handed in through a CliContext. Callers replace only the parts they care
 * about; the rest fall back to defaults.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "cli/cli.h"
#include "fake_ejector.h"
#include "fixed_volumes.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/random_source.h"

namespace orvane::test {

// Runs orvane-cli in-process and keeps what it printed.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

// `home` is the program's folder for the run (settings, working copy).
inline CliRun RunCliCommand(const QStringList& args, const QString& home,
                            FileSystem& fileSystem = LocalFileSystem(),
                            VolumeSource* volumes = nullptr, VolumeEjector* ejector = nullptr) {
    // Made on the first call and shared by the later ones in the same test program.
    static FixedVolumes noVolumes;
    static FakeEjector noEjector;
    static SystemClock clock;
    static ClockSeededRandom random;
    CliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    cli::CliContext context{out,
                            err,
                            false,
                            AppPaths::InFolder(home),
                            fileSystem,
                            volumes ? *volumes : noVolumes,
                            clock,
                            random,
                            ejector ? *ejector : noEjector,
                            {}};
    run.status = cli::RunCli(args, context);
    // The streams may still buffer text, so both are flushed before the strings are handed to the
    // caller.
    out.flush();
    err.flush();
    return run;
}

}  // namespace orvane::test
