#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <limits>

namespace orvane::cli {

struct CliContext;

// One command of orvane-cli. Every command reads the words after its name the same way, with
// QCommandLineParser: the flags it takes ("--json") and the options that take a value
// ("--name NAME" or "--name=NAME"), anywhere among its words and each at most once; "--" ends
// them; any other word that begins with "-" is an unknown option. Words
// that do not parse, or too few or too many other words, are a usage error: the command's
// usage goes to the error stream and it exits 2.
class Command {
public:
    struct Syntax {
        QStringList flags;  // without the leading "--"
        qsizetype minWords = 0;
        qsizetype maxWords = std::numeric_limits<qsizetype>::max();
        // Options that take a value ("--title T" or "--title=T"), each at most once.
        QStringList valueOptions = {};
    };

    // `name` selects the command; `helpLine` is its entry under "Commands:" in --help; `usage`
    // is what a usage error prints.
    Command(QString name, QString helpLine, QString usage, Syntax syntax);
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    const QString& Name() const { return name_; }
    const QString& HelpLine() const { return helpLine_; }

    // Parses `words` (those after the command's name) and runs the command; its exit status.
    int Execute(CliContext& context, const QStringList& words) const;

protected:
    // The words as parsed.
    struct Arguments {
        QStringList flags;               // the flags and value options given
        QStringList words;               // the other words, in order
        QHash<QString, QString> values;  // of the value options given

        bool Has(const QString& flag) const { return flags.contains(flag); }
        QString Value(const QString& option) const { return values.value(option); }
    };

    virtual int Run(CliContext& context, const Arguments& arguments) const = 0;
    // Prints the usage and returns the usage error's exit status: for the checks a command
    // makes of its words itself.
    int UsageError(CliContext& context) const;
    // A usage error caused by `word`, an option the command does not take.
    virtual void ReportUnknownOption(CliContext& context, const QString& word) const;

private:
    QString name_;
    QString helpLine_;
    QString usage_;
    Syntax syntax_;
};

}  // namespace orvane::cli
