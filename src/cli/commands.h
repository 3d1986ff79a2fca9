#pragma once

#include <QStringList>

namespace orvane::cli {

struct CliContext;

// One command of orvane-cli: its name, its usage line, and what runs it with the words
// after the command's name.
struct Command {
    const char* name;
    const char* usage;
    int (*run)(CliContext& context, const QStringList& args);
};

// All commands, in the order --help lists them.
const QList<Command>& Commands();

}  // namespace orvane::cli
