/*
 * Turns the local time from Now into seconds, keeping milliseconds.
 */
#include "platform/clock.h"

namespace orvane {

double Clock::SecondsSinceMidnight() const {
    return Now().time().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace orvane
