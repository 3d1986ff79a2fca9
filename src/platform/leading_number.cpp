/*
 * Turns the start of a text into a double in two passes: blanks are stripped first, then the rest
 * is read either as an &H or &O integer or as a decimal number. The decimal branch rebuilds the
 * accepted characters as plain ASCII and leaves the conversion to strtod_l, so the result does not
 * depend on the user's locale.
 */
#include "platform/leading_number.h"

#include <locale.h>
#include <stdlib.h>

#include <string>

namespace orvane {

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Gives -1 for a character that is no digit in this radix, so "&O18" stops at the 8 and gives 1.
int DigitValue(QChar c, int radix) {
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9') {
        value = u - u'0';
    } else if (u >= u'a' && u <= u'f') {
        value = u - u'a' + 10;
    } else if (u >= u'A' && u <= u'F') {
        value = u - u'A' + 10;
    }
    return value >= 0 && value < radix ? value : -1;
}

double RadixInteger(const QString& s, qsizetype pos, int radix) {
    double value = 0;
    for (; pos < s.size(); ++pos) {
        const int digit = DigitValue(s[pos], radix);
        if (digit < 0) {
            break;
        }
        // For "&H1F" this goes 1, then 1 * 16 + 15 = 31. A double does not wrap round on long
        // input, but it loses exactness above 2^53.
        value = value * radix + digit;
    }
    return value;
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

double LeadingNumber(const QString& text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (!IsBlank(c)) {
            s.append(c);
        }
    }

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar kind = s[1].toUpper();
        if (kind == u'H') {
            return RadixInteger(s, 2, 16);
        }
        if (kind == u'O') {
            return RadixInteger(s, 2, 8);
        }
        return 0;
    }

    // Collect the accepted characters in the form from_chars reads.
    std::string number;
    qsizetype pos = 0;
    if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-')) {
        if (s[pos] == u'-') {
            number.push_back('-');
        }
        ++pos;
    }
    bool anyDigit = false;
    bool seenPoint = false;
    for (; pos < s.size(); ++pos) {
        const QChar c = s[pos];
        if (IsDigit(c)) {
            number.push_back(static_cast<char>(c.unicode()));
            anyDigit = true;
        } else if (c == u'.' && !seenPoint) {
            number.push_back('.');
            seenPoint = true;
        } else {
            break;
        }
    }
    // A sign or point alone is no number; "-." ends here.
    if (!anyDigit) {
        return 0;
    }
    if (pos < s.size() && (s[pos].toUpper() == u'E' || s[pos].toUpper() == u'D')) {
        qsizetype exp = pos + 1;
        std::string exponent = "e";
        if (exp < s.size() && (s[exp] == u'+' || s[exp] == u'-')) {
            exponent.push_back(static_cast<char>(s[exp].unicode()));
            ++exp;
        }
        // The exponent counts only if it has a digit, so "5E" and "5E+" give 5. A D is passed on
        // as "e", the only form strtod_l knows.
        if (exp < s.size() && IsDigit(s[exp])) {
            for (; exp < s.size() && IsDigit(s[exp]); ++exp) {
                exponent.push_back(static_cast<char>(s[exp].unicode()));
            }
            number += exponent;
        }
    }

    // strtod_l, unlike from_chars, gives infinity on overflow and 0 on underflow.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const double value = strtod_l(number.c_str(), nullptr, cLocale);
    // Turns the negative zero that "-0" yields into a plain 0.
    return value == 0 ? 0.0 : value;
}

}  // namespace orvane
