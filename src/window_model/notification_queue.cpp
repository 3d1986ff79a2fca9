#include "window_model/notification_queue.h"

namespace orvane {

void NotificationQueue::Withdraw(const QString& text) {
    queue_.removeIf(
        [&text](const Notification& notification) { return notification.text == text; });
}

std::optional<QString> NotificationQueue::Tick(const QString& shown) {
    if (queue_.isEmpty()) {
        if (shown.isEmpty()) {
            return std::nullopt;
        }
        return QString();
    }
    Notification& head = queue_.first();
    std::optional<QString> update;
    if (shown != head.text) {
        update = head.text;
    }
    // A delay of 0 or less still shows its message for this one tick.
    if (--head.delay <= 0) {
        queue_.removeFirst();
    }
    return update;
}

}  // namespace orvane
