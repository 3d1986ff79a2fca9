#pragma once

#include <QtGlobal>
#include <random>

namespace orvane {

// Source of the random values behind fallback names and card file suffixes.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A single-precision value in [0, 1).
    virtual float Next() = 0;
};

// The program's one generator, seeded from the clock when it is made.
class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom();
    float Next() override;

private:
    std::mt19937 engine_;
};

}  // namespace orvane
