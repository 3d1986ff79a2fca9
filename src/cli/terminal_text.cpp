/*
 * Escapes a text so that it stays one field of one line. It goes through the UTF-16 units one at a
 * time; the halves of a surrogate pair lie far above the control ranges and pass unchanged.
 */
#include "cli/terminal_text.h"

namespace orvane::cli {

namespace {

bool IsControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

QString TerminalText(const QString& text) {
    QString safe;
    safe.reserve(text.size());
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        // The backslash marks an escape, so it is doubled itself: a line feed becomes \n, while a
        // backslash followed by the letter n becomes \\n, and the two stay apart.
        if (c == u'\\') {
            safe += QStringLiteral("\\\\");
            continue;
        }
        if (!IsControl(c)) {
            safe += qc;
            continue;
        }
        switch (c) {
            case u'\b':
                safe += QStringLiteral("\\b");
                break;
            case u'\f':
                safe += QStringLiteral("\\f");
                break;
            case u'\n':
                safe += QStringLiteral("\\n");
                break;
            case u'\r':
                safe += QStringLiteral("\\r");
                break;
            case u'\t':
                safe += QStringLiteral("\\t");
                break;
            default:
                safe += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
        }
    }
    return safe;
}

}  // namespace orvane::cli
