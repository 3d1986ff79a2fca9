#pragma once

#include <QString>

#include "platform/progress.h"

namespace orvane {

// What long operations and commands need of whoever shows them: the window, the command
// line, or a test that records every call. All calls come from the one thread that runs the
// operation.
class Host {
public:
    virtual ~Host() = default;
    // Shows how far the running operation has come (the window: in its caption).
    virtual void ShowProgress(const Progress& progress) = 0;
    // The running operation ended: no progress is shown any more.
    virtual void EndProgress() = 0;
    // Lets pending window messages run once (repaints, timer ticks, browsing).
    virtual void ProcessEvents() = 0;
    // Queues a status notification shown for `delay` ticks of 100 ms.
    virtual void AddNotifyMessage(const QString& text, int delay) = 0;
    // Enables or disables the library list.
    virtual void SetBrowserEnabled(bool enabled) = 0;
    // Rebuilds the library list for the current place in the library.
    virtual void RefreshBrowser() = 0;
    // Whether the user asked to stop the running operation (the window: the Cancel button it
    // shows beside a cancellable progress). Stays true until the operation's progress ends.
    virtual bool CancelRequested() { return false; }
};

// Keeps the library list disabled for a scope, whatever way the scope ends.
class BrowserDisabledScope {
public:
    explicit BrowserDisabledScope(Host& host) : host_(host) { host_.SetBrowserEnabled(false); }
    ~BrowserDisabledScope() { host_.SetBrowserEnabled(true); }
    BrowserDisabledScope(const BrowserDisabledScope&) = delete;
    BrowserDisabledScope& operator=(const BrowserDisabledScope&) = delete;

private:
    Host& host_;
};

// Ends the progress shown when the scope ends, also when an error leaves it.
class EndProgressOnExit {
public:
    explicit EndProgressOnExit(Host& host) : host_(host) {}
    ~EndProgressOnExit() { host_.EndProgress(); }
    EndProgressOnExit(const EndProgressOnExit&) = delete;
    EndProgressOnExit& operator=(const EndProgressOnExit&) = delete;

private:
    Host& host_;
};

// A host that shows nothing: for work without a window.
class SilentHost : public Host {
public:
    void ShowProgress(const Progress&) override {}
    void EndProgress() override {}
    void ProcessEvents() override {}
    void AddNotifyMessage(const QString&, int) override {}
    void SetBrowserEnabled(bool) override {}
    void RefreshBrowser() override {}
};

}  // namespace orvane
