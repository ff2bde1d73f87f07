// A realistic run's tube settings as they act: an oven changed during a run
// collides as a fresh run at that oven does.
#include "sim/realistic/RealisticRun.h"
#include "sim/Apparatus.h"

#include <gtest/gtest.h>

using namespace sim;
using gases::Gas;

namespace {

class CountingMarks final : public TubeMarks {
public:
    void SelectNotXor() override {}
    void ToggleMark(int32_t, int32_t) override {}
    void ToggleFlash(int32_t, int32_t, int32_t, int32_t) override {}
    void Excitation(int32_t, int32_t, int32_t) override { ++excitations; }
    int64_t excitations = 0;
};

TubeSettings MercuryAt(int32_t celsius)
{
    return {.model = Model::Realistic, .gas = Gas::Mercury, .temperatureC = celsius, .contactTenths = 20};
}

constexpr int32_t Voltage = 250; // 25.0 V
constexpr double TimeStep = 1e-11;

void Frames(RealisticRun& run, int frames, CountingMarks& marks)
{
    for (int f = 0; f < frames; ++f)
        run.Frame(Voltage, StandardRetardingPosition, TimeStep, marks);
}

// Elastic collisions per electron collected over `frames` frames from now:
// they scale with the mercury's density, so with the oven.
double ElasticPerCollected(RealisticRun& run, int frames)
{
    CountingMarks marks;
    const CollectedStats before = run.Collected();
    Frames(run, frames, marks);
    const CollectedStats after = run.Collected();
    EXPECT_GT(after.electrons - before.electrons, 200) << "enough electrons to tell the densities apart";
    return (after.elastic - before.elastic) / static_cast<double>(after.electrons - before.electrons);
}

} // namespace

// Set before the first frame, a new oven gives the very run a fresh one at
// that oven gives from the same seed.
TEST(RealisticRun, AnOvenSetBeforeTheFirstFrameRunsAsAFreshRunAtIt)
{
    RealisticRun changed(MercuryAt(180), 11);
    changed.SetTube(MercuryAt(140));
    RealisticRun fresh(MercuryAt(140), 11);
    EXPECT_EQ(changed.MeasuringTimeStep(), fresh.MeasuringTimeStep());
    CountingMarks changedMarks, freshMarks;
    Frames(changed, 3000, changedMarks);
    Frames(fresh, 3000, freshMarks);
    EXPECT_EQ(changed.Live(), fresh.Live());
    EXPECT_EQ(changed.Collected().electrons, fresh.Collected().electrons);
    EXPECT_EQ(changed.Collected().elastic, fresh.Collected().elastic);
    EXPECT_EQ(changed.Left().cathode, fresh.Left().cathode);
    EXPECT_EQ(changedMarks.excitations, freshMarks.excitations);
    EXPECT_GT(freshMarks.excitations, 0);
}

// Changed during a run, the oven acts on the electrons in flight: once those
// of the old density have left, the collisions are a fresh run's at the new
// oven, far from those the old oven goes on giving.
TEST(RealisticRun, AnOvenChangedDuringARunCollidesAsAFreshRunAtIt)
{
    constexpr int Warm = 5000, Settle = 5000, Window = 60000;
    CountingMarks marks;
    RealisticRun changed(MercuryAt(180), 3);
    RealisticRun kept(MercuryAt(180), 3);
    RealisticRun fresh(MercuryAt(130), 3);
    Frames(changed, Warm, marks);
    Frames(kept, Warm, marks);
    Frames(fresh, Warm, marks);
    changed.SetTube(MercuryAt(130));
    EXPECT_EQ(changed.MeasuringTimeStep(), fresh.MeasuringTimeStep());
    Frames(changed, Settle, marks);
    Frames(kept, Settle, marks);
    Frames(fresh, Settle, marks);

    const double atChanged = ElasticPerCollected(changed, Window);
    const double atFresh = ElasticPerCollected(fresh, Window);
    const double atKept = ElasticPerCollected(kept, Window);
    EXPECT_GT(atKept, 4 * atFresh) << "the two ovens collide apart";
    EXPECT_NEAR(atChanged, atFresh, 0.5 * atFresh);
}
