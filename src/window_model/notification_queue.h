#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace orvane {

// Short status messages shown one after another in the status bar's third panel, each for its
// own number of 100 ms ticks.
class NotificationQueue {
public:
    void Clear() { queue_.clear(); }
    void Add(const QString& text, int delay) { queue_.append({text, delay}); }
    bool IsEmpty() const { return queue_.isEmpty(); }
    // Takes back every queued message with this text, once it is no longer true; one that
    // shows now leaves the panel at the next tick.
    void Withdraw(const QString& text);

    // One tick of the timer, given what the panel shows now. Returns the text the panel must
    // be set to, or nothing when it stays as it is (it is never rewritten with the same text).
    std::optional<QString> Tick(const QString& shown);

private:
    struct Notification {
        QString text;
        int delay;
    };
    QList<Notification> queue_;
};

}  // namespace orvane
