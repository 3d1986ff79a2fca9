#include "cli/cli.h"

#include "cli/commands.h"

namespace orvane::cli {

namespace {

void PrintHelp(QTextStream& out) {
    out << "Usage: orvane-cli [--card DIR] COMMAND [ARGS]\n"
           "Manages the music library of a Docomo SH-01B phone card.\n\n"
           "Options:\n"
           "  --card DIR   the card folder (holding WM_SYSTEM/ldb.db) or the card's root;\n"
           "               without it the mounted removable volumes are searched\n"
           "  --help       shows this text\n"
           "  --version    shows the version\n\n"
           "Commands:\n";
    for (const Command& command : Commands()) {
        out << "  " << command.usage << "\n";
    }
    out << "\nExit status: 0 done, 1 the operation failed, 2 a usage error.\n";
}

}  // namespace

int RunCli(const QStringList& args, CliContext& context) {
    qsizetype i = 0;
    for (; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QStringLiteral("--help") || arg == QStringLiteral("-h")) {
            PrintHelp(context.out);
            return kExitOk;
        }
        if (arg == QStringLiteral("--version")) {
            context.out << "orvane-cli " << ORVANE_VERSION_TEXT << "\n";
            return kExitOk;
        }
        if (arg == QStringLiteral("--card")) {
            if (i + 1 >= args.size()) {
                context.err << "orvane-cli: --card needs a folder\n";
                return kExitUsage;
            }
            context.cardOption = args[++i];
            continue;
        }
        break;
    }
    if (i >= args.size()) {
        context.err << "orvane-cli: no command given (see orvane-cli --help)\n";
        return kExitUsage;
    }
    const QString name = args[i];
    for (const Command& command : Commands()) {
        if (name == QLatin1String(command.name)) {
            return command.run(context, args.mid(i + 1));
        }
    }
    context.err << "orvane-cli: unknown command '" << name << "' (see orvane-cli --help)\n";
    return kExitUsage;
}

}  // namespace orvane::cli
