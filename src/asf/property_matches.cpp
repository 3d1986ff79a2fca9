/*
 * Searches property names for templates, in the order in which the header's properties come. Both
 * lookups share one test that folds each character as it compares, so no lower-case copy of a name
 * is made.
 */
#include "asf/property_matches.h"

#include <QChar>
#include <QStringView>

#include "asf/asf_meta.h"

namespace orvane {

namespace {

// Whether `name` contains `lowerTemplate` with letter case ignored as QString::contains
// ignores it (each character's simple case folding): the templates are ASCII, so no surrogate
// can match.
bool ContainsIgnoringCase(QStringView name, std::string_view lowerTemplate) {
    // ASCII letters take the short way. Other characters still need folding, as some fold to
    // ASCII: the Kelvin sign U+212A becomes "k".
    const auto folded = [](char16_t c) -> char16_t {
        if (c < 0x80) {
            return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
        }
        return QChar::isSurrogate(c) ? c : static_cast<char16_t>(QChar::toCaseFolded(c));
    };
    const qsizetype length = static_cast<qsizetype>(lowerTemplate.size());
    // Tries each start that leaves room for the whole template: "genre" is found in "WM/Genre" at
    // start 3. A template longer than the name never enters the loop, and an empty one matches at
    // once.
    for (qsizetype start = 0; start + length <= name.size(); ++start) {
        qsizetype i = 0;
        while (i < length && folded(name[start + i].unicode()) == lowerTemplate[i]) {
            ++i;
        }
        if (i == length) {
            return true;
        }
    }
    return false;
}

}  // namespace

PropertyMatches FindPropertyMatches(const ASFMeta& meta, std::string_view lowerTemplate) {
    PropertyMatches matches;
    for (const AsfProperty& property : meta.Properties()) {
        // The count goes up only on a match, and its old value of 0 marks the first one, whose
        // value is kept.
        if (ContainsIgnoringCase(property.name, lowerTemplate) && matches.count++ == 0) {
            matches.first = property.value;
        }
    }
    return matches;
}

std::optional<QString> FirstPropertyMatch(const ASFMeta& meta,
                                          std::initializer_list<std::string_view> templates) {
    // Templates are the outer loop, so their order outranks that of the properties: for "a", "b",
    // a property named "a" wins even when one named "b" comes before it.
    for (const std::string_view lowerTemplate : templates) {
        for (const AsfProperty& property : meta.Properties()) {
            if (ContainsIgnoringCase(property.name, lowerTemplate)) {
                return property.value;
            }
        }
    }
    return std::nullopt;
}

}  // namespace orvane
