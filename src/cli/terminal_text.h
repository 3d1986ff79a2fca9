#pragma once

#include <QString>

namespace orvane::cli {

// A text from the library or a file's header made safe to print on a terminal, one field of
// one line: control characters (C0, DEL and C1) are written as JSON writes them ("\t", "\n",
// "\u001b"...) and a backslash as "\\", so that no tag can move the cursor, clear the screen
// or split a row, and every text can be read back.
QString TerminalText(const QString& text);

}  // namespace orvane::cli
