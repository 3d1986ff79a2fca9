/*
 * Parses a command's words by its Syntax, checks them and passes the result to the command's Run.
 * Words that fail the parse or the checks end in the usage text and status 2, so Run sees only
 * words within the declared limits.
 */
#include "cli/command.h"

#include <QCommandLineParser>

#include "cli/cli.h"

namespace orvane::cli {

namespace {

// The first word that the parser refuses as an option: one it does not know, or a flag given
// a value. Single-dash words are never options here: every flag is a long one.
QString RefusedOption(const QStringList& words, const Command::Syntax& syntax) {
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word == QStringLiteral("--")) {
            break;
        }
        // Cuts a value off: "--name=Rock" gives "name".
        const QString name = word.mid(2).section(u'=', 0, 0);
        if (word.startsWith(QStringLiteral("--")) && syntax.valueOptions.contains(name)) {
            if (!word.contains(u'=')) {
                ++i;  // its value
            }
            continue;
        }
        // Flags are compared whole, so "--json=1" is refused as "json=1". A lone "-" passes as an
        // ordinary word.
        if (word.size() > 1 && word.startsWith(u'-') &&
            !(word.startsWith(QStringLiteral("--")) && syntax.flags.contains(word.mid(2)))) {
            return word;
        }
    }
    // Empty when no word is to blame, as when a value option comes last without its value.
    return {};
}

}  // namespace

Command::Command(QString name, QString helpLine, QString usage, Syntax syntax)
    : name_(std::move(name)),
      helpLine_(std::move(helpLine)),
      usage_(std::move(usage)),
      syntax_(std::move(syntax)) {}

int Command::Execute(CliContext& context, const QStringList& words) const {
    QCommandLineParser parser;
    for (const QString& flag : syntax_.flags) {
        parser.addOption(QCommandLineOption(flag));
    }
    for (const QString& option : syntax_.valueOptions) {
        parser.addOption(QCommandLineOption(option, QString(), option));
    }
    // parse() reports failure, where process() would end the program. The first element stands for
    // the program name, which the parser skips.
    if (!parser.parse(QStringList{QStringLiteral("orvane-cli")} + words)) {
        ReportUnknownOption(context, RefusedOption(words, syntax_));
        return kExitUsage;
    }
    Arguments arguments{parser.optionNames(), parser.positionalArguments(), {}};
    for (const QString& option : syntax_.valueOptions) {
        if (parser.isSet(option)) {
            arguments.values.insert(option, parser.value(option));
        }
    }
    // optionNames() lists an option once per occurrence, so a removed duplicate means it was given
    // twice.
    if (arguments.flags.removeDuplicates() > 0 || arguments.words.size() < syntax_.minWords ||
        arguments.words.size() > syntax_.maxWords) {
        return UsageError(context);
    }
    return Run(context, arguments);
}

int Command::UsageError(CliContext& context) const {
    context.err << usage_;
    return kExitUsage;
}

void Command::ReportUnknownOption(CliContext& context, const QString&) const {
    UsageError(context);
}

}  // namespace orvane::cli
