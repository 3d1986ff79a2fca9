#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <memory>

#include "cli/cli.h"
#include "desktop/udisks_ejector.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/random_source.h"
#include "platform/volumes.h"

namespace {

// Reaches the system bus only for the one command that ejects: every other command starts
// without it.
class EjectorOnDemand final : public orvane::VolumeEjector {
public:
    orvane::EjectResult Eject(const QString& mountPoint) override {
        if (!ejector_) {
            ejector_ = std::make_unique<orvane::UDisksEjector>();
        }
        return ejector_->Eject(mountPoint);
    }

private:
    std::unique_ptr<orvane::UDisksEjector> ejector_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    orvane::SystemClock clock;
    orvane::ClockSeededRandom random;
    EjectorOnDemand ejector;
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
