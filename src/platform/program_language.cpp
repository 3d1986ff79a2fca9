#include "platform/program_language.h"

namespace orvane {

namespace {

// The languages the program has texts for: English, its source, and the catalogues in
// translations/.
constexpr QLocale::Language kSpoken[] = {QLocale::English, QLocale::Japanese};

}  // namespace

QLocale::Language ProgramLanguage(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        // By the language's code alone: QLocale(name) takes the system's for a name it does not
        // know.
        const QLocale::Language language =
            QLocale::codeToLanguage(QStringView(name).split(u'-').front().split(u'_').front());
        for (const QLocale::Language spoken : kSpoken) {
            if (language == spoken) {
                return spoken;
            }
        }
    }
    return QLocale::English;
}

QLocale::Language UserProgramLanguage() {
    return ProgramLanguage(QLocale::system().uiLanguages());
}

}  // namespace orvane
