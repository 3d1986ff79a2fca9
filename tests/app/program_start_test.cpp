/*
 * Starts the window's program as a child process, once for each data row, and requires a normal
 * exit with code 0 and standard output that begins with the row's text. Just the beginning is
 * compared, so the help may go on after its usage line. The test needs no display itself, as its
 * main makes a QCoreApplication.
 */
#include <QProcess>
#include <QTest>

// The window's program answers --help and --version on its own, without a display and
// without opening a window.
class ProgramStartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("start");
        const QString version = QStringLiteral(
            "orvane 0.7.162\nOrvane client for nttDocomo Sharp phones (SH-01B)\nFile version "
            "0.07.0162 (0.7.0.162), internal name orvane\n");
        QTest::newRow("--version") << QStringList{"--version"} << version;
        QTest::newRow("--help") << QStringList{"--help"} << "Usage: orvane [FILE|FOLDER]...\n";
        QTest::newRow("-h") << QStringList{"-h"} << "Usage: orvane [FILE|FOLDER]...\n";
        // The option counts even when a file name comes before it.
        QTest::newRow("after a name") << QStringList{"song.wma", "--version"} << version;
    }
    void answersWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, start);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM has to go too: an inherited value such as offscreen would let a program
        // that needs a window system start without a display.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ORVANE_WINDOW_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(30000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(out.startsWith(start), qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "program_start_test.moc"
