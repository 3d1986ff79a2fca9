/*
 * Prints one level of the library's browser as tab-separated lines or, with the json option, as
 * one JSON object. Run turns the path into a level before it opens the library; BuildLevel then
 * fills a table that PrintText or PrintJson walks row by row. Both take a row's texts from
 * RowTexts, so the two forms show the same fields in the same order. They differ in escaping:
 * TerminalText for the lines, JsonString for the JSON.
 */
#include <QJsonArray>
#include <QJsonDocument>

#include "browser/browser_listing.h"
#include "browser/browser_table.h"
#include "browser/virtual_path.h"
#include "cli/commands.h"
#include "cli/connected_library.h"
#include "cli/terminal_text.h"
#include "library/library_db.h"
#include "platform/texts.h"

namespace orvane::cli {

namespace {

// A JSON string literal, quotes included.
QString JsonString(const QString& text) {
    // A QJsonDocument holds an array or an object, not a bare string, so the text goes in as a
    // one-element array and the brackets are cut off: abc gives ["abc"], 7 bytes, of which the 5
    // from index 1 are the literal.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.sliced(1, array.size() - 2));
}

// Column 1's text, then the cells, as they stand.
QStringList RowTexts(const BrowserTable::Row& row) {
    QStringList texts{row.text};
    for (const BrowserTable::Cell& cell : row.cells) {
        texts << cell.text;
    }
    return texts;
}

void PrintText(CliContext& context, const BrowserTable& table) {
    // Rows count from 1 up to and including RowCount(), unlike the columns and cells, which count
    // from 0.
    for (int i = 1; i <= table.RowCount(); ++i) {
        const BrowserTable::Row& row = table.RowAt(i);
        // Each field is escaped by itself, so a tab inside a title is not taken for a separator.
        context.out << TerminalText(row.key);
        for (const QString& text : RowTexts(row)) {
            context.out << '\t' << TerminalText(text);
        }
        context.out << '\n';
    }
}

// Written by hand to keep the fields in this order; one row a line.
void PrintJson(CliContext& context, const QString& path, const BrowserTable& table) {
    context.out << "{\"path\":" << JsonString(path) << ",\"columns\":[";
    for (qsizetype i = 0; i < table.Columns().size(); ++i) {
        const BrowserColumn& column = table.Columns()[i];
        context.out << (i ? "," : "") << "{\"key\":" << JsonString(column.key)
                    << ",\"header\":" << JsonString(column.header) << "}";
    }
    context.out << "],\"rows\":[";
    for (int i = 1; i <= table.RowCount(); ++i) {
        const BrowserTable::Row& row = table.RowAt(i);
        // The separator goes before a row, so no comma follows the last one; without rows the
        // array closes after a line feed.
        context.out << (i > 1 ? ",\n" : "\n") << "{\"key\":" << JsonString(row.key)
                    << ",\"cells\":[";
        const QStringList texts = RowTexts(row);
        for (qsizetype t = 0; t < texts.size(); ++t) {
            context.out << (t ? "," : "") << JsonString(texts[t]);
        }
        context.out << "]}";
    }
    context.out << "\n]}\n";
}

}  // namespace

LsCommand::LsCommand()
    : Command(QStringLiteral("ls"), texts::kCliLsHelp, texts::kCliLsUsage,
              {{QStringLiteral("json")}, 0, 1}) {}

int LsCommand::Run(CliContext& context, const Arguments& arguments) const {
    const bool json = arguments.Has(QStringLiteral("json"));
    // Without a word the root is listed. The JSON form gives this path back as typed.
    const QString vpath = arguments.words.value(0, QStringLiteral("/"));
    const std::optional<VirtualPath> level = ParseVirtualPath(vpath);
    if (!level) {
        context.err << texts::kCliNoLevel.arg(vpath);
        return kExitFailed;
    }
    return WithLibraryReadOnly(context, [&](LibraryDb& db) {
        BrowserTable table;
        BuildLevel(table, db, *level);
        if (json) {
            PrintJson(context, vpath, table);
        } else {
            PrintText(context, table);
        }
        return static_cast<int>(kExitOk);
    });
}

}  // namespace orvane::cli
