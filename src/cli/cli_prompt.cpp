/*
 * Turns message boxes into error-stream lines, counting those that are not informational, and
 * answers questions without asking.
 */
#include "cli/cli_prompt.h"

#include "cli/cli_texts.h"

namespace orvane::cli {

void CliPrompt::Message(Icon icon, const QString&, const QString& text) {
    if (icon != Icon::Information) {
        ++problems_;
    }
    err_ << texts::kCliMessage.arg(text);
    err_.flush();
}

bool CliPrompt::Ask(const Question&) {
    return answer_;
}

}  // namespace orvane::cli
