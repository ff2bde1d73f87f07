// Cost of the frame step per electron against the whole step of every
// electron and against the frame step with portable plain steps, with the
// ratios, the realistic model's step beside it, and window-free frames per
// second of a whole run.
#include "sim/SimulationRun.h"
#include "sim/realistic/RealisticRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace sim;
using gases::Gas;

namespace {

class NullMarks final : public TubeMarks {
public:
    void SelectNotXor() override {}
    void ToggleMark(int32_t, int32_t) override {}
    void ToggleFlash(int32_t, int32_t, int32_t, int32_t) override {}
};

class RecordingMarks final : public TubeMarks {
public:
    RecordingMarks() { calls.reserve(1 << 16); }
    void SelectNotXor() override { calls.push_back({0, 0, 0, 0, 0}); }
    void ToggleMark(int32_t c, int32_t r) override { calls.push_back({1, c, r, 0, 0}); }
    void ToggleFlash(int32_t l, int32_t t, int32_t r, int32_t b) override { calls.push_back({2, l, t, r, b}); }
    struct Call {
        int32_t kind, a, b, c, d;
    };
    std::vector<Call> calls;
};

// Electrons spread over the tube as a long run leaves them: most in the
// accelerating field, some behind the grid, a few excited.
void Fill(ElectronTable& table, int32_t count, RandomSource& random)
{
    table.ElectronCount = 0;
    for (int32_t n = 0; n < count; ++n) {
        const Extended x = random.Random(5600) / 100000.0L;
        const Extended y = 0.001L + random.Random(1500) / 100000.0L;
        const Extended vx = (random.Random(2400000) - 1200000) * 1.0L;
        const Extended vy = (random.Random(240000) - 120000) * 1.0L;
        AddElectron(table, x, y, vx, vy, PixelColumn(x), PixelRow(y));
    }
}

using StepFunction = int32_t (*)(ElectronTable&, FrameWork&, Departures&, Extended, Extended, Extended, TubeMarks&,
                                 RandomSource&);

template <class Marks, StepFunction Step>
void BM_StepFrame(benchmark::State& state)
{
    const auto count = static_cast<int32_t>(state.range(0));
    auto table = std::make_unique<ElectronTable>();
    FrameWork work;
    Departures departures;
    Marks marks;
    SplitMixRandom random(7);
    Fill(*table, count, random);
    int64_t stepped = 0;
    for (auto _ : state) {
        stepped += Step(*table, work, departures, 30.0L, 1.5L, 1e-11L, marks, random);
        if (table->ElectronCount < count - count / 10) {
            state.PauseTiming();
            Fill(*table, count, random);
            if constexpr (std::is_same_v<Marks, RecordingMarks>)
                marks.calls.clear();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(stepped);
    state.counters["ns_per_electron"] =
        benchmark::Counter(static_cast<double>(stepped), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The whole step of every electron, the frame step with its plain steps in
// portable C++, and the frame step as the program runs it (the x87 kernel
// where it is built): main prints the times over one another.
BENCHMARK(BM_StepFrame<NullMarks, StepFrameReference>)->Arg(50)->Arg(800);
BENCHMARK(BM_StepFrame<NullMarks, StepFramePortable>)->Arg(50)->Arg(800);
BENCHMARK(BM_StepFrame<NullMarks, StepFrame>)->Arg(50)->Arg(800);
BENCHMARK(BM_StepFrame<RecordingMarks, StepFrameReference>)->Arg(50)->Arg(800);
BENCHMARK(BM_StepFrame<RecordingMarks, StepFramePortable>)->Arg(50)->Arg(800);
BENCHMARK(BM_StepFrame<RecordingMarks, StepFrame>)->Arg(50)->Arg(800);

// The realistic step over the cloud a realistic run leaves: mercury at
// 200 °C and 25 V, after 5e-7 s; its mean live count is printed.
void BM_RealisticStep(benchmark::State& state)
{
    const TubeSettings tube{Model::Realistic, Gas::Mercury, 200, StandardContactTenths(Gas::Mercury)};
    constexpr int32_t Volts25 = 250;
    constexpr double TimeStep = 5e-11;
    auto run = std::make_unique<RealisticRun>(tube, 5);
    NullMarks marks;
    for (int frame = 0; frame < 10'000; ++frame)
        run->Frame(Volts25, StandardRetardingPosition, TimeStep, marks);
    int64_t stepped = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        stepped += static_cast<int64_t>(run->Live());
        ++frames;
        run->Frame(Volts25, StandardRetardingPosition, TimeStep, marks);
    }
    state.SetItemsProcessed(stepped);
    state.counters["ns_per_electron"] =
        benchmark::Counter(static_cast<double>(stepped), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["mean_live"] = static_cast<double>(stepped) / static_cast<double>(std::max<int64_t>(frames, 1));
}
BENCHMARK(BM_RealisticStep);

// The window's stand-in, with the frame clock off: frames as fast as they go.
class FreeHost final : public RunHost, public WallClock {
public:
    explicit FreeHost(Simulation& sim, int64_t frames) : sim_(sim), frames_(frames) {}
    void PresentTubeRaster() override {}
    void PumpEvents() override
    {
        if (++pumps_ == frames_)
            sim_.run.StopRequested = true;
    }
    void ShowVoltage(Extended) override {}
    int64_t NowNs() override { return 0; }
    void WaitForEvents(int64_t) override {}
    int32_t VoltagePosition() const override { return 300; }
    int32_t SpeedPosition() const override { return 400; }

private:
    Simulation& sim_;
    int64_t frames_;
    int64_t pumps_ = 0;
};

// A whole run of 5000 frames at 30 V and the highest speed, without a window.
void BM_RunSimulation(benchmark::State& state)
{
    constexpr int64_t Frames = 5000;
    auto sim = std::make_unique<Simulation>();
    sim->run.Clock.periodNs = 0;
    NullMarks marks;
    SplitMixRandom random(11);
    for (auto _ : state) {
        FreeHost host(*sim, Frames);
        RunSimulation(*sim, host, host, marks, random);
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(Frames * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunSimulation)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 != 0 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Prints as usual and keeps every run's time per electron by its name.
class KeepingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.counters.count("ns_per_electron") != 0)
                perElectron[run.benchmark_name()].push_back(run.counters.at("ns_per_electron"));
    }
    std::map<std::string, std::vector<double>> perElectron;
};

} // namespace

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Times per electron over one another, medians of the repetitions:
    // each plain step over the whole step, and the kernel over the portable
    // plain step, the speed-up it brings. --benchmark_enable_random_interleaving
    // mixes the runs, so that a drift of the machine's speed falls on all.
    const struct {
        const char* faster;
        const char* slower;
        const char* what;
    } ratios[] = {
        {"StepFramePortable", "StepFrameReference", "of the whole step's time"},
        {"StepFrame", "StepFrameReference", "of the whole step's time"},
        {"StepFrame", "StepFramePortable", "of the portable plain step's time"},
    };
    for (const auto& [name, times] : reporter.perElectron) {
        for (const auto& r : ratios) {
            const std::string slower = std::string(", ") + r.slower + ">";
            const auto at = name.find(slower);
            if (at == std::string::npos)
                continue;
            const std::string faster = std::string(name).replace(at, slower.size(), std::string(", ") + r.faster + ">");
            if (reporter.perElectron.count(faster) != 0)
                std::printf("%s: %.3f %s\n", faster.c_str(), Median(reporter.perElectron.at(faster)) / Median(times),
                            r.what);
        }
    }
    // The realistic step against the program's frame step at 800 electrons.
    const std::string frameStep = "BM_StepFrame<NullMarks, StepFrame>/800";
    if (reporter.perElectron.count("BM_RealisticStep") != 0 && reporter.perElectron.count(frameStep) != 0)
        std::printf("BM_RealisticStep: %.3f of StepFrame's time per electron\n",
                    Median(reporter.perElectron.at("BM_RealisticStep")) / Median(reporter.perElectron.at(frameStep)));
}
