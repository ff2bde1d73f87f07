/*
 * Two receivers for the simulation's drawing calls: one keeps them as comparable values, so that
 * two runs can be checked call by call, and the other drops them for tests that look only at
 * state.
 */
#pragma once

#include "sim/TubeMarks.h"

#include <cstdint>
#include <tuple>
#include <vector>

// Records every drawing call in order.
struct MarkCall {
    // The enumerators share their names with the helper functions below, which therefore write
    // MarkCall:: in front of them.
    enum Kind : int32_t { NotXor, Mark, Flash } kind;
    int32_t a = 0, b = 0, c = 0, d = 0;

    // Compares the kind and all four numbers; those a call doesn't use stay 0 and so compare
    // equal.
    friend bool operator==(const MarkCall&, const MarkCall&) = default;
};

inline MarkCall Mark(int32_t col, int32_t row)
{
    return {MarkCall::Mark, col, row};
}
inline MarkCall Flash(int32_t l, int32_t t, int32_t r, int32_t b)
{
    return {MarkCall::Flash, l, t, r, b};
}
inline MarkCall NotXor()
{
    return {MarkCall::NotXor};
}

class RecordingMarks final : public sim::TubeMarks {
public:
    void SelectNotXor() override { calls.push_back(NotXor()); }
    void ToggleMark(int32_t col, int32_t row) override { calls.push_back(Mark(col, row)); }
    void ToggleFlash(int32_t l, int32_t t, int32_t r, int32_t b) override { calls.push_back(Flash(l, t, r, b)); }

    std::vector<MarkCall> calls;
};

// Ignores every call.
class NullMarks final : public sim::TubeMarks {
public:
    void SelectNotXor() override {}
    void ToggleMark(int32_t, int32_t) override {}
    void ToggleFlash(int32_t, int32_t, int32_t, int32_t) override {}
};
