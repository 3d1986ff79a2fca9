/*
 * Checks that TerminalText gives back a text a terminal can print without acting on it. Each row
 * pairs a raw text with the exact characters expected: control characters become backslash
 * escapes, while printable Unicode stays as it is.
 */
#include "cli/terminal_text.h"

#include <QTest>

using namespace orvane::cli;

class TerminalTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controlCharactersAreEscaped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed");
        QTest::newRow("plain text stays")
            << QString::fromUtf8("Café = Bar/Ünï 日本") << QString::fromUtf8("Café = Bar/Ünï 日本");
        QTest::newRow("clear screen") << "\x1b[2JGone"
                                      << "\\u001b[2JGone";
        QTest::newRow("bell, backspace, delete") << "a\x07z\x08\x7f"
                                                 << "a\\u0007z\\b\\u007f";
        QTest::newRow("row breakers") << "a\tb\nc\rd\fe"
                                      << "a\\tb\\nc\\rd\\fe";
        // The explicit length of 4 keeps the NUL inside the string; without it the conversion
        // would stop after the "a".
        QTest::newRow("NUL and unit separator")
            << QString::fromUtf16(u"a\0b\x1f", 4) << "a\\u0000b\\u001f";
        // U+009B alone starts a terminal sequence, as ESC [ does, so escaping only the characters
        // below U+0020 would not be enough.
        QTest::newRow("C1 controls")
            << QString::fromUtf16(u"\x85\x9b[2J\x80") << "\\u0085\\u009b[2J\\u0080";
        QTest::newRow("backslash doubled, so every text reads back") << "AC\\DC \\t"
                                                                     << "AC\\\\DC \\\\t";
    }
    void controlCharactersAreEscaped() {
        QFETCH(QString, text);
        QFETCH(QString, printed);
        QCOMPARE(TerminalText(text), printed);
    }
};

QTEST_GUILESS_MAIN(TerminalTextTest)
#include "terminal_text_test.moc"
