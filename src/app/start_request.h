#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// What the window's program is asked on its command line. --help and --version are answered
// on standard output before any window, so they work without a display.
enum class StartRequest { OpenWindow, Help, Version };

// The first of --help, -h and --version among `arguments` (the program's name left out),
// before a "--"; OpenWindow when none is given.
StartRequest ReadStartRequest(const QStringList& arguments);

// What Help or Version prints.
QString StartAnswer(StartRequest request);

}  // namespace orvane
