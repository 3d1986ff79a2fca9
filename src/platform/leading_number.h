#pragma once

#include <QString>

namespace orvane {

// The one rule by which a number is read from a text. Spaces, tabs and line feeds are
// skipped wherever they occur; then an optional sign, digits with at most one ".", and an
// optional exponent (E or D, optional sign, digits); or, after &H or &O, a hexadecimal or
// octal integer. Reading stops at the first character that does not fit; no number gives 0.
// "2005-06-01" -> 2005, "3/12" -> 3, "1 024" -> 1024, "" -> 0, "&H1F" -> 31, "1.5D2" -> 150.
double LeadingNumber(const QString& text);

}  // namespace orvane
