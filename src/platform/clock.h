#pragma once

#include <QDateTime>

namespace orvane {

// The local date and time, behind an interface so that tests can fix it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime Now() const = 0;
    // Seconds since local midnight, with fractions.
    double SecondsSinceMidnight() const;
};

class SystemClock final : public Clock {
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

}  // namespace orvane
