// The raster's share of a frame: the mark and flash toggles. A full frame has
// up to 800 mark moves (two mark toggles each) and, now and then, a flash.
#include "display/TubeBitmap.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using display::RasterHeight;
using display::RasterWidth;
using display::TubeBitmap;

constexpr int32_t MarkMoves = 800;
constexpr int32_t FlashesPerFrame = 40;

std::vector<uint32_t> Picture()
{
    return std::vector<uint32_t>(size_t{RasterWidth} * RasterHeight, 0xFFDCEAFAu);
}

struct Spot {
    int32_t col;
    int32_t row;
};

// Electrons spread over the tube, a few of them above the raster where
// they wait before their first move.
std::vector<Spot> Spots(int32_t count)
{
    std::mt19937 random(1);
    std::uniform_int_distribution<int32_t> col(-5, RasterWidth);
    std::uniform_int_distribution<int32_t> row(-13, RasterHeight);
    std::vector<Spot> spots(count);
    for (Spot& s : spots)
        s = {col(random), row(random)};
    return spots;
}

void PerToggle(benchmark::State& state, int64_t togglesPerIteration)
{
    state.counters["per_toggle"] =
        benchmark::Counter(static_cast<double>(togglesPerIteration),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ToggleMark(benchmark::State& state)
{
    TubeBitmap bitmap(Picture());
    const std::vector<Spot> spots = Spots(MarkMoves);
    for (auto _ : state) {
        for (const Spot& s : spots)
            bitmap.ToggleMark(s.col, s.row);
        benchmark::ClobberMemory();
    }
    PerToggle(state, MarkMoves);
}
BENCHMARK(BM_ToggleMark);

void BM_ToggleFlash(benchmark::State& state)
{
    TubeBitmap bitmap(Picture());
    const std::vector<Spot> spots = Spots(MarkMoves);
    for (auto _ : state) {
        for (const Spot& s : spots)
            bitmap.ToggleFlash(s.col, s.row, s.col + 2, s.row + 2);
        benchmark::ClobberMemory();
    }
    PerToggle(state, MarkMoves);
}
BENCHMARK(BM_ToggleFlash);

// One busy frame: every electron moves one column on (its old mark taken
// back, its new one drawn) and some of them put up or take back a flash.
void BM_Frame(benchmark::State& state)
{
    TubeBitmap bitmap(Picture());
    std::vector<Spot> spots = Spots(MarkMoves);
    for (auto _ : state) {
        bitmap.SelectNotXor();
        int32_t i = 0;
        for (Spot& s : spots) {
            bitmap.ToggleMark(s.col, s.row);
            s.col = s.col < RasterWidth ? s.col + 1 : -5;
            bitmap.ToggleMark(s.col, s.row);
            if (i++ % (MarkMoves / FlashesPerFrame) == 0)
                bitmap.ToggleFlash(s.col, s.row, s.col + 2, s.row + 2);
        }
        benchmark::ClobberMemory();
    }
    PerToggle(state, 2 * MarkMoves + FlashesPerFrame);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
