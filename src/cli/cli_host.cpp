#include "cli/cli_host.h"

#include <QRegularExpression>

#include "platform/app_texts.h"

namespace orvane::cli {

namespace {

constexpr int kBarWidth = 30;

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

void CliHost::SetCaption(const QString& caption) {
    // The window's caption is "Docomo Orvane [<what> - <percent>%]"; only the bracket matters
    // here.
    static const QRegularExpression progress(QStringLiteral("\\[(.*) - ([0-9.]+)%\\]$"));
    const QRegularExpressionMatch match = progress.match(caption);
    if (!match.hasMatch()) {
        EndBar();
        lastProgress_.clear();
        return;
    }
    const QString what = match.captured(1);
    const QString percent = match.captured(2);
    const QString line = what + QStringLiteral(" ") + percent + QStringLiteral("%");
    if (line == lastProgress_) {
        return;
    }
    lastProgress_ = line;
    if (!isTerminal_) {
        err_ << line << "\n";
        err_.flush();
        return;
    }
    const int filled = qBound(0, static_cast<int>(percent.toDouble() * kBarWidth / 100), kBarWidth);
    err_ << "\r" << what << " [" << QString(filled, u'#') << QString(kBarWidth - filled, u' ')
         << "] " << percent << "%  ";
    err_.flush();
    barShown_ = true;
}

void CliHost::AddNotifyMessage(const QString& text, int) {
    EndBar();
    err_ << text << "\n";
    err_.flush();
}

}  // namespace orvane::cli
