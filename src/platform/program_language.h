#pragma once

#include <QLocale>
#include <QStringList>

namespace orvane {

// The language the program speaks to a user whose languages, most wanted first, are
// `uiLanguages` (as QLocale::uiLanguages() gives them: "ja-JP", "ja", "en-US"): the first of
// them it has texts for, English when it has none. Its texts, its user guide and the list's
// filter and sort all follow it.
QLocale::Language ProgramLanguage(const QStringList& uiLanguages);

// The same for the user running the program, whose languages come from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, in that order (QLocale::system()).
QLocale::Language UserProgramLanguage();

}  // namespace orvane
