/*
 * Prints what ASFMeta reads from the files named on the command line, as plain text or as JSON.
 * Run passes one ASFMeta from file to file, and ReadFile turns a parse error into part of the
 * answer, so a bad file does not end the run. The JSON is written by hand while the files are
 * read, so the answers need not be gathered first. A parse error makes the exit code a failure; a
 * file without an ASF header merely gets a message in text mode.
 */
#include "asf/asf_meta.h"
#include "asf/asf_parse_error.h"
#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/terminal_text.h"

namespace orvane::cli {

namespace {

// One file's answer: what the reader kept, and the parse error's message if it raised one.
struct FileReading {
    // 0 is what PrintText reports as a file without an ASF header.
    quint8 fstate = 0;
    AsfProperties properties;
    std::optional<QString> error;
};

// Catches AsfParseError alone; other exceptions pass through to the caller.
FileReading ReadFile(ASFMeta& meta, const QString& path) {
    FileReading reading;
    try {
        meta.ASF(path);
    } catch (const AsfParseError& error) {
        reading.error = error.message();
    }
    // Read after the catch on purpose: what the reader kept before a parse error is still shown
    // beside the error.
    reading.fstate = meta.fstate;
    reading.properties = meta.Properties();
    return reading;
}

void PrintText(CliContext& context, const QString& path, const FileReading& reading) {
    context.out << TerminalText(path) << "\n";
    for (const AsfProperty& property : reading.properties) {
        context.out << TerminalText(property.name) << " = " << TerminalText(property.value) << "\n";
    }
    // The parse error comes first, so a file that raised one and also has state 0 gets one
    // message, not two. Both go to the error stream and leave the output to names and values.
    if (reading.error) {
        context.err << texts::kCliFileProblem.arg(path, *reading.error);
    } else if (reading.fstate == 0) {
        context.err << texts::kCliFileProblem.arg(path, texts::kCliNoAsfHeader);
    }
}

// One file's object, laid out as an indented JSON document lays it out (fields in name
// order), so that the output is the same whether it is read whole or file by file.
void WriteJson(JsonWriter& json, const QString& path, const FileReading& reading) {
    // The object ends without a line break or comma, because Run alone knows whether another file
    // follows.
    json.Raw("    {\n");
    // The field is left out when there was no parse error. It stands first because "error" sorts
    // before "fstate", "path" and "properties".
    if (reading.error) {
        json.Raw("        \"error\": ").String(*reading.error).Raw(",\n");
    }
    json.Raw("        \"fstate\": ").Number(reading.fstate).Raw(",\n");
    json.Raw("        \"path\": ").String(path).Raw(",\n");
    json.Raw("        \"properties\": [\n");
    for (qsizetype i = 0; i < reading.properties.size(); ++i) {
        const AsfProperty& property = reading.properties[i];
        // The comma is written ahead of each pair but the first, so the last pair has none after
        // it. Two properties give pair, comma, pair.
        json.Raw(i > 0 ? ",\n            [\n                " : "            [\n                ")
            .String(property.name)
            .Raw(",\n                ")
            .String(property.value)
            .Raw("\n            ]");
    }
    // With no pairs the line break after "[" is already written; after a pair its closing bracket
    // still needs one.
    json.Raw(reading.properties.isEmpty() ? "        ]\n    }" : "\n        ]\n    }");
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
    ASFMeta meta;
    bool anyError = false;
    if (!json) {
        for (const QString& path : paths) {
            const FileReading reading = ReadFile(meta, path);
            anyError = anyError || reading.error.has_value();
            PrintText(context, path, reading);
        }
        return anyError ? kExitFailed : kExitOk;
    }
    JsonWriter writer(context.out);
    writer.Raw("[\n");
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const FileReading reading = ReadFile(meta, paths[i]);
        anyError = anyError || reading.error.has_value();
        if (i > 0) {
            // Separates this object from the one before, which ended without a line break.
            writer.Raw(",\n");
        }
        WriteJson(writer, paths[i], reading);
    }
    writer.Raw("\n]\n");
    return anyError ? kExitFailed : kExitOk;
}

}  // namespace orvane::cli
