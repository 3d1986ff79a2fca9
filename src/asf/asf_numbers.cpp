/*
 * Turns 64-bit header values into decimal text and does fixed-point arithmetic for them. Doubles
 * take one of two paths: small integers are printed directly, while the rest are split into a
 * digit string and a power of ten, which is then laid out plainly or with an exponent. Fixed
 * decimals skip that split, since their integer count of ten-thousandths already gives exact
 * digits.
 */
#include "asf/asf_numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/numbers.h"

namespace orvane {

namespace {

constexpr int kSignificantDigits = 15;
constexpr qint64 kScale = 10000;
constexpr double kTwoTo63 = 9223372036854775808.0;

// A finite double rounded to 15 significant digits: value = 0.d1d2d3... x 10^(exponent + 1).
struct Digits {
    bool negative = false;
    QByteArray digits;  // no trailing zeros; "0" for zero
    int exponent = 0;   // power of ten of the first digit
};

Digits SignificantDigits(double value) {
    // The longest result is 22 characters (sign, 15 digits, point, "e", exponent sign and three
    // exponent digits) plus the NUL.
    char buffer[40];
    // d.dddddddddddddde+XX: the C library rounds the exact binary value correctly.
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, value);
    Digits result;
    const char* p = buffer;
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            result.digits.append(*p);
        }
    }
    result.exponent = std::atoi(p + 1);
    while (result.digits.size() > 1 && result.digits.endsWith('0')) {
        result.digits.chop(1);
    }
    // Zero loses its sign here, so negative zero never prints as "-0".
    if (result.digits == "0") {
        result.negative = false;
        result.exponent = 0;
    }
    return result;
}

QString Plain(const Digits& d) {
    QByteArray text;
    if (d.negative) {
        text.append('-');
    }
    // Digits "125" with exponent -3 give "0." + "00" + "125", that is 0.00125.
    if (d.exponent < 0) {
        text.append("0.");
        text.append(QByteArray(-d.exponent - 1, '0'));
        text.append(d.digits);
    } else {
        // Exponent 1 puts two digits before the point, so "125" becomes "12.5"; with exponent 17,
        // "128" is padded with 15 zeros instead.
        const qsizetype whole = d.exponent + 1;
        if (d.digits.size() <= whole) {
            text.append(d.digits);
            text.append(QByteArray(whole - d.digits.size(), '0'));
        } else {
            text.append(d.digits.left(whole));
            text.append('.');
            text.append(d.digits.mid(whole));
        }
    }
    return QString::fromLatin1(text);
}

QString Exponent(const Digits& d) {
    QByteArray text;
    if (d.negative) {
        text.append('-');
    }
    text.append(d.digits.front());
    if (d.digits.size() > 1) {
        text.append('.');
        text.append(d.digits.mid(1));
    }
    text.append(d.exponent < 0 ? "E-" : "E+");
    const QByteArray power = QByteArray::number(std::abs(d.exponent));
    if (power.size() < 2) {
        text.append('0');
    }
    text.append(power);
    return QString::fromLatin1(text);
}

// The common case, integers below 10^15, without going through the digit string.
bool IsSmallInteger(double value) {
    // The magnitude test also keeps the callers' cast to qint64 in range.
    return std::fabs(value) < 1e15 && value == std::trunc(value);
}

}  // namespace

// Both halves and the product are exact as doubles, so only the final sum can round.
double QwordValue(quint32 low, quint32 high) {
    return static_cast<double>(low) + static_cast<double>(high) * 4294967296.0;
}

QString PlainDigitsText(double value) {
    if (IsSmallInteger(value)) {
        return QString::number(static_cast<qint64>(value));
    }
    return Plain(SignificantDigits(value));
}

QString ShortNumberText(double value) {
    if (IsSmallInteger(value)) {
        return QString::number(static_cast<qint64>(value));
    }
    const Digits digits = SignificantDigits(value);
    // The exponent is tested after rounding: 999999999999999.875 rounds up to 10^15 and so prints
    // as "1E+15".
    return digits.exponent >= kSignificantDigits ? Exponent(digits) : Plain(digits);
}

std::optional<FixedDecimal> FixedDecimal::FromInteger(qint64 whole) {
    // The limit is 922337203685477; anything beyond it could overflow in the multiplication below.
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max() / kScale;
    if (whole > kLimit || whole < -kLimit) {
        return std::nullopt;
    }
    return FixedDecimal(whole * kScale);
}

std::optional<FixedDecimal> FixedDecimal::FromDouble(double value) {
    const double scaled = RoundHalfEven(value * kScale);
    // Written as a negated range so that NaN, which fails both comparisons, is refused. The upper
    // bound is strict because 2^63 itself does not fit a qint64, while -2^63 does.
    if (!(scaled >= -kTwoTo63 && scaled < kTwoTo63)) {
        return std::nullopt;
    }
    return FixedDecimal(static_cast<qint64>(scaled));
}

// Division truncates toward zero and the remainder keeps the sign, so both parts agree: -125000
// gives -12 + -0.5.
double FixedDecimal::ToDouble() const {
    // Whole part and fraction apart, so that whole numbers above 2^53 ten-thousandths stay exact.
    return static_cast<double>(tenThousandths_ / kScale) +
           static_cast<double>(tenThousandths_ % kScale) / kScale;
}

QString FixedDecimal::ToText() const {
    const bool negative = tenThousandths_ < 0;
    // Unsigned, so that the most negative value has a magnitude.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(tenThousandths_)
                                       : static_cast<quint64>(tenThousandths_);
    QString text = QString::number(magnitude / kScale);
    quint64 fraction = magnitude % kScale;
    if (fraction != 0) {
        // `places` keeps the leading zeros: 10500 leaves fraction 500, which shrinks to 5 with two
        // places, giving "1.05". A nonzero fraction guarantees the loop ends.
        int places = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
        text += u'.' + QString::number(fraction).rightJustified(places, u'0');
    }
    return negative ? u'-' + text : text;
}

}  // namespace orvane
