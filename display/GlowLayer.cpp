/*
 * Fades the glow on demand, one AgeTo covering all the time since the last, and clears it once too
 * faint.
 */
#include "GlowLayer.h"

#include <algorithm>
#include <cmath>

namespace display {

namespace {

// Below this a cell has faded out of sight.
constexpr float Faded = 0.01f;

} // namespace

void GlowLayer::AgeTo(int64_t nowNs)
{
    // The first call, or a clock stepping back, ages nothing. The time is noted even while dark,
    // so new light isn't aged for it.
    const int64_t since = agedNs_ < 0 ? 0 : std::max<int64_t>(0, nowNs - agedNs_);
    agedNs_ = nowNs;
    if (!lit_)
        return;
    const auto factor = static_cast<float>(std::exp2(-static_cast<double>(since) / HalfLifeNs));
    float brightest = 0;
    for (float& cell : cells_) {
        cell *= factor;
        brightest = std::max(brightest, cell);
    }
    brightest_ = brightest;
    if (brightest < Faded)
        Clear();
}

void GlowLayer::Clear()
{
    std::fill(cells_.begin(), cells_.end(), 0.0f);
    brightest_ = 0;
    lit_ = false;
}

} // namespace display
