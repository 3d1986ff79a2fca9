#pragma once

#include <QDateTime>

#include "platform/clock.h"
#include "platform/random_source.h"

namespace orvane::test {

// A clock that shows what the test sets.
class FakeClock : public Clock {
public:
    explicit FakeClock(QDateTime now = QDateTime(QDate(2012, 2, 26), QTime(9, 5, 3)))
        : now(std::move(now)) {}
    QDateTime Now() const override { return now; }
    void Advance(qint64 milliseconds) { now = now.addMSecs(milliseconds); }

    QDateTime now;
};

// Random values from a list the test sets, repeated from its start when it runs out.
class FakeRandom : public RandomSource {
public:
    explicit FakeRandom(QList<float> values = {0.5f}) : values(std::move(values)) {}
    float Next() override { return values[next++ % values.size()]; }

    QList<float> values;
    qsizetype next = 0;
};

}  // namespace orvane::test
