#pragma once

#include <QTextStream>

#include "platform/prompt.h"

namespace orvane::cli {

// Message boxes become lines on the error stream; questions get the answer the command line
// gave in advance (--yes).
class CliPrompt : public Prompt {
public:
    CliPrompt(QTextStream& err, bool answer) : err_(err), answer_(answer) {}

    void Message(Icon icon, const QString& title, const QString& text) override;
    using Prompt::Ask;
    bool Ask(const Question& question) override;

    // How many warnings and errors were shown.
    int Problems() const { return problems_; }

private:
    QTextStream& err_;
    bool answer_;
    int problems_ = 0;
};

}  // namespace orvane::cli
