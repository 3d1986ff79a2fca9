#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace orvane {

// How the list's filter and sort compare texts, by the language the program speaks: plainly,
// or as Japanese users read them (kana folded in the filter, the Japanese collation's order).
enum class TextRules { Plain, Japanese };
TextRules TextRulesFor(QLocale::Language language);

// The form in which the list's filter and sort compare texts: letter case and accents set
// aside ("Beyoncé" and "BEYONCE" both give "beyonce"). Compatibility forms are folded too, so
// full-width letters and digits match their plain ones. Under the Japanese rules, hiragana and
// katakana are the same letters too, and full-width and half-width katakana ("ｶﾞ" and "ガ"),
// and the kana's voiced marks count, as they are no accents ("が" is not "か").
QString SearchForm(QStringView text, TextRules rules = TextRules::Plain);

// The words of a filter as typed, in search form; white space separates them.
QStringList SearchWords(const QString& filter, TextRules rules = TextRules::Plain);

// Whether `text` (in search form) holds every one of `words` (in search form).
bool HoldsEveryWord(QStringView text, const QStringList& words);

// Orders two texts in search form the way people order names: a run of digits counts by its
// value ("track 2" before "track 10"), everything else character by character. Negative, 0 or
// positive, as `a` sorts before, with or after `b`.
int CompareNaturally(QStringView a, QStringView b);

}  // namespace orvane
