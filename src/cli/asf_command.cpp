/*
 * Reads the ASF properties of the named files and prints them. Text goes out as soon as a file is
 * read, while JSON is gathered in one array and printed after the last file. A parse error is kept
 * with the file's answer, so the remaining files are still read, and it turns the exit code into a
 * failure.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "asf/asf_meta.h"
#include "asf/asf_parse_error.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/terminal_text.h"
#include "platform/texts.h"

namespace orvane::cli {

namespace {

// One file's answer: what the reader kept, and the parse error's message if it raised one.
struct FileReading {
    // PrintText takes 0 to mean that the file has no ASF header.
    quint8 fstate = 0;
    AsfProperties properties;
    std::optional<QString> error;
};

FileReading ReadFile(ASFMeta& meta, const QString& path) {
    FileReading reading;
    try {
        meta.ASF(path);
    } catch (const AsfParseError& error) {
        reading.error = error.message();
    }
    // Taken whether or not the parse failed, so properties read before the error are not lost.
    reading.fstate = meta.fstate;
    reading.properties = meta.Properties();
    return reading;
}

void PrintText(CliContext& context, const QString& path, const FileReading& reading) {
    context.out << TerminalText(path) << "\n";
    for (const AsfProperty& property : reading.properties) {
        context.out << TerminalText(property.name) << " = " << TerminalText(property.value) << "\n";
    }
    if (reading.error) {
        // A parse error takes the place of the missing header message, even when the state is 0.
        context.err << texts::kCliFileProblem.arg(path, *reading.error);
    } else if (reading.fstate == 0) {
        context.err << texts::kCliFileProblem.arg(path, texts::kCliNoAsfHeader);
    }
}

// QJsonObject keeps its keys sorted, so the printed order is error, fstate, path, properties,
// whatever the order of insertion here.
QJsonObject JsonFor(const QString& path, const FileReading& reading) {
    QJsonArray properties;
    for (const AsfProperty& property : reading.properties) {
        // A pair in an array, not a key of an object: properties that share a name all stay, in
        // the order they were read.
        properties.append(QJsonArray{property.name, property.value});
    }
    QJsonObject file{{QStringLiteral("path"), path},
                     {QStringLiteral("fstate"), reading.fstate},
                     {QStringLiteral("properties"), properties}};
    // Present just for a file with a parse error, so a reader can test for the key itself.
    if (reading.error) {
        file.insert(QStringLiteral("error"), *reading.error);
    }
    return file;
}

}  // namespace

AsfCommand::AsfCommand()
    : Command(QStringLiteral("asf"), texts::kCliAsfHelp, texts::kCliAsfUsage,
              {{QStringLiteral("json")}, 1}) {}

void AsfCommand::ReportUnknownOption(CliContext& context, const QString& word) const {
    context.err << texts::kCliUnknownOption.arg(Name(), word);
    UsageError(context);
}

int AsfCommand::Run(CliContext& context, const Arguments& arguments) const {
    const bool json = arguments.Has(QStringLiteral("json"));
    const QStringList& paths = arguments.words;
    // Shared by all the files, so ReadFile must copy out one file's results before the next is
    // read.
    ASFMeta meta;
    QJsonArray files;
    bool anyError = false;
    for (const QString& path : paths) {
        const FileReading reading = ReadFile(meta, path);
        anyError = anyError || reading.error.has_value();
        if (json) {
            files.append(JsonFor(path, reading));
        } else {
            PrintText(context, path, reading);
        }
    }
    if (json) {
        // An exception other than a parse error leaves the loop before this, so no half-written
        // JSON reaches the output.
        context.out << QJsonDocument(files).toJson(QJsonDocument::Indented);
    }
    return anyError ? kExitFailed : kExitOk;
}

}  // namespace orvane::cli
