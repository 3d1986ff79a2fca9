#include "library/db_value.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include "library/library_texts.h"
#include "platform/error.h"
#include "platform/leading_number.h"
#include "platform/numbers.h"
#include "platform/platform_texts.h"

namespace orvane {

QString DbValue::toString() const {
    if (const auto* i = std::get_if<qint64>(&value_)) {
        return QString::number(*i);
    }
    if (const auto* d = std::get_if<double>(&value_)) {
        return QString::number(*d, 'g', QLocale::FloatingPointShortest);
    }
    if (const auto* s = std::get_if<QString>(&value_)) {
        return *s;
    }
    return QString();
}

double DbValue::toDouble() const {
    if (const auto* i = std::get_if<qint64>(&value_)) {
        return static_cast<double>(*i);
    }
    if (const auto* d = std::get_if<double>(&value_)) {
        return *d;
    }
    if (const auto* s = std::get_if<QString>(&value_)) {
        return LeadingNumber(*s);
    }
    return 0;
}

qint64 DbValue::toInt64() const {
    if (const auto* i = std::get_if<qint64>(&value_)) {
        return *i;
    }
    // Halves go to the even neighbour: the text "2.5" gives 2 and "3.5" gives 4.
    const double rounded = RoundHalfEven(toDouble());
    // Negated so that NaN, which fails both comparisons, throws too. The bounds lie just inside
    // the qint64 limits, which keeps the cast below defined.
    if (!(rounded >= -9.2e18 && rounded <= 9.2e18)) {
        throw RangeError(texts::kNotANumber.arg(toString()));
    }
    return static_cast<qint64>(rounded);
}

qint32 DbValue::toInt32() const {
    if (const auto* i = std::get_if<qint64>(&value_)) {
        // Tested before narrowing: 2147483648 throws instead of wrapping to a negative number.
        if (*i < std::numeric_limits<qint32>::min() || *i > std::numeric_limits<qint32>::max()) {
            throw RangeError(texts::kBeyond32Bits.arg(*i));
        }
        return static_cast<qint32>(*i);
    }
    return RoundToInt32(toDouble());
}

}  // namespace orvane
