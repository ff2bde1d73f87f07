/*
 * Runs single frames of the electron simulation on small hand-built tables and checks motion,
 * excitation, drawing, removal and the grid rule. StepFrame() walks the slots upwards; after a
 * step that removes nothing, the grid rule tests the electron in the next slot, so the last of
 * several is tested but not stepped. Many tests pass 0 V and a time step of 0, which keeps
 * positions and speeds as set up and isolates one rule. RecordingMarks keeps the drawing calls in
 * order, and FakeRandom decides the grid's draws.
 */
#include "FakeRandom.h"
#include "RecordingMarks.h"

#include "sim/FrameStep.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sim;

namespace {

// An electron whose mark already stands at its own pixel, so that a step
// that does not change the pixel draws nothing.
TElectron At(Extended x, Extended y, Extended vx = 0, Extended vy = 0)
{
    return TElectron{x, y, vx, vy, PixelColumn(x), PixelRow(y), 0, false};
}

// Everything a frame needs, kept together so that work values, departures and recorded calls last
// over several steps of one test.
struct Frame {
    ElectronTable table;
    FrameWork work;
    Departures departures;
    RecordingMarks marks;
    FakeRandom random;
    Extended retarding = 1.5L;

    // Counts up before storing, because the first electron belongs in slot 1.
    void Add(const TElectron& e) { table.Electrons[++table.ElectronCount] = e; }
    int32_t Step(Extended U, Extended dt)
    {
        return StepFrame(table, work, departures, U, retarding, dt, marks, random);
    }
};

} // namespace

// The scale works out at 13160 pixels per metre, with column 38 at x = 0: 0.001 m gives 13.16,
// rounded to 13, and so column 51. Sixteenths are exact in binary, so 1/16 gives a true half,
// 822.5, and shows that ties go to the even number.
TEST(PixelMapping, KnownPositions)
{
    const struct {
        const char* name;
        Extended x;
        int32_t col;
    } cols[] = {
        {"cathode", 0.0L, 38},
        {"1 mm", 0.001L, 51},
        {"-0.9 mm", -0.0009L, 26},
        {"grid plane", 0.0499L, 695},
        {"gap end", 0.05015L, 698},
        {"taken out", 0.0601L, 829},
        {"left bound", -0.0033L, -5},
        {"half, down to even", 1.0L / 16, 860},
        {"half, up to even", 3.0L / 16, 2468 + 38},
        {"negative half", -1.0L / 16, -822 + 38},
    };
    for (const auto& c : cols) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PixelColumn(c.x), c.col);
    }
    EXPECT_EQ(PixelRow(0.002L), 26);
    EXPECT_EQ(PixelRow(0.0139L), 183);
    EXPECT_EQ(PixelRow(-0.0009L), -12);
    EXPECT_EQ(PixelRow(1.0L / 16), 822); // 822.5 goes to the even neighbour
    EXPECT_EQ(PixelRow(3.0L / 16), 2468);
}

TEST(FrameStep, OneStepFromRestInTheAcceleratingField)
{
    Frame f;
    f.Add(At(0.01L, 0.008L));
    EXPECT_EQ(f.Step(10.0L, 4e-12L), 1);

    EXPECT_NEAR(static_cast<double>(f.work.Force), 3.2e-17, 1e-25);
    EXPECT_NEAR(static_cast<double>(f.work.Acceleration), 3.5165e13, 1e9);
    const TElectron& e = f.table.Electrons[1];
    // The speed is updated first and the new speed moves the electron: 140.659 * 4e-12 =
    // 5.626e-10. Moving with the old speed would leave it in place in this step.
    EXPECT_NEAR(static_cast<double>(e.VX), 140.659, 1e-3);
    EXPECT_NEAR(static_cast<double>(e.X - 0.01L), 5.626e-10, 1e-13);
    EXPECT_EQ(e.VY, 0);
    // The same sums written out in extended precision, in their order.
    const Extended force = 10 * ElementaryCharge / static_cast<Extended>(0.05);
    // Bit-for-bit equality needs the same types too: the field length is the double 0.05 widened,
    // which can differ from 0.05L. The final 0 is the speed before the step.
    const Extended vx = force / ElectronMass * Extended(4e-12L) + 0;
    EXPECT_EQ(e.VX, vx);
    EXPECT_EQ(e.X, vx * Extended(4e-12L) + Extended(0.01L));
}

