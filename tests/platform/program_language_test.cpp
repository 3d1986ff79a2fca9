/*
 * Feeds lists of language names to ProgramLanguage and compares the one language it picks. The
 * list is walked in order: the first name that stands for Japanese or English decides, names of
 * other languages are passed over, and English is the answer when nothing in the list fits.
 */
#include "platform/program_language.h"

#include <QTest>

using namespace orvane;

// Which language the program speaks for the languages a user asks for, most wanted first.
class ProgramLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstLanguageTheProgramSpeaks_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QLocale::Language>("language");
        QTest::newRow("Japanese") << QStringList{"ja"} << QLocale::Japanese;
        QTest::newRow("Japanese in Japan")
            << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << QLocale::Japanese;
        QTest::newRow("after one it does not speak")
            << QStringList{"fr", "fr-Latn-FR", "ja", "en"} << QLocale::Japanese;
        // The region does not matter: en-US already counts as English, so the search ends before
        // it reaches ja.
        QTest::newRow("English before Japanese") << QStringList{"en-US", "ja"} << QLocale::English;
        QTest::newRow("a language it does not speak")
            << QStringList{"de-DE", "de"} << QLocale::English;
        QTest::newRow("the C locale") << QStringList{"C"} << QLocale::English;
        // An empty list gives the fallback too, not an error.
        QTest::newRow("nothing asked") << QStringList{} << QLocale::English;
        QTest::newRow("an unknown name") << QStringList{"xx", "ja"} << QLocale::Japanese;
    }
    void firstLanguageTheProgramSpeaks() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QLocale::Language, language);
        QCOMPARE(ProgramLanguage(uiLanguages), language);
    }
};

QTEST_GUILESS_MAIN(ProgramLanguageTest)
#include "program_language_test.moc"
