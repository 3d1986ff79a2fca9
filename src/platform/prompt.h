#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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

    // A question answered by one of its own buttons, or Cancel.
    struct Choice {
        QString title;
        QString text;
        QString informative;    // said under the question, smaller; may be empty
        QStringList options;    // the buttons, in order
        int defaultOption = 0;  // the one Enter presses
    };
    // The option chosen (from 0), or -1 for Cancel. Only the window asks these: others cancel.
    virtual int Choose(const Choice& choice) {
        Q_UNUSED(choice);
        return -1;
    }

    // A line of text to type, such as a name.
    struct TextQuestion {
        QString title;
        QString label;
        QString text;  // offered, all selected
    };
    // The text typed, or nothing when cancelled. Only the window asks these: others cancel.
    virtual std::optional<QString> AskText(const TextQuestion& question) {
        Q_UNUSED(question);
        return std::nullopt;
    }

    void Warn(const QString& title, const QString& text) { Message(Icon::Warning, title, text); }
};

}  // namespace orvane