TEST(FrameStep, RegionsByPositionAtTheStartOfTheStep)
{
    const struct {
        const char* name;
        Extended x;
        int sign;
        double fieldLength;
    } rows[] = {
        {"just before the gap", 0.0499999L, +1, 0.05}, {"gap starts at 0.05", 0.05L, 0, 0.05},
        {"inside the gap", 0.0501L, 0, 0.05},          {"retarding starts at 0.05015", 0.05015L, -1, 0.01},
        {"behind the grid", 0.055L, -1, 0.01},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Frame f;
        f.Add(At(r.x, 0.008L));
        f.Step(20.0L, 4e-12L);
        const Extended vx = f.table.Electrons[1].VX;
        // The electrons start at rest, so the sign of the speed after one step is the direction of
        // the field. The gap rows expect a length of 0.05 because the gap does not set one and
        // that value is already there.
        EXPECT_EQ(vx > 0 ? 1 : vx < 0 ? -1 : 0, r.sign);
        EXPECT_EQ(f.work.FieldLength, r.fieldLength);
    }
}

// Behind the grid the field pushes back by the retarding voltage given to the
// step, none at all at 0 V; 1.5 V is the standard.
TEST(FrameStep, RetardingFieldFollowsTheRetardingVoltage)
{
    for (const Extended retarding : {0.0L, 0.3L, 0.5L, 1.5L, 3.0L}) {
        SCOPED_TRACE(static_cast<double>(retarding));
        Frame f;
        f.retarding = retarding;
        f.Add(At(0.055L, 0.008L, 1000.0L));
        // The 20 V play no part behind the grid. At 1.5 V the step takes about 105.5 from the
        // speed of 1000; at 0 V the speed stays 1000.
        f.Step(20.0L, 4e-12L);
        EXPECT_EQ(f.work.Voltage, -retarding);
        const Extended force = -retarding * ElementaryCharge / static_cast<Extended>(0.01);
        EXPECT_EQ(f.table.Electrons[1].VX, force / ElectronMass * Extended(4e-12L) + 1000);
    }
}

TEST(FrameStep, GapLeavesTheFieldLengthOfTheElectronBefore)
{
    Frame f;
    f.Add(At(0.055L, 0.008L));
    TElectron inGap = At(0.0501L, 0.009L);
    inGap.GridPassed = true; // not taken out by the grid rule before its step
    f.Add(inGap);
    f.Add(At(0.02L, 0.010L)); // last slot: tested, not stepped
    // Slot 1 sets the length to 0.01 and slot 2, in the gap, sets voltage and force to 0 but not
    // the length. Had slot 3 been stepped as well, the length would be 0.05 again.
    f.Step(20.0L, 4e-12L);
    EXPECT_EQ(f.work.FieldLength, 0.01);
    EXPECT_EQ(f.work.Voltage, 0);
    EXPECT_EQ(f.work.Force, 0);
}

TEST(FrameStep, ExcitationNeedsMoreThanTheThreshold)
{
    // Find a velocity whose VX^2 + VY^2 is exactly the threshold in extended
    // precision: whole VX, and VY searched around the square root of the rest.
    using std::nextafter;
    using std::sqrt;
    const Extended threshold = 1723076923076.9230771L;
    Extended vx = 0, exact = 0;
    for (int k = 0; k < 1000 && exact == 0; ++k) {
        vx = 1000000 + k;
        Extended vy = sqrt(threshold - vx * vx);
        // Three representable values below the rounded root; the loop then tries seven in a row,
        // three on either side of it. 2e6 is merely a target above the root, which gives nextafter
        // its upward direction.
        vy = nextafter(nextafter(nextafter(vy, Extended(0)), Extended(0)), Extended(0));
        for (int n = 0; n < 7 && exact == 0; ++n, vy = nextafter(vy, Extended(2e6)))
            if (vx * vx + vy * vy == threshold)
                exact = vy;
    }
    // Without an exact hit the rows below would compare nothing meaningful, so the test stops
    // here.
    ASSERT_NE(exact, 0);
    Extended above = exact;
    // Neighbouring speeds can round to the same sum of squares. This walks up to the first one
    // whose sum really exceeds the threshold.
    while (vx * vx + above * above == threshold)
        above = nextafter(above, Extended(2e6));

    for (const Extended vy : {exact, above}) {
        Frame f;
        f.Add(At(0.02L, 0.008L, vx, vy));
        // No voltage and no time, so the excitation test sees exactly the speeds set up here.
        f.Step(0.0L, 0.0L);
        const TElectron& e = f.table.Electrons[1];
        const bool excited = vy > exact;
        EXPECT_EQ(e.Flash, excited ? 1 : 0);
        EXPECT_EQ(e.VY, excited ? 0 : vy);
    }
}

