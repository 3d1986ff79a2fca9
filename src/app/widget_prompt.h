#pragma once

#include "platform/prompt.h"

class QWidget;

namespace orvane {

// Message boxes and questions as real boxes owned by the window.
class WidgetPrompt : public Prompt {
public:
    void SetOwner(QWidget* owner) { owner_ = owner; }
    void Message(Icon icon, const QString& title, const QString& text) override;
    bool Ask(const QString& title, const QString& text) override;

private:
    QWidget* owner_ = nullptr;
};

}  // namespace orvane
