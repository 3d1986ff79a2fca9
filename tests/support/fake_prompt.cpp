#include "fake_prompt.h"

#include <QTest>

namespace orvane::test {

bool FakePrompt::Ask(const QString& title, const QString& text) {
    shown.append({Icon::Information, title, text, true});
    if (answers.isEmpty()) {
        qWarning("Unexpected question: %s", qPrintable(text));
        return false;
    }
    return answers.takeFirst();
}

}  // namespace orvane::test
