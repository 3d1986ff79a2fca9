#include <QVarLengthArray>

#include "browser/browser_listing.h"
#include "browser/virtual_path.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/connected_library.h"
#include "cli/json_writer.h"
#include "cli/terminal_text.h"
#include "commands/item_keys.h"
#include "library/library_db.h"

namespace orvane::cli {

namespace {

// Prints a level row by row as the listing makes it, each row once its cells are in: as text,
// the key and column 1's text and the cells, tab-separated, a line each; or as JSON, written
// by hand to keep the fields in this order, one row a line.
class LevelPrinter final : public ListingSink {
public:
    LevelPrinter(QTextStream& out, const QString& path, bool json)
        : writer_(out), path_(path), json_(json) {}

    void ClearRows() override {}
    void ClearColumns() override { columns_.clear(); }
    void AddColumn(const BrowserColumn& column) override { columns_.append(column); }
    int AddRow(QString key, QString text) override {
        WriteRow();
        key_ = std::move(key);
        texts_.clear();
        texts_.append(std::move(text));
        return ++rows_;
    }
    void AppendCell(int, CellKey, QString text) override { texts_.append(std::move(text)); }
    // The widths are not printed.
    double Width() const override { return 600; }
    double PixelLength() const override { return 1; }
    void ProcessEvents() override {}

    // Writes the last row, and the end.
    void Finish() {
        WriteRow();
        if (json_) {
            WriteJsonHead();
            writer_.Raw("\n]}\n");
        }
        writer_.Flush();
    }

private:
    void WriteJsonHead() {
        if (headWritten_) {
            return;
        }
        headWritten_ = true;
        writer_.Raw("{\"path\":").String(path_).Raw(",\"columns\":[");
        for (qsizetype i = 0; i < columns_.size(); ++i) {
            writer_.Raw(i ? ",{\"key\":" : "{\"key\":")
                .String(columns_[i].key)
                .Raw(",\"header\":")
                .String(columns_[i].header)
                .Raw("}");
        }
        writer_.Raw("],\"rows\":[");
    }

    void WriteRow() {
        if (rows_ == written_) {
            return;
        }
        ++written_;
        if (!json_) {
            writer_.Text(TerminalText(key_));
            for (const QString& text : texts_) {
                writer_.Raw("\t").Text(TerminalText(text));
            }
            writer_.Raw("\n");
            return;
        }
        WriteJsonHead();
        writer_.Raw(written_ > 1 ? ",\n{\"key\":" : "\n{\"key\":").String(key_).Raw(",\"cells\":[");
        for (qsizetype t = 0; t < texts_.size(); ++t) {
            writer_.Raw(t ? "," : "").String(texts_[t]);
        }
        writer_.Raw("]}");
    }

    JsonWriter writer_;
    const QString path_;
    const bool json_;
    QList<BrowserColumn> columns_;
    bool headWritten_ = false;
    int rows_ = 0;
    int written_ = 0;
    // The row added last: its key, then column 1's text and its cells.
    QString key_;
    QVarLengthArray<QString, 6> texts_;
};

}  // namespace

LsCommand::LsCommand()
    : Command(QStringLiteral("ls"), texts::kCliLsHelp, texts::kCliLsUsage,
              {{QStringLiteral("json")}, 0, 1}) {}

int LsCommand::Run(CliContext& context, const Arguments& arguments) const {
    const bool json = arguments.Has(QStringLiteral("json"));
    const QString vpath = arguments.words.value(0, QStringLiteral("/"));
    const std::optional<VirtualPath> level = ParseVirtualPath(vpath);
    if (!level) {
        context.err << texts::kCliNoLevel.arg(vpath);
        return kExitFailed;
    }
    return WithLibraryReadOnly(context, [&](LibraryDb& db) {
        if (!LevelExists(db, *level)) {
            context.err << texts::kCliNoLevel.arg(vpath);
            return static_cast<int>(kExitFailed);
        }
        LevelPrinter printer(context.out, vpath, json);
        BuildLevel(printer, db, *level);
        printer.Finish();
        return static_cast<int>(kExitOk);
    });
}

}  // namespace orvane::cli
