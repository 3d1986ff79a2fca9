#include "platform/numbers.h"

#include <cfenv>
#include <cmath>
#include <limits>

#include "platform/error.h"
#include "platform/platform_texts.h"

namespace orvane {

namespace {

qint32 CheckedInt32(double whole, double original) {
    if (!(whole >= std::numeric_limits<qint32>::min() &&
          whole <= std::numeric_limits<qint32>::max())) {
        throw RangeError(texts::kBeyond32Bits.arg(original, 0, 'g', 17));
    }
    return static_cast<qint32>(whole);
}

}  // namespace

double RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode; insist on the default one.
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST) {
        std::fesetround(FE_TONEAREST);
    }
    const double rounded = std::nearbyint(value);
    if (mode != FE_TONEAREST) {
        std::fesetround(mode);
    }
    return rounded;
}

qint32 RoundToInt32(double value) {
    return CheckedInt32(RoundHalfEven(value), value);
}

qint32 TruncToInt32(double value) {
    return CheckedInt32(std::trunc(value), value);
}

}  // namespace orvane
