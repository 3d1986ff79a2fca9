#pragma once

#include <QString>

namespace orvane {

// Message boxes and Yes/No questions. The window shows real boxes; tests and the command
// line answer through their own implementations.
class Prompt {
public:
    enum class Icon { Information, Warning, Critical };

    virtual ~Prompt() = default;
    virtual void Message(Icon icon, const QString& title, const QString& text) = 0;
    // A question with Yes and No buttons; true when the answer is Yes.
    virtual bool Ask(const QString& title, const QString& text) = 0;

    void Warn(const QString& title, const QString& text) { Message(Icon::Warning, title, text); }
};

}  // namespace orvane
