#include "Random.h"

namespace sim {

int32_t SplitMixRandom::Random(int32_t n)
{
    state_ += 0x9E3779B97F4A7C15u;
    const uint64_t high = Mix64(state_) >> 32;
    return static_cast<int32_t>((high * static_cast<uint64_t>(n)) >> 32);
}

} // namespace sim
