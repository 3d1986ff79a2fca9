#include "fake_prompt.h"

#include <QTest>

namespace orvane::test {

bool FakePrompt::Ask(const Question& question) {
    shown.append({Icon::Information, question.title, question.text, true, question.informative,
                  question.defaultYes});
    if (answers.isEmpty()) {
        qWarning("Unexpected question: %s", qPrintable(question.text));
        return false;
    }
    return answers.takeFirst();
}

}  // namespace orvane::test
