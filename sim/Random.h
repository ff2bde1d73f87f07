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

// SplitMix64's finaliser: spreads neighbouring inputs over the whole range.
inline uint64_t Mix64(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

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
