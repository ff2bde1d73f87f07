// Frames per second of the simplified model's frame step at 800 live
// electrons, in whichever arithmetic the build gives sim::Extended: the x87
// type natively, in software or binary64 in WebAssembly. Plain main() and
// printf, so that node and a browser run it alike.
#include "sim/FrameStep.h"

#include <chrono>
#include <cstdio>
#include <memory>

using namespace sim;

namespace {

class CountingMarks final : public TubeMarks {
public:
    void SelectNotXor() override {}
    void ToggleMark(int32_t col, int32_t row) override { sum += col ^ row; }
    void ToggleFlash(int32_t l, int32_t t, int32_t, int32_t) override { sum += l + t; }
    int64_t sum = 0;
};

constexpr int32_t Live = 800;

// Electrons spread over the tube as a long run leaves them, as bench_sim
// fills its table.
void Fill(ElectronTable& table, RandomSource& random)
{
    table.ElectronCount = 0;
    for (int32_t n = 0; n < Live; ++n) {
        const Extended x = Extended(random.Random(5600)) / Extended(100000);
        const Extended y = Extended(random.Random(1500)) / Extended(100000) + Extended(1) / Extended(1000);
        const Extended vx = Extended(random.Random(2400000) - 1200000);
        const Extended vy = Extended(random.Random(240000) - 120000);
        AddElectron(table, x, y, vx, vy, PixelColumn(x), PixelRow(y));
    }
}

const char* ArithmeticName()
{
#if defined(KOLVANE_EXTENDED_SOFTWARE)
    return "x87 extended in software";
#elif defined(KOLVANE_EXTENDED_BINARY64)
    return "binary64";
#else
    return "x87 extended (native long double)";
#endif
}

} // namespace

int main()
{
    auto table = std::make_unique<ElectronTable>();
    FrameWork work;
    Departures departures;
    CountingMarks marks;
    SplitMixRandom random(7);
    Fill(*table, random);
    // 30 V, 1.5 V and the time step of speed 400, as bench_sim steps.
    const Extended U = 30;
    const Extended UR = 1.5;
    const Extended TimeStep = Extended(1) / Extended(100'000'000'000);

    using Clock = std::chrono::steady_clock;
    int64_t frames = 0;
    int64_t stepped = 0;
    Clock::duration busy{};
    const Clock::time_point end = Clock::now() + std::chrono::seconds(3);
    while (Clock::now() < end) {
        const Clock::time_point start = Clock::now();
        for (int k = 0; k < 100; ++k) {
            stepped += StepFrame(*table, work, departures, U, UR, TimeStep, marks, random);
            ++frames;
        }
        busy += Clock::now() - start;
        // Kept near 800 live electrons; the refill is not timed.
        if (table->ElectronCount < Live - Live / 10)
            Fill(*table, random);
    }
    const double seconds = std::chrono::duration<double>(busy).count();
    std::printf("%s: %.0f frames per second at %d live electrons, %.1f ns per electron (%lld frames, check %lld)\n",
                ArithmeticName(), static_cast<double>(frames) / seconds, Live,
                seconds * 1e9 / static_cast<double>(stepped), static_cast<long long>(frames),
                static_cast<long long>(marks.sum % 1000));
    return 0;
}
