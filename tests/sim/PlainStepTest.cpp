#include "RecordingMarks.h"

#include "sim/FrameStep.h"
#include "sim/SimulationRun.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

using namespace sim;

namespace {

// The ten bytes an 80-bit value is made of; the padding after them is not
// part of it.
bool SameBits(const Extended& a, const Extended& b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

// Where two frames' states first differ, or an empty string.
std::string FirstDifference(const SimplifiedModel& a, const SimplifiedModel& b)
{
    if (a.table.ElectronCount != b.table.ElectronCount)
        return "electron count";
    for (int32_t i = 1; i <= a.table.ElectronCount; ++i) {
        const TElectron& p = a.table.Electrons[i];
        const TElectron& q = b.table.Electrons[i];
        if (!SameBits(p.X, q.X) || !SameBits(p.Y, q.Y) || !SameBits(p.VX, q.VX) || !SameBits(p.VY, q.VY) ||
            p.DrawnX != q.DrawnX || p.DrawnY != q.DrawnY || p.Flash != q.Flash || p.GridPassed != q.GridPassed)
            return "electron in slot " + std::to_string(i);
    }
    if (!SameBits(a.work.Voltage, b.work.Voltage) || a.work.FieldLength != b.work.FieldLength ||
        !SameBits(a.work.Force, b.work.Force) || !SameBits(a.work.Acceleration, b.work.Acceleration))
        return "working values";
    const Departures& p = a.departures;
    const Departures& q = b.departures;
    if (p.collector != q.collector || p.grid != q.grid || p.cathode != q.cathode || p.wall != q.wall)
        return "departures";
    return {};
}

// Electrons all over the tube, as a run leaves them and beyond: in both
// fields and the gap, moving either way, some fast enough to excite, some
// near the bounds.
void FillTube(ElectronTable& table, RandomSource& random)
{
    table.ElectronCount = 0;
    for (int32_t n = 0; n < 300; ++n) {
        const Extended x = (random.Random(6200) - 300) / 100000.0L;
        const Extended y = (random.Random(1800) - 50) / 100000.0L;
        const Extended vx = random.Random(2800000) - 1400000;
        const Extended vy = random.Random(3) == 0 ? 0 : random.Random(240000) - 120000;
        AddElectron(table, x, y, vx, vy, PixelColumn(x), PixelRow(y));
    }
}

constexpr int32_t Frames = 1500;

using StepFunction = int32_t (*)(ElectronTable&, FrameWork&, Departures&, Extended, Extended, Extended, TubeMarks&,
                                 RandomSource&);

// Steps a tube full of electrons both ways, frame after frame, each frame
// from the same state; returns the electrons stepped, or nothing at the
// first difference, which it reports.
std::optional<int64_t> StepsAlike(StepFunction step, Extended U, Extended UR, Extended dt, uint64_t seed)
{
    auto plain = std::make_unique<SimplifiedModel>();
    SplitMixRandom random(seed);
    FillTube(plain->table, random);
    int64_t plainSteps = 0;
    for (int32_t frame = 1; frame <= Frames; ++frame) {
        auto whole = std::make_unique<SimplifiedModel>();
        whole->table = plain->table;
        whole->work = plain->work;
        whole->departures = plain->departures;
        SplitMixRandom wholeRandom = random;
        RecordingMarks plainMarks, wholeMarks;
        const int32_t n = step(plain->table, plain->work, plain->departures, U, UR, dt, plainMarks, random);
        const int32_t m =
            StepFrameReference(whole->table, whole->work, whole->departures, U, UR, dt, wholeMarks, wholeRandom);
        const std::string difference = FirstDifference(*plain, *whole);
        const bool sameDraws = random.Random(1 << 30) == wholeRandom.Random(1 << 30);
        if (n != m || !difference.empty() || !sameDraws || plainMarks.calls != wholeMarks.calls) {
            ADD_FAILURE() << "frame " << frame << ": " << (n != m ? "iterations" : "") << (sameDraws ? "" : " draws")
                          << " " << difference << (plainMarks.calls != wholeMarks.calls ? " marks" : "");
            return std::nullopt;
        }
        plainSteps += n;
        // New electrons come in as in a run, one every 25 frames.
        if (frame % 25 == 0 && n < 800) {
            const ElectronState s = NewElectronState(random);
            AddElectron(plain->table, s.X, s.Y, s.VX, s.VY, 1, 1);
        }
    }
    return plainSteps;
}

} // namespace

// From the same state the plain step must leave exactly what the whole step
// leaves: every electron's bits, the draws, the marks and the counts, frame
// after frame, at accelerating and retarding voltages across their ranges.
// Both plain steps are checked: the frame step's own (the x87 kernel where it
// is built) and the portable one.
TEST(PlainStep, MatchesTheWholeStepFrameByFrame)
{
    const struct {
        int32_t voltage; // positions in tenths of a volt
        int32_t retarding;
        int32_t speed;
    } rows[] = {
        {0, 0, 400},    {40, 5, 400},   {100, 10, 250}, {150, 15, 400}, {200, 20, 300},
        {250, 25, 100}, {300, 30, 400}, {300, 0, 300},  {50, 30, 400},
    };
    const struct {
        const char* name;
        StepFunction step;
    } paths[] = {{"StepFrame", StepFrame}, {"StepFramePortable", StepFramePortable}};
    for (const auto& path : paths) {
        for (const uint64_t seed : {1u, 2u, 3u}) {
            for (const auto& r : rows) {
                SCOPED_TRACE(std::string(path.name) + ", seed " + std::to_string(seed) + ", " +
                             std::to_string(r.voltage) + " / " + std::to_string(r.retarding) +
                             " tenths of a volt, speed " + std::to_string(r.speed));
                const Extended U = VoltsOfPosition(r.voltage);
                const Extended UR = VoltsOfPosition(r.retarding);
                const Extended dt = r.speed * 2.5e-14L;
                const auto steps = StepsAlike(path.step, U, UR, dt, seed * 1000 + r.voltage + r.retarding);
                if (steps) {
                    EXPECT_GT(*steps, Frames * 20) << "the tube must stay full enough to be a useful check";
                }
            }
        }
    }
}
