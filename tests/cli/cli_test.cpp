/*
 * Checks what the program answers before any card comes into play: its version text, its help, and
 * the complaints about a command line that names no usable command. Version and help go to stdout
 * with status 0, while usage errors go to stderr with status 2.
 */
#include <QTemporaryDir>
#include <QTest>

#include "cli_runner.h"

using namespace orvane::test;

// The command line's own words: version, help and usage errors.
class CliTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;

private Q_SLOTS:
    void versionAndHelp() {
        const CliRun version = RunCliCommand({QStringLiteral("--version")}, home_.path());
        QCOMPARE(version.status, 0);
        // The version information the program has always carried comes below.
        QCOMPARE(version.out, QStringLiteral("orvane-cli 0.7.162\n"
                                             "Orvane client for nttDocomo Sharp phones (SH-01B)\n"
                                             "File version 0.07.0162 (0.7.0.162), internal name "
                                             "orvane\n"));

        const CliRun help = RunCliCommand({QStringLiteral("--help")}, home_.path());
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.startsWith(
            QStringLiteral("Usage: orvane-cli [--card DIR] [--verbose] COMMAND [ARGS]")));
        // The newline and two spaces before the name require it to begin an indented line of the
        // help, so a mention inside a sentence does not count.
        for (const char* command : {"card", "info", "asf", "import", "rm", "clear"}) {
            QVERIFY2(help.out.contains(QStringLiteral("\n  ") + QLatin1String(command)), command);
        }
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList{} << "no command given";
        QTest::newRow("unknown command") << QStringList{"play"} << "unknown command 'play'";
        // Here the option lacks its value; in the row after the next, the value is there but no
        // command follows it.
        QTest::newRow("card without folder") << QStringList{"--card"} << "--card needs a folder";
        QTest::newRow("card option only") << QStringList{"--card", "/x"} << "no command given";
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const CliRun run = RunCliCommand(args, home_.path());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // Nothing may reach stdout on an error, so a caller that reads it does not take a
        // complaint for a result.
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "cli_test.moc"
