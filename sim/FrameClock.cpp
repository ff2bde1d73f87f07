/*
 * Advances the due time from its old value, not from now, so small delays are caught up.
 */
#include "FrameClock.h"

#include <algorithm>

namespace sim {

int64_t FrameClock::Claim(int64_t nowNs)
{
    if (periodNs <= 0)
        return 0;
    if (!started) {
        started = true;
        nextDueNs = nowNs;
    }
    if (nowNs < nextDueNs)
        return nextDueNs - nowNs;
    // At 20 ms late the next due time becomes 4.8 ms ago; the older backlog is dropped.
    nextDueNs = std::max(nextDueNs, nowNs - MaxBacklogNs) + periodNs;
    return 0;
}

} // namespace sim
