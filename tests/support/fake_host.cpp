#include "fake_host.h"

#include "platform/app_texts.h"

namespace orvane::test {

void FakeHost::ProcessEvents() {
    ++eventPasses;
    if (onEvents) {
        onEvents();
    }
}

QStringList FakeHost::notificationTexts() const {
    QStringList texts;
    for (const auto& notification : notifications) {
        texts.append(notification.first);
    }
    return texts;
}

QStringList FakeHost::progressCaptions() const {
    QStringList result;
    for (const QString& caption : captions) {
        if (caption != kAppCaption) {
            result.append(caption);
        }
    }
    return result;
}

}  // namespace orvane::test
