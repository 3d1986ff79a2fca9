/*
 * Reads the options that stand before the command's name, then hands the remaining words to the
 * command of that name. The general options are stored in the context before Execute runs, because
 * commands read them there, as ResolveCardFolder does with cardOption. Help and version answer
 * without needing a command. A refused option, a missing command and an unknown one end with the
 * usage exit code.
 */
#include "cli/cli.h"

#include <QCommandLineParser>

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "platform/version_information.h"

namespace orvane::cli {

namespace {

void PrintHelp(QTextStream& out) {
    out << texts::kCliHelpHead;
    for (const auto& command : Commands()) {
        out << "  " << command->HelpLine() << "\n";
    }
    out << texts::kCliHelpTail;
}

// The first word the parser refused: an option it does not know, or --card without its folder.
QString RefusedWord(const QStringList& args) {
    // Follows the parser's own reading of the words up to the command's name. For "--card", "/m",
    // "--foo" it skips "/m" as the folder and returns "--foo".
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // From here on the words belong to the command, so the parser cannot have refused them.
        if (!arg.startsWith(u'-') || arg == QStringLiteral("--")) {
            break;
        }
        if (arg == QStringLiteral("--card")) {
            // Steps over the folder, which may itself begin with "-". If "--card" is the last
            // word, it is the one refused.
            if (++i == args.size()) {
                return arg;
            }
        } else if (arg != QStringLiteral("--help") && arg != QStringLiteral("-h") &&
                   arg != QStringLiteral("--version") && arg != QStringLiteral("--verbose") &&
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
    const QCommandLineOption verbose(QStringLiteral("verbose"));
    parser.addOptions({card, help, version, verbose});
    // The parser takes the first entry for the program's name and skips it, so one is put in
    // front; without it the first real word would be lost.
    if (!parser.parse(QStringList{QStringLiteral("orvane-cli")} + args)) {
        const QString refused = RefusedWord(args);
        if (refused == QStringLiteral("--card")) {
            context.err << texts::kCliCardNeedsFolder;
        } else {
            context.err << texts::kCliUnknownCommand.arg(refused);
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
            context.out << texts::kCliVersion.arg(QStringLiteral(ORVANE_VERSION_TEXT))
                        << VersionDetails();
            return kExitOk;
        }
    }
    context.cardOption = parser.value(card);
    context.verbose = parser.isSet(verbose);
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty()) {
        context.err << texts::kCliNoCommand;
        return kExitUsage;
    }
    const QString name = words.first();
    for (const auto& command : Commands()) {
        if (name == command->Name()) {
            // For "--card /m check --json" the words are "check" and "--json", and the command
            // receives "--json" alone.
            return command->Execute(context, words.mid(1));
        }
    }
    context.err << texts::kCliUnknownCommand.arg(name);
    return kExitUsage;
}

}  // namespace orvane::cli
