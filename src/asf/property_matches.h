#pragma once

#include <QString>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace orvane {

class ASFMeta;

// The header's properties found as ASFMeta::RetvParamsByName finds them (names that contain a
// template, letter case ignored), without gathering every match: a dozen templates are looked
// for in every header of an import. Templates are ASCII, given in lower case.

// How many properties match `lowerTemplate`, and the first one's value.
struct PropertyMatches {
    int count = 0;
    QString first;
};
PropertyMatches FindPropertyMatches(const ASFMeta& meta, std::string_view lowerTemplate);

// The value of the first property that matches one of `templates`, trying them in order;
// nothing when none matches.
std::optional<QString> FirstPropertyMatch(const ASFMeta& meta,
                                          std::initializer_list<std::string_view> templates);

}  // namespace orvane
