#pragma once

#include <cstdint>

namespace sim {

// Random(n): a whole number drawn uniformly from 0 .. n - 1. The simulation
// takes its draws in a fixed order but relies on no particular sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int32_t Random(int32_t n) = 0;
};

// The program's generator: SplitMix64, mapped onto 0 .. n - 1 by a
// multiply-shift, so that a seed gives the same draws on every machine.
class SplitMixRandom final : public RandomSource {
public:
    explicit SplitMixRandom(uint64_t seed = 0) : state_(seed) {}
    void Seed(uint64_t seed) { state_ = seed; }
    int32_t Random(int32_t n) override;

private:
    uint64_t state_;
};

} // namespace sim
