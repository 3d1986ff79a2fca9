#pragma once

#include <QString>

namespace orvane {

// Message boxes and Yes/No questions. The window shows real boxes; tests and the command
// line answer through their own implementations.
class Prompt {
public:
    enum class Icon { Information, Warning, Critical };

    virtual ~Prompt() = default;
    // A question with Yes and No buttons.
    struct Question {
        QString title;
        QString text;
        // Said under the question, smaller: what a Yes will do. May be empty.
        QString informative;
        // False makes No the button that Enter presses: for a Yes that destroys something.
        bool defaultYes = true;
    };

    virtual void Message(Icon icon, const QString& title, const QString& text) = 0;
    // True when the answer is Yes.
    virtual bool Ask(const Question& question) = 0;
    bool Ask(const QString& title, const QString& text) {
        return Ask(Question{title, text, QString(), true});
    }

    void Warn(const QString& title, const QString& text) { Message(Icon::Warning, title, text); }
};

}  // namespace orvane
