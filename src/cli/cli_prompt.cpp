#include "cli/cli_prompt.h"

namespace orvane::cli {

void CliPrompt::Message(Icon icon, const QString&, const QString& text) {
    if (icon != Icon::Information) {
        ++problems_;
    }
    err_ << "orvane-cli: " << text << "\n";
    err_.flush();
}

bool CliPrompt::Ask(const Question&) {
    return answer_;
}

}  // namespace orvane::cli
