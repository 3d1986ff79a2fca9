#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "platform/prompt.h"

namespace orvane::test {

// Answers questions from a list set up by the test and records every box shown.
class FakePrompt : public Prompt {
public:
    struct Shown {
        Icon icon;  // Icon::Information for questions too; see `question`
        QString title;
        QString text;
        bool question = false;
        QString informative;     // questions only
        bool defaultYes = true;  // questions only
    };

    void Message(Icon icon, const QString& title, const QString& text) override {
        shown.append({icon, title, text, false, QString(), true});
        if (onMessage) {
            onMessage();
        }
    }
    // Takes the next queued answer; a question nobody expected fails the test and says No.
    using Prompt::Ask;
    bool Ask(const Question& question) override;

    void SetNextAnswer(bool yes) { answers.append(yes); }

    // Takes the next queued choice (-1: Cancel); one nobody expected fails the test and
    // cancels. Recorded in `shown` as a question, with `choices`.
    int Choose(const Choice& choice) override;
    // Takes the next queued text (nothing: cancelled); likewise.
    std::optional<QString> AskText(const TextQuestion& question) override;

    QList<Shown> shown;
    QList<bool> answers;
    QList<int> choices;
    QList<std::optional<QString>> texts;
    QList<Choice> choicesShown;
    QList<TextQuestion> textsAsked;
    // Runs while a message is "shown": a window test shows a real box there.
    std::function<void()> onMessage;
};

}  // namespace orvane::test
