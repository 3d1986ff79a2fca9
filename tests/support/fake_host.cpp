/*
 * Records the progress, captions and event passes an operation causes, and runs the test's hook
 * during an event pass so that a test can act mid-operation.
 */
#include "fake_host.h"

#include "window_model/window_caption.h"

namespace orvane::test {

void FakeHost::ShowProgress(const Progress& shown) {
    progress.append(shown);
    if (shown.inCaption) {
        captions.append(WindowCaption(shown));
    }
}

void FakeHost::EndProgress() {
    captions.append(WindowCaption());
}

void FakeHost::ProcessEvents() {
    ++eventPasses;
    if (onEvents) {
        onEvents();
    }
}

QStringList FakeHost::NotificationTexts() const {
    QStringList texts;
    for (const auto& notification : notifications) {
        texts.append(notification.first);
    }
    return texts;
}

QStringList FakeHost::ProgressCaptions() const {
    QStringList result;
    for (const QString& caption : captions) {
        // EndProgress appends the caption without progress, so comparing with it leaves out those
        // resets.
        if (caption != WindowCaption()) {
            result.append(caption);
        }
    }
    return result;
}

}  // namespace orvane::test
