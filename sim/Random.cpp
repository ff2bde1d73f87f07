#include "Random.h"

namespace sim {

int32_t SplitMixRandom::Random(int32_t n)
{
    state_ += 0x9E3779B97F4A7C15u;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    const uint64_t high = z >> 32;
    return static_cast<int32_t>((high * static_cast<uint64_t>(n)) >> 32);
}

} // namespace sim
