#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace orvane {

// A 64-bit field's value from its two unsigned 32-bit halves, as a double (low + high x 2^32;
// above 2^53 the nearest double).
double QwordValue(quint32 low, quint32 high);

// `value` rounded to 15 significant digits, always in plain digits: 1.28e17 gives
// "128000000000000000". REQUIRES: a finite value.
QString PlainDigitsText(double value);

// `value` with at most 15 significant digits and no trailing zeros; from 10^15 on in exponent
// form with at least two exponent digits: 1.28e17 gives "1.28E+17". REQUIRES: a finite value.
QString ShortNumberText(double value);

// A decimal number with four fractional digits, held exactly as a 64-bit count of
// ten-thousandths (range about +-9.2e14).
class FixedDecimal {
public:
    // Nothing when `whole` is out of range.
    static std::optional<FixedDecimal> FromInteger(qint64 whole);
    // `value` rounded to four decimal places, halves to even; nothing when out of range or
    // not a number.
    static std::optional<FixedDecimal> FromDouble(double value);

    qint64 tenThousandths() const { return tenThousandths_; }
    double ToDouble() const;
    // Up to four fractional digits, trailing zeros and a trailing point dropped: "12.5", "-3".
    QString ToText() const;

private:
    explicit FixedDecimal(qint64 tenThousandths) : tenThousandths_(tenThousandths) {}
    qint64 tenThousandths_;
};

}  // namespace orvane
