#pragma once

#include "platform/prompt.h"

class QWidget;

namespace orvane {

// Message boxes and questions as real boxes owned by the window.
class WidgetPrompt : public Prompt {
public:
    void SetOwner(QWidget* owner) { owner_ = owner; }
    void Message(Icon icon, const QString& title, const QString& text) override;
    using Prompt::Ask;
    bool Ask(const Question& question) override;
    int Choose(const Choice& choice) override;
    std::optional<QString> AskText(const TextQuestion& question) override;

private:
    QWidget* owner_ = nullptr;
};

}  // namespace orvane
