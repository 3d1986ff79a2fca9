#pragma once

#include <QString>
#include <QTextStream>

#include "platform/host.h"

namespace orvane::cli {

// Shows an operation's progress on the error stream, as the window's caption shows it: a bar
// redrawn in place on a terminal, one line per change otherwise. Notifications become lines
// of their own, except the window's notices of a flow's steps ("Synchonization completed, ..."),
// which only --verbose shows. A stop signal is its Cancel.
class CliHost : public Host {
public:
    CliHost(QTextStream& err, bool isTerminal, bool verbose)
        : err_(err), isTerminal_(isTerminal), verbose_(verbose) {}
    ~CliHost() override;

    void ShowProgress(const Progress& progress) override;
    void EndProgress() override;
    void ProcessEvents() override {}
    void AddNotifyMessage(const QString& text, int delay) override;
    void SetBrowserEnabled(bool) override {}
    void RefreshBrowser() override {}
    // Once SIGINT, SIGTERM or SIGHUP came (StopSignals).
    bool CancelRequested() override;

private:
    void EndBar();

    QTextStream& err_;
    bool isTerminal_;
    bool verbose_;
    bool barShown_ = false;
    QString lastProgress_;
};

}  // namespace orvane::cli
