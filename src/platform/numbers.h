#pragma once

#include <QtGlobal>

namespace orvane {

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// RoundHalfEven as a 32-bit integer. Throws RangeError when the result does not fit.
qint32 RoundToInt32(double value);

// The integer part of `value` as a 32-bit integer. Throws RangeError when it does not fit.
qint32 TruncToInt32(double value);

}  // namespace orvane
