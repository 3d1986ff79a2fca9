/*
 * Sets up what the commands share and hands it to RunCli, whose result is the exit status. The
 * streams, clock, random source and ejector are locals of main, so they live until RunCli has
 * returned. The ejector loads nothing by itself; the first Eject call loads the real one and
 * passes the request on.
 */
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <memory>

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/program_module.h"
#include "platform/random_source.h"
#include "platform/translations.h"
#include "platform/volume_ejector.h"
#include "platform/volumes.h"

namespace {

// Loads the desktop's disk service only for the one command that ejects: its D-Bus libraries
// would slow every other command's start.
class EjectorOnDemand final : public orvane::VolumeEjector {
public:
    orvane::EjectResult Eject(const QString& mountPoint) override {
        // A failed load leaves ejector_ null, so the next call tries again; after a good one the
        // same ejector is used again.
        if (!ejector_) {
            const orvane::LoadedModule module = orvane::LoadProgramModule(
                QStringLiteral(ORVANE_UDISKS_FROM_BIN), QStringLiteral(ORVANE_UDISKS_BUILT),
                orvane::kVolumeEjectorEntry);
            if (!module.entry) {
                return {orvane::EjectResult::Outcome::Refused,
                        module.Failure(orvane::texts::kUDisksModuleMissing,
                                       orvane::texts::kUDisksModuleUnloadable)};
            }
            // The module's entry, cast to its real signature, makes the ejector that ejector_ then
            // owns. It still runs the module's code once `module` is out of scope, so the end of
            // that value must not unload the library.
            ejector_.reset(reinterpret_cast<orvane::VolumeEjectorEntry>(module.entry)());
        }
        return ejector_->Eject(mountPoint);
    }

private:
    std::unique_ptr<orvane::VolumeEjector> ejector_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    orvane::InstallUserTranslations();
    QTextStream out(stdout);
    QTextStream err(stderr);
    orvane::SystemClock clock;
    orvane::ClockSeededRandom random;
    EjectorOnDemand ejector;
    // The terminal test looks at the error stream alone, so redirecting only the output does not
    // change it.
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
    // The program's own name is dropped.
    return orvane::cli::RunCli(app.arguments().mid(1), context);
}
