#include "cli/cli_host.h"

#include <QLocale>
#include <algorithm>

#include "cli/stop_signals.h"
#include "commands/commands_texts.h"
#include "import/import_texts.h"
#include "library/library_texts.h"

namespace orvane::cli {

namespace {

constexpr int kBarWidth = 30;

// The notices by which the window's status bar follows a flow's steps: the results and errors
// a command prints say the same.
bool IsStepNotice(const QString& text) {
    static const TrText kSteps[] = {
        texts::kCardAutodetected,  texts::kPressConnect,   texts::kRescanned,
        texts::kClosingConnection, texts::kClearing,       texts::kClearedDeleting,
        texts::kClearComplete,     texts::kRecordsWritten, texts::kRecordsWrittenConverting,
        texts::kImportComplete};
    return std::any_of(std::begin(kSteps), std::end(kSteps),
                       [&text](const TrText& step) { return text == QString(step); });
}

}  // namespace

CliHost::~CliHost() {
    EndBar();
}

void CliHost::EndBar() {
    if (barShown_) {
        err_ << "\n";
        err_.flush();
        barShown_ = false;
    }
}

void CliHost::ShowProgress(const Progress& progress) {
    // The bar stands for the window's caption: what the window shows only in its status bar
    // (reading or writing the library) is no part of a command's output.
    // A synchronization's comparison, which the window counts in its status bar, is the
    // command's own work: counted on the bar too.
    const bool comparing = progress.label == texts::kProgressComparingFiles.toString();
    if (!progress.inCaption && !comparing) {
        return;
    }
    const QString label =
        comparing ? texts::kProgressComparingCount.arg(QLocale().toString(progress.done),
                                                       QLocale().toString(progress.total))
                  : progress.label;
    const QString percent = PercentText(progress);
    const QString line = label + QStringLiteral(" ") + percent + QStringLiteral("%");
    // A line per per cent where lines are kept; the count moves on the terminal's bar only.
    const QString shown = (isTerminal_ ? label : progress.label) + percent;
    if (shown == lastProgress_) {
        return;
    }
    lastProgress_ = shown;
    if (!isTerminal_) {
        err_ << line << "\n";
        err_.flush();
        return;
    }
    const int filled = qBound(0, static_cast<int>(percent.toDouble() * kBarWidth / 100), kBarWidth);
    err_ << "\r" << label << " [" << QString(filled, u'#') << QString(kBarWidth - filled, u' ')
         << "] " << percent << "%  ";
    err_.flush();
    barShown_ = true;
}

void CliHost::EndProgress() {
    EndBar();
    lastProgress_.clear();
}

bool CliHost::CancelRequested() {
    return StopSignals::Received() != 0;
}

void CliHost::AddNotifyMessage(const QString& text, int) {
    if (!verbose_ && IsStepNotice(text)) {
        return;
    }
    EndBar();
    err_ << text << "\n";
    err_.flush();
}

}  // namespace orvane::cli
