/*
 * Checks that a compiled catalogue reaches the window, the command line and the counted texts, and
 * that texts fall back to English without one. The main test writes the catalogue source to a
 * temporary folder, has lrelease compile it, installs it from there, and only then builds the
 * window and runs the command. Installed translators belong to the application and so are shared
 * by all tests of the program. The Esperanto one must therefore be gone before the last test asks
 * for English again.
 */
#include "platform/translations.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "check/check_texts.h"
#include "cli_runner.h"
#include "window_fixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// An Esperanto catalogue of three texts: a menu item, a message of orvane-cli and a counted
// text, in the form lupdate writes and lrelease reads.
const char kEsperanto[] = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo" sourcelanguage="en">
<context>
    <name>app</name>
    <message>
        <source>Connect</source>
        <translation>Konekti</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>orvane-cli: no command given (see orvane-cli --help)
</source>
        <translation>orvane-cli: neniu komando donita (vidu orvane-cli --help)
</translation>
    </message>
</context>
<context>
    <name>check</name>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problemo</numerusform>
            <numerusform>%n problemoj</numerusform>
        </translation>
    </message>
</context>
</TS>
)";

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The tests run in English, with the English catalogue installed as the programs install
    // it: the counted texts take the English form for their count.
    void englishCountedTextsTakeTheirForm_data() {
        // The column types must match the streamed values exactly, hence the qint64 casts in the
        // rows.
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << qint64(0) << "0 notes";
        QTest::newRow("one") << qint64(1) << "1 note";
        QTest::newRow("two") << qint64(2) << "2 notes";
        // Eleven and twenty-one end in a one but still take the plural: only a count of exactly 1
        // gives "note".
        QTest::newRow("eleven") << qint64(11) << "11 notes";
        QTest::newRow("twenty-one") << qint64(21) << "21 notes";
    }
    void englishCountedTextsTakeTheirForm() {
        QFETCH(qint64, count);
        QFETCH(QString, expected);
        QCOMPARE(texts::kNoteCount.forCount(count), expected);
    }

    void aCatalogueForTheUsersLanguageChangesTheWindowAndTheCommandLine() {
        QTemporaryDir folder;
        QFile source(folder.filePath(QStringLiteral("orvane_eo.ts")));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write(kEsperanto);
        // Closing flushes the text to disk, so lrelease reads the whole file.
        source.close();
        QProcess lrelease;
        lrelease.start(QStringLiteral(ORVANE_LRELEASE),
                       {QStringLiteral("-silent"), source.fileName()});
        // This is also false when lrelease can't be started, so a wrong tool path fails here and
        // not at the exit code.
        QVERIFY(lrelease.waitForFinished());
        QCOMPARE(lrelease.exitCode(), 0);

        // Without an output name, lrelease writes the .qm beside its source under the same base
        // name.
        const QString catalogue = folder.filePath(QStringLiteral("orvane_eo.qm"));
        QCOMPARE(InstallTranslations(QLocale(QLocale::Esperanto), {folder.path()}),
                 QStringList{catalogue});
        // Deleting a QTranslator also removes it from the application. The guard runs even when a
        // later comparison fails and returns early, so Esperanto can't leak into the next test.
        // Matching the file path spares the English catalogue.
        const auto uninstall = qScopeGuard([&] {
            for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
                if (translator->filePath() == catalogue) {
                    delete translator;
                }
            }
        });

        // The window is built after the installation, so its menu texts are looked up with the
        // catalogue in place.
        WindowFixture f;
        f.Start();
        QCOMPARE(f.window->findChild<QAction*>(QStringLiteral("mnuConnectAuto"))->text(),
                 QStringLiteral("Konekti"));
        // Texts the catalogue lacks stay in English.
        QCOMPARE(f.window->findChild<QAction*>(QStringLiteral("mnuDisconnect"))->text(),
                 QStringLiteral("Disconnect"));

        const CliRun run = RunCliCommand({}, f.home.path());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err,
                 QStringLiteral("orvane-cli: neniu komando donita (vidu orvane-cli --help)\n"));

        // The text is looked up when forCount is called: the same constant gives "1 problem" in
        // the next test.
        QCOMPARE(texts::kProblemCount.forCount(1), QStringLiteral("1 problemo"));
        QCOMPARE(texts::kProblemCount.forCount(3), QStringLiteral("3 problemoj"));
    }

    // A language without a catalogue leaves every text in English, and one already installed
    // is not installed twice.
    void languagesWithoutACatalogueStayInEnglish() {
        QTemporaryDir folder;
        QCOMPARE(InstallTranslations(QLocale(QLocale::Esperanto), {folder.path()}), QStringList{});
        QCOMPARE(InstallUserTranslations(), QStringList{});
        QCOMPARE(texts::kProblemCount.forCount(1), QStringLiteral("1 problem"));
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
