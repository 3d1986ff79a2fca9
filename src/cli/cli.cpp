#include "cli/cli.h"

#include <QCommandLineParser>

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
    for (const auto& command : Commands()) {
        out << "  " << command->HelpLine() << "\n";
    }
    out << "\nExit status: 0 done, 1 the operation failed, 2 a usage error.\n";
}

// The first word the parser refused: an option it does not know, or --card without its folder.
QString RefusedWord(const QStringList& args) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(u'-') || arg == QStringLiteral("--")) {
            break;
        }
        if (arg == QStringLiteral("--card")) {
            if (++i == args.size()) {
                return arg;
            }
        } else if (arg != QStringLiteral("--help") && arg != QStringLiteral("-h") &&
                   arg != QStringLiteral("--version") &&
                   !arg.startsWith(QStringLiteral("--card="))) {
            return arg;
        }
    }
    return {};
}

}  // namespace

int RunCli(const QStringList& args, CliContext& context) {
    QCommandLineParser parser;
    // The words after the command's name are the command's own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption card(QStringLiteral("card"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({card, help, version});
    if (!parser.parse(QStringList{QStringLiteral("orvane-cli")} + args)) {
        const QString refused = RefusedWord(args);
        if (refused == QStringLiteral("--card")) {
            context.err << "orvane-cli: --card needs a folder\n";
        } else {
            context.err << "orvane-cli: unknown command '" << refused
                        << "' (see orvane-cli --help)\n";
        }
        return kExitUsage;
    }
    // --help and --version answer at once; the first given wins.
    for (const QString& name : parser.optionNames()) {
        if (name == QStringLiteral("h") || name == QStringLiteral("help")) {
            PrintHelp(context.out);
            return kExitOk;
        }
        if (name == QStringLiteral("version")) {
            context.out << "orvane-cli " << ORVANE_VERSION_TEXT << "\n";
            return kExitOk;
        }
    }
    context.cardOption = parser.value(card);
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty()) {
        context.err << "orvane-cli: no command given (see orvane-cli --help)\n";
        return kExitUsage;
    }
    const QString name = words.first();
    for (const auto& command : Commands()) {
        if (name == command->Name()) {
            return command->Execute(context, words.mid(1));
        }
    }
    context.err << "orvane-cli: unknown command '" << name << "' (see orvane-cli --help)\n";
    return kExitUsage;
}

}  // namespace orvane::cli