TEST(FrameStep, ExcitedElectronStopsWhereItIs)
{
    Frame f;
    f.Add(At(0.02L, 0.008L, 1.4e6L, 5000));
    // Voltage and time step are not zero, so an electron that was accelerated or moved after its
    // excitation would show it in the checks below.
    f.Step(30.0L, 1e-11L);
    const TElectron& e = f.table.Electrons[1];
    EXPECT_EQ(e.Flash, 1);
    EXPECT_EQ(e.VX, 0);
    EXPECT_EQ(e.VY, 0);
    EXPECT_EQ(e.X, Extended(0.02L));
    EXPECT_EQ(e.Y, Extended(0.008L));
    EXPECT_EQ(f.marks.calls, std::vector<MarkCall>{NotXor()}) << "no pixel change, nothing drawn";
}

TEST(FrameStep, FlashIsDrawnAtTheNextMoveAndTakenBackAtTheOneAfter)
{
    Frame f;
    f.Add(At(0.02L, 0.008L, 1.4e6L, 0));
    const int32_t col = PixelColumn(0.02L), row = PixelRow(0.008L);
    std::vector<MarkCall> toggles;
    // Stops once the electron has moved two columns, as the flash needs one move to appear and one
    // to go. From rest that takes well under the limit of 400 steps.
    for (int n = 0; n < 400 && f.table.Electrons[1].DrawnX < col + 2; ++n) {
        f.marks.calls.clear();
        f.Step(30.0L, 1e-11L);
        for (const MarkCall& c : f.marks.calls)
            if (c.kind != MarkCall::NotXor)
                toggles.push_back(c);
    }
    // Drawing the same shape twice erases it. Each move takes back the old mark, sets the new one
    // and then toggles the flash. The second flash call repeats the coordinates of the first, not
    // those of the new pixel, or the old flash would stay visible.
    const std::vector<MarkCall> expected = {
        Mark(col, row),     Mark(col + 1, row), Flash(col + 1, row, col + 3, row + 2),
        Mark(col + 1, row), Mark(col + 2, row), Flash(col + 1, row, col + 3, row + 2),
    };
    EXPECT_EQ(toggles, expected);
    EXPECT_EQ(f.table.Electrons[1].Flash, 0);
}

TEST(FrameStep, NewElectronTakesTheMarkAtOneOneBackFirst)
{
    Frame f;
    f.Add(TElectron{0.001L, 0.002L, 120000, 120000, 1, 1, 0, false});
    f.Step(0.0L, 4e-12L);
    // A new electron is recorded as drawn at (1, 1), so its first move toggles a mark there before
    // the one at its real pixel (51, 26).
    const std::vector<MarkCall> expected = {NotXor(), Mark(1, 1), Mark(51, 26)};
    EXPECT_EQ(f.marks.calls, expected);
    EXPECT_EQ(f.table.Electrons[1].DrawnX, 51);
    EXPECT_EQ(f.table.Electrons[1].DrawnY, 26);
}

