/*
 * Answers each question, choice and text request from the front of its own queue, recording the
 * request first so that even an unexpected one can be checked; an empty queue gives a warning and
 * the cancelling answer.
 */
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

int FakePrompt::Choose(const Choice& choice) {
    // A choice has no yes or no, so its first option being the default is recorded as
    // `defaultYes`.
    shown.append({Icon::Information, choice.title, choice.text, true, choice.informative,
                  choice.defaultOption == 0});
    choicesShown.append(choice);
    if (choices.isEmpty()) {
        qWarning("Unexpected choice: %s", qPrintable(choice.text));
        return -1;
    }
    return choices.takeFirst();
}

std::optional<QString> FakePrompt::AskText(const TextQuestion& question) {
    textsAsked.append(question);
    if (texts.isEmpty()) {
        qWarning("Unexpected text question: %s", qPrintable(question.label));
        return std::nullopt;
    }
    return texts.takeFirst();
}

}  // namespace orvane::test
