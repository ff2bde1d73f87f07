#pragma once

#include "sim/Random.h"

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

// Hands out scripted draws in order and records every request; once the
// script is used up it answers `fallback` (clamped to n - 1).
class FakeRandom final : public sim::RandomSource {
public:
    explicit FakeRandom(std::vector<int32_t> script = {}, int32_t fallback = 0)
        : script_(script.begin(), script.end()), fallback_(fallback)
    {
    }

    int32_t Random(int32_t n) override
    {
        requests.push_back(n);
        if (script_.empty())
            return fallback_ < n ? fallback_ : n - 1;
        const int32_t v = script_.front();
        script_.pop_front();
        return v;
    }

    void Push(int32_t v) { script_.push_back(v); }

    std::vector<int32_t> requests; // the n of every draw, in order

private:
    std::deque<int32_t> script_;
    int32_t fallback_;
};