TEST(FrameStep, RemovalBoundsAreExactAndEachDepartureIsCountedByItsWayOut)
{
    using Count = int64_t Departures::*;
    // The left, top and bottom bounds themselves remove an electron, while the right one still
    // keeps it. In the two corner rows the horizontal way out decides the counter, not the wall.
    const struct {
        const char* name;
        Extended x, y;
        Count counted;
    } rows[] = {
        {"left bound", -0.0033L, 0.008L, &Departures::cathode},
        {"inside left", -0.00329L, 0.008L, nullptr},
        {"right bound", 0.05978L, 0.008L, nullptr},
        {"beyond right", 0.05979L, 0.008L, &Departures::collector},
        {"top bound", 0.02L, -0.001L, &Departures::wall},
        {"below top", 0.02L, -0.00099L, nullptr},
        {"bottom bound", 0.02L, 0.0173L, &Departures::wall},
        {"above bottom", 0.02L, 0.01729L, nullptr},
        {"beyond right and bottom", 0.05979L, 0.0173L, &Departures::collector},
        {"beyond left and top", -0.0033L, -0.001L, &Departures::cathode},
        {"rest state", 0.0L, -0.0009L, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Frame f;
        f.Add(At(r.x, r.y));
        f.Step(0.0L, 0.0L); // no motion: the position stays on the bound
        EXPECT_EQ(f.table.ElectronCount, r.counted ? 0 : 1);
        // A null pointer matches none of the four counters, so rows without a way out expect them
        // all to stay 0.
        for (const Count c : {&Departures::collector, &Departures::grid, &Departures::cathode, &Departures::wall})
            EXPECT_EQ(f.departures.*c, c == r.counted ? 1 : 0);
    }
}

TEST(FrameStep, LoopStepsAllButTheLastSlot)
{
    for (const int32_t count : {0, 1, 2, 50}) {
        SCOPED_TRACE(count);
        Frame f;
        // The drawn column 1000 + n names the slot. The real column at x = 0.01 is 170, so the new
        // mark is never mistaken for the old one.
        for (int32_t n = 1; n <= count; ++n)
            f.Add(TElectron{0.01L, Extended(0.0002L) * n, 0, 0, 1000 + n, 0, 0, false});
        const int32_t iterations = f.Step(0.0L, 4e-12L);
        // One electron alone is stepped, but of two or more the last is left out: 2 gives 1 step
        // and 50 give 49.
        EXPECT_EQ(iterations, count <= 1 ? count : count - 1);
        // Each stepped electron takes back its mark at (1000 + slot, 0).
        std::vector<int32_t> stepped;
        for (const MarkCall& c : f.marks.calls)
            if (c.kind == MarkCall::Mark && c.a >= 1000)
                stepped.push_back(c.a - 1000);
        ASSERT_EQ(static_cast<int32_t>(stepped.size()), iterations);
        for (int32_t k = 0; k < iterations; ++k)
            EXPECT_EQ(stepped[k], k + 1);
    }
}

TEST(FrameStep, AfterARemovalTheNextElectronIsSkipped)
{
    // Slot 1 leaves the tube; slot 2 moves down into slot 1 and is neither
    // stepped nor tested; the grid rule goes on with the old slot 3.
    Frame f;
    f.Add(TElectron{-0.004L, 0.008L, 0, 0, 1001, 0, 0, false});
    f.Add(TElectron{0.0499L, 0.008L, 0, 0, 1002, 0, 0, false});
    f.Add(TElectron{0.0499L, 0.008L, 0, 0, 1003, 0, 0, false});
    f.Add(TElectron{0.0499L, 0.008L, 0, 0, 1004, 0, 0, false});
    f.random.Push(99); // old slot 3 going in: stays
    f.random.Push(99); // ... and coming back at 0.0499: stays
    f.random.Push(99); // old slot 4
    f.random.Push(99);
    // The first pass removes slot 1, the old slots 2 to 4 become 1 to 3, and the grid rule tests
    // the new slot 2. The second pass steps that electron, the old slot 3, and tests the old slot
    // 4. Two electrons with two draws each make the four requests.
    EXPECT_EQ(f.Step(0.0L, 0.0L), 2);
    EXPECT_EQ(f.table.ElectronCount, 3);
    EXPECT_EQ(f.random.requests.size(), 4u);
    std::vector<int32_t> takenBack;
    for (const MarkCall& c : f.marks.calls)
        if (c.kind == MarkCall::Mark && c.a >= 1000)
            takenBack.push_back(c.a);
    EXPECT_EQ(takenBack, (std::vector<int32_t>{1001, 1003}));
}

TEST(FrameStep, RemovingTheLastSteppedElectronEndsTheFrameWithoutGridRule)
{
    Frame f;
    f.Add(At(0.02L, 0.008L));
    f.Add(At(0.07L, 0.008L)); // beyond the right bound: removed by its step
    f.Add(TElectron{0.0499L, 0.008L, 0, 0, 0, 0, 0, false});
    EXPECT_EQ(f.Step(0.0L, 0.0L), 2);
    EXPECT_EQ(f.table.ElectronCount, 2);
    // The one draw is for the electron at 0.07, tested before its own step. Once it is removed,
    // the electron at 0.0499 moves into slot 2 and would have cost another draw if the rule had
    // run again.
    EXPECT_TRUE(f.random.requests.size() == 1u) << "only the pass after slot 1 applied the grid rule";
}

TEST(GridRule, Cases)
{
    // Draws are out of 100: below 60 takes an electron out on its way in, below 70 on its way
    // back. At 0.0499 both tests apply in turn, so 60 lets it in and 69 then takes it out. A flash
    // on the raster blocks the test going in but not the one coming back.
    const struct {
        const char* name;
        Extended x;
        bool gridPassed;
        uint8_t flash;
        std::vector<int32_t> draws;
        Extended xAfter;
        bool gridPassedAfter;
    } rows[] = {
        {"going in, taken out", 0.05L, false, 0, {59}, 0.0601L, true},
        {"going in, passes", 0.05L, false, 0, {60}, 0.05L, true},
        {"going in with a new excitation", 0.05L, false, 1, {0}, 0.0601L, true},
        {"flash on the raster: not tested", 0.05L, false, 2, {}, 0.05L, false},
        {"on the plane: in, then back and out", 0.0499L, false, 0, {60, 69}, 0.0601L, false},
        {"on the plane: in, then back and stays", 0.0499L, false, 0, {60, 70}, 0.0499L, false},
        {"coming back, taken out", 0.04L, true, 2, {69}, 0.0601L, false},
        {"coming back, passes", 0.04L, true, 0, {70}, 0.04L, false},
        {"in front, never passed", 0.04L, false, 0, {}, 0.04L, false},
        {"behind, already passed", 0.055L, true, 0, {}, 0.055L, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Frame f;
        f.Add(At(0.02L, 0.008L));
        f.Add(TElectron{r.x, 0.008L, 5, 6, 7, 8, r.flash, r.gridPassed});
        for (const int32_t d : r.draws)
            f.random.Push(d);
        // Slot 1 is stepped and slot 2, being last, is just tested, so the checks below see the
        // grid rule's effect alone.
        f.Step(0.0L, 0.0L);
        const TElectron& e = f.table.Electrons[2];
        EXPECT_EQ(f.random.requests, std::vector<int32_t>(r.draws.size(), 100));
        EXPECT_EQ(e.X, r.xAfter);
        EXPECT_EQ(e.GridPassed, r.gridPassedAfter);
        EXPECT_EQ(e.VX, 5);
        EXPECT_EQ(e.VY, 6);
        // Being taken out changes X but not the drawn position, so the next step still knows which
        // mark to take back.
        EXPECT_EQ(e.DrawnX, 7);
        EXPECT_EQ(e.Flash, r.flash);
    }
}

TEST(GridRule, TakenOutElectronLeavesThroughTheCollectorAtItsNextStep)
{
    Frame f;
    f.Add(At(0.02L, 0.008L));
    f.Add(TElectron{0.0501L, 0.008L, 1000, 0, 697, 105, 0, false});
    f.Add(At(0.03L, 0.008L));
    // A draw of 0 takes slot 2 out after the step of slot 1, and its own step follows in the same
    // frame.
    f.random.Push(0);
    f.Step(0.0L, 4e-12L);
    ASSERT_EQ(f.table.ElectronCount, 2);
    // The old mark goes and a new one appears at column 829, for x = 0.0601. Nothing takes that
    // mark back when the electron is removed, so it stays on the picture.
    const std::vector<MarkCall> expected = {NotXor(), Mark(697, 105), Mark(829, 105)};
    EXPECT_EQ(f.marks.calls, expected);
    EXPECT_EQ(f.departures.grid, 1);
    EXPECT_EQ(f.departures.collector, 0) << "taken out by the grid is not a collector arrival";
}
