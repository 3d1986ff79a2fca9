/*
 * Compares two texts: the output of --help, captured once in initTestCase, and the roff source of
 * a manual page, read again by each check. Section and Names reduce a block of the help to bare
 * names, RoffSection cuts out the page's matching section, and Roff spells a name the way the page
 * does. Each check runs once per language and also tests for something known to be in the help, so
 * that a parse that finds nothing cannot pass as success.
 */
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "cli_runner.h"

using namespace orvane::test;

namespace {

// The lines of a --help section, from its heading to the next empty line.
QStringList Section(const QString& help, const QString& heading) {
    const QStringList lines = help.split(u'\n');
    // The heading must equal a whole line. If it is absent, indexOf gives -1, the start >= 0 test
    // stops the loop at once and the result is empty.
    const qsizetype start = lines.indexOf(heading);
    QStringList section;
    for (qsizetype i = start + 1; start >= 0 && i < lines.size() && !lines[i].isEmpty(); ++i) {
        section.append(lines[i]);
    }
    return section;
}

// The first words of a section's entries, e.g. "card" or "--card".
QStringList Names(const QStringList& section) {
    // Exactly two spaces must precede the name, so more deeply indented continuation lines are
    // passed over. One name is taken per line: from "  -x, --long" it would be "-x" alone.
    static const QRegularExpression entry(QStringLiteral("^  (-*[a-z][a-z-]*)"));
    QStringList names;
    for (const QString& line : section) {
        const QRegularExpressionMatch match = entry.match(line);
        if (match.hasMatch()) {
            names.append(match.captured(1));
        }
    }
    return names;
}

// A roff section's text, from ".SH NAME" to the next ".SH".
QString RoffSection(const QString& page, const QString& name) {
    // The newline after the name makes the heading match to its end, so OPTIONS does not match a
    // longer heading that starts the same way. An unknown heading gives an empty string.
    const qsizetype start = page.indexOf(QStringLiteral(".SH ") + name + u'\n');
    if (start < 0) {
        return {};
    }
    // The search starts one past the heading so as to find the following one. For the last section
    // end is -1, and mid with -1 runs to the end of the page.
    const qsizetype end = page.indexOf(QStringLiteral("\n.SH "), start + 1);
    return page.mid(start, end < 0 ? -1 : end - start);
}

// In roff source a minus sign is written \-, so --card has to be looked up as \-\-card.
QString Roff(QString text) {
    return text.replace(u'-', QStringLiteral("\\-"));
}

}  // namespace

// The manual pages, orvane-cli.1 and its Japanese orvane-cli.ja.1, against what orvane-cli
// --help lists: every command, option and exit status has its entry in each, so a new command
// cannot go undocumented.
class ManualPageTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;
    QString help_;

    // Each page with its sections' headings: commands, options, exit status.
    static void Pages() {
        // Adds the columns and rows to whichever test's _data function is calling, so the three
        // tests share one table. The checks pick a heading by index, 0 to 2, so the order must be
        // the same in each row.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("English") << "orvane-cli.1"
                                 << QStringList{"COMMANDS", "OPTIONS", "EXIT STATUS"};
        QTest::newRow("Japanese") << "orvane-cli.ja.1"
                                  << QStringList{"コマンド", "オプション", "終了ステータス"};
    }

    // Gives an empty string when the page cannot be found or opened. everyCommandHasItsEntry turns
    // that into a "is missing" message.
    static QString Page(const QString& file) {
        QFile page(QFINDTESTDATA(QStringLiteral("../../doc/") + file));
        if (!page.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(page.readAll());
    }

private Q_SLOTS:
    void initTestCase() { help_ = RunCliCommand({QStringLiteral("--help")}, home_.path()).out; }

    void everyCommandHasItsEntry_data() { Pages(); }
    void everyCommandHasItsEntry() {
        QFETCH(QString, file);
        QFETCH(QStringList, headings);
        const QString page = Page(file);
        QVERIFY2(!page.isEmpty(), qPrintable(file + QStringLiteral(" is missing")));
        const QStringList commands = Names(Section(help_, QStringLiteral("Commands:")));
        // Without a command known to exist, an empty list would make the loop below run zero times
        // and the test pass.
        QVERIFY(commands.contains(QStringLiteral("eject")));
        const QString section = RoffSection(page, headings[0]);
        for (const QString& command : commands) {
            // Looks for a .TP line followed by a line that starts with the name in bold. The
            // closing \fR makes the match cover the whole name, so a longer command with the same
            // beginning does not count. The name is escaped because Roff may have put backslashes
            // into it.
            const QRegularExpression entry(QStringLiteral("\n\\.TP\n\\\\fB%1\\\\fR")
                                               .arg(QRegularExpression::escape(Roff(command))));
            QVERIFY2(entry.match(section).hasMatch(), qPrintable(command));
        }
    }

    void everyOptionHasItsEntry_data() { Pages(); }
    void everyOptionHasItsEntry() {
        QFETCH(QString, file);
        QFETCH(QStringList, headings);
        const QStringList options = Names(Section(help_, QStringLiteral("Options:")));
        QVERIFY(options.contains(QStringLiteral("--card")));
        const QString section = RoffSection(Page(file), headings[1]);
        for (const QString& option : options) {
            QVERIFY2(section.contains(Roff(option)), qPrintable(option));
        }
    }

    void everyExitStatusHasItsEntry_data() { Pages(); }
    void everyExitStatusHasItsEntry() {
        QFETCH(QString, file);
        QFETCH(QStringList, headings);
        // Takes the number from each "number, space, lower-case word" in the help's exit status
        // line.
        static const QRegularExpression status(QStringLiteral("(\\d+) [a-z]"));
        const qsizetype line = help_.indexOf(QStringLiteral("Exit status:"));
        QVERIFY(line >= 0);
        const QString section = RoffSection(Page(file), headings[2]);
        int statuses = 0;
        // The search is cut off at the end of that line, so numbers further down in the help are
        // not taken for statuses.
        for (const QRegularExpressionMatch& match :
             status.globalMatch(help_.mid(line, help_.indexOf(u'\n', line) - line))) {
            ++statuses;
            // The newlines on both sides make the number stand alone, so .B 1 is not satisfied by
            // .B 10.
            QVERIFY2(section.contains(QStringLiteral("\n.B ") + match.captured(1) + u'\n'),
                     qPrintable(match.captured(1)));
        }
        // Guards the parse: if the line were reworded so that the pattern missed a status, the
        // loop would check less without failing. A new exit status needs this count raised.
        QCOMPARE(statuses, 3);
    }
};

QTEST_GUILESS_MAIN(ManualPageTest)
#include "manual_page_test.moc"
