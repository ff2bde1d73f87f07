#pragma once

#include "sim/Random.h"

#include <cstdint>

namespace sim {

// xoshiro256+ (Blackman and Vigna 2018), seeded through SplitMix64: the
// realistic model's source of continuous numbers, fast and the same on every
// machine. It also draws whole numbers for the parts the models share
// (electron start states, the grid rule).
class Xoshiro final : public RandomSource {
public:
    explicit Xoshiro(uint64_t seed)
    {
        for (uint64_t& word : state_) {
            seed += 0x9E3779B97F4A7C15u;
            word = Mix64(seed);
        }
    }

    uint64_t Next()
    {
        const uint64_t result = state_[0] + state_[3];
        const uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = (state_[3] << 45) | (state_[3] >> 19);
        return result;
    }

    // Uniform in (0, 1]: never 0, so that its logarithm is finite.
    double Uniform() { return static_cast<double>((Next() >> 11) + 1) * 0x1.0p-53; }

    int32_t Random(int32_t n) override
    {
        return static_cast<int32_t>(((Next() >> 32) * static_cast<uint64_t>(n)) >> 32);
    }

private:
    uint64_t state_[4];
};

} // namespace sim
