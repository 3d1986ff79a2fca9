#include <QCoreApplication>

#include "platform/translations.h"

namespace {

// The tests' environment asks for English (tests/CMakeLists.txt), so this installs the English
// catalogue, which gives the counted texts their English forms.
void InstallEnglishTexts() {
    orvane::InstallUserTranslations();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallEnglishTexts)
