#pragma once

#include <QList>
#include <QPair>
#include <QStringList>
#include <functional>

#include "platform/host.h"

namespace orvane::test {

// Records what an operation would have shown in the window.
class FakeHost : public Host {
public:
    void ShowProgress(const Progress& progress) override;
    void EndProgress() override;
    void ProcessEvents() override;
    void AddNotifyMessage(const QString& text, int delay) override {
        notifications.append({text, delay});
    }
    void SetBrowserEnabled(bool enabled) override { browserEnabled.append(enabled); }
    void RefreshBrowser() override { ++refreshes; }
    bool CancelRequested() override {
        if (onCancelAsked) {
            onCancelAsked();
        }
        return cancelRequested;
    }

    // The notification texts, in order.
    QStringList NotificationTexts() const;
    // The captions that showed a progress suffix, in order.
    QStringList ProgressCaptions() const;

    // Every progress shown, and the window's caption after each progress call that changes it:
    // what the window would have shown.
    QList<Progress> progress;
    QStringList captions;
    QList<QPair<QString, int>> notifications;
    QList<bool> browserEnabled;
    int refreshes = 0;
    int eventPasses = 0;
    // What CancelRequested answers; a test sets it from onEvents to cancel mid-operation.
    bool cancelRequested = false;
    // Runs each time the operation asks whether to stop, before the answer.
    std::function<void()> onCancelAsked;
    // Runs at each event pass: how a test acts "while the window is alive" mid-operation.
    std::function<void()> onEvents;
};

}  // namespace orvane::test
