#pragma once

#include <QLocale>
#include <QStringList>

namespace orvane {

// The catalogues of the program's texts (orvane_<language>.qm, built from translations/),
// installed on the running application, which owns them.

// Installs the English catalogue, which gives the English texts their counted forms ("1 song",
// "2 songs"), then over it the catalogue of the first of `locale`'s languages
// (QLocale::uiLanguages()) that the program has. Each comes from the first of `folders` that
// holds it; a missing one leaves its texts in English. Returns the files installed.
// REQUIRES: a QCoreApplication exists.
QStringList InstallTranslations(const QLocale& locale, const QStringList& folders);

// What both programs call once their application exists: the catalogues for the user's
// languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale::system() reads them), from where
// an installation puts them, seen from the running program, else from this build.
QStringList InstallUserTranslations();

}  // namespace orvane
