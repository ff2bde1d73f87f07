// Time to the whole coarse curve and to the refined curve of the default
// sweep (0 .. 30 V in 0.5 V steps), to the coarse curves at the seven
// retarding voltages 0.0, 0.5 .. 3.0 V one after another, how the coarse
// pass scales from one worker to two, and the realistic model's refined
// curves of mercury (0 .. 30 V) and neon (0 .. 80 V) against the default's,
// with what the collected electrons of realistic mercury at 25 V went
// through at three oven temperatures, and the Temperaturschar (realistic
// mercury at 140, 160, 180 and 200 °C, each coarse then refined, as the
// window sweeps it) against four simplified curves swept the same way,
// measured in the same run.
//   bench_sweep [threads]
#include "measure/Sweep.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace measure;

namespace {

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double CoarsePass(int32_t threads)
{
    Sweep sweep(SweepPlan{});
    const auto start = std::chrono::steady_clock::now();
    sweep.Run(Pass::Coarse, threads);
    return Seconds(start);
}

// Curves swept one after another, each coarse then refined.
double SweptOneAfterAnother(const std::vector<SweepPlan>& plans, int32_t threads)
{
    const auto start = std::chrono::steady_clock::now();
    for (const SweepPlan& plan : plans) {
        Sweep curve(plan);
        curve.Run(Pass::Coarse, threads);
        curve.Run(Pass::Refined, threads);
    }
    return Seconds(start);
}

// The Temperaturschar beside four simplified curves, these before and after
// it, so that a drift of the machine's speed evens out.
void TemperatureFamily(int32_t threads)
{
    std::vector<SweepPlan> simplified;
    std::vector<SweepPlan> temperatures;
    for (const int32_t celsius : {140, 160, 180, 200}) {
        simplified.push_back(SweepPlan{.seed = static_cast<uint64_t>(celsius)});
        SweepPlan plan;
        plan.tube = {sim::Model::Realistic, gases::Gas::Mercury, celsius,
                     sim::StandardContactTenths(gases::Gas::Mercury)};
        plan.toPosition = sim::SweepEndPosition(plan.tube);
        temperatures.push_back(plan);
    }
    const double before = SweptOneAfterAnother(simplified, threads);
    const double family = SweptOneAfterAnother(temperatures, threads);
    const double after = SweptOneAfterAnother(simplified, threads);
    std::printf("Temperaturschar 140 .. 200 °C on %d threads: %.2f s; four simplified curves %.2f s; %.2f of theirs\n",
                threads, family, (before + after) / 2, family / ((before + after) / 2));
}

} // namespace

int main(int argc, char* argv[])
{
    const int32_t threads = argc > 1 ? std::atoi(argv[1]) : measure::WorkersPerMachine();
    Sweep sweep(SweepPlan{});
    const auto start = std::chrono::steady_clock::now();
    sweep.Run(Pass::Coarse, threads);
    const double coarse = Seconds(start);
    sweep.Run(Pass::Refined, threads);
    const double refined = Seconds(start);
    std::printf("sweep %d points on %d threads: coarse curve after %.2f s, refined after %.2f s\n", sweep.PointCount(),
                threads, coarse, refined);

    const auto family = std::chrono::steady_clock::now();
    for (int32_t retarding = 0; retarding <= 30; retarding += 5) {
        Sweep curve(SweepPlan{.retardingPosition = retarding});
        curve.Run(Pass::Coarse, threads);
    }
    std::printf("seven coarse curves, retarding 0.0 .. 3.0 V, on %d threads: %.2f s\n", threads, Seconds(family));

    // One worker, then two, then one again: the mean of the two single runs
    // evens out a drift of the machine's speed.
    const double one = CoarsePass(1);
    const double two = CoarsePass(2);
    const double oneAgain = CoarsePass(1);
    std::printf("coarse pass: 1 thread %.2f s, 2 threads %.2f s, speed-up %.2f\n", (one + oneAgain) / 2, two,
                (one + oneAgain) / 2 / two);

    for (const gases::Gas gas : {gases::Gas::Mercury, gases::Gas::Neon}) {
        SweepPlan plan;
        plan.tube = {sim::Model::Realistic, gas, sim::StandardOvenC, sim::StandardContactTenths(gas)};
        plan.toPosition = sim::SweepEndPosition(plan.tube);
        Sweep realistic(plan);
        const auto at = std::chrono::steady_clock::now();
        realistic.Run(Pass::Coarse, threads);
        realistic.Run(Pass::Refined, threads);
        const double seconds = Seconds(at);
        std::printf("realistic %s, %d points on %d threads: refined after %.2f s, %.2f of the default's\n",
                    std::string(gases::NameOf(gas)).c_str(), realistic.PointCount(), threads, seconds,
                    seconds / refined);
    }

    for (const int32_t celsius : {150, 180, 200}) {
        SweepPlan plan{.fromPosition = 250, .toPosition = 250, .seed = 1};
        plan.tube = {sim::Model::Realistic, gases::Gas::Mercury, celsius,
                     sim::StandardContactTenths(gases::Gas::Mercury)};
        Sweep point(plan);
        point.Run(Pass::Refined, 1);
        const sim::CollectedStats& collected = point.Realistic(0)->Collected();
        const double n = static_cast<double>(std::max<int64_t>(collected.electrons, 1));
        std::printf("realistic mercury %d °C, 25 V: a collected electron made %.1f elastic collisions and %.2f "
                    "excitations in %.1f ns (%lld collected)\n",
                    celsius, collected.elastic / n, collected.excitations / n, collected.transit / n * 1e9,
                    static_cast<long long>(collected.electrons));
    }

    TemperatureFamily(threads);
}
