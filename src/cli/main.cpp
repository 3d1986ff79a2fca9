#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>

#include "cli/cli.h"
#include "desktop/udisks_ejector.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/random_source.h"
#include "platform/volumes.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    orvane::SystemClock clock;
    orvane::ClockSeededRandom random;
    orvane::UDisksEjector ejector;
    orvane::cli::CliContext context{out,
                                    err,
                                    isatty(STDERR_FILENO) == 1,
                                    orvane::AppPaths::FromEnvironment(),
                                    orvane::LocalFileSystem(),
                                    orvane::SystemVolumes(),
                                    clock,
                                    random,
                                    ejector,
                                    {}};
    return orvane::cli::RunCli(app.arguments().mid(1), context);
}
