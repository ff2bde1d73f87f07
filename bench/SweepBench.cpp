// Time to the whole coarse curve and to the refined curve of the default
// sweep (0 .. 30 V in 0.5 V steps), to the coarse curves at the seven
// retarding voltages 0.0, 0.5 .. 3.0 V one after another, and how the coarse
// pass scales from one worker to two, measured in the same run.
//   bench_sweep [threads]
#include "measure/Sweep.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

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
}
