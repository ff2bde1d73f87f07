/*
 * Pins down how the electron table is cleared, filled, compacted and seeded. Live electrons occupy
 * slots 1 to ElectronCount, and slots behind them may hold stale records, so several tests dirty
 * such a slot first. FakeRandom supplies the draws and records their ranges, which lets the
 * seeding tests check both the values and the order in which they are drawn. A new run clears the
 * table and then seeds it.
 */
#include "FakeRandom.h"

#include "sim/ElectronTable.h"

#include <gtest/gtest.h>

using namespace sim;

namespace {

// Compares exactly: the resting Y must be the same Extended value, not merely close to it.
bool IsRest(const TElectron& e)
{
    return e.X == 0.0L && e.Y == Extended(-0.0009L) && e.VX == 0 && e.VY == 0 && e.DrawnX == 0 && e.DrawnY == 0 &&
           e.Flash == 0 && !e.GridPassed;
}

// Record n carries n as its drawn position, so a test can tell which record a slot holds after a
// move. Its Y of 0.002 also keeps it from passing for a resting one.
void Fill(ElectronTable& t, int32_t count)
{
    for (int32_t n = 1; n <= count; ++n)
        AddElectron(t, 0.001L * n, 0.002L, n, -n, n, n);
}

} // namespace

TEST(ElectronTable, ClearPutsEverySlotAtRestAndKeepsTheCount)
{
    ElectronTable t;
    Fill(t, 7);
    // Slot 900 lies far behind the seven live electrons, so clearing just the live part would be
    // noticed.
    t.Electrons[900].Flash = 2;
    ClearElectrons(t);
    EXPECT_EQ(t.ElectronCount, 7);
    for (int32_t i = 1; i <= MaxElectrons; ++i)
        ASSERT_TRUE(IsRest(t.Electrons[i])) << "slot " << i;
}

TEST(ElectronTable, AddAppendsFreshRecordBehindTheLiveOnes)
{
    ElectronTable t;
    Fill(t, 2);
    // Leftovers in the next free slot: adding must overwrite the flash and the grid mark as well.
    t.Electrons[3].Flash = 2;
    t.Electrons[3].GridPassed = true;
    EXPECT_TRUE(AddElectron(t, 0.01L, 0.005L, 3.0L, -4.0L, 1, 1));
    EXPECT_EQ(t.ElectronCount, 3);
    const TElectron& e = t.Electrons[3];
    EXPECT_EQ(e.X, Extended(0.01L));
    EXPECT_EQ(e.Y, Extended(0.005L));
    EXPECT_EQ(e.VX, 3.0L);
    EXPECT_EQ(e.VY, -4.0L);
    EXPECT_EQ(e.DrawnX, 1);
    EXPECT_EQ(e.DrawnY, 1);
    EXPECT_EQ(e.Flash, 0);
    EXPECT_FALSE(e.GridPassed);
}

TEST(ElectronTable, AddToFullTableWritesNothing)
{
    ElectronTable t;
    Fill(t, MaxElectrons);
    const TElectron last = t.Electrons[MaxElectrons];
    EXPECT_FALSE(AddElectron(t, 1, 1, 1, 1, 5, 5));
    EXPECT_EQ(t.ElectronCount, MaxElectrons);
    EXPECT_EQ(t.Electrons[MaxElectrons].X, last.X);
}

TEST(ElectronTable, RemoveClosesTheGapAndLeavesTheOldLastSlot)
{
    ElectronTable t;
    Fill(t, 3);
    RemoveElectron(t, 1);
    EXPECT_EQ(t.ElectronCount, 2);
    EXPECT_EQ(t.Electrons[1].DrawnX, 2);
    EXPECT_EQ(t.Electrons[2].DrawnX, 3);
    EXPECT_EQ(t.Electrons[3].DrawnX, 3) << "the vacated slot keeps a copy of its record";

    // Slot 2 is now the last live one, so nothing moves. The drawn columns go from 1, 2, 3 to 2,
    // 3, 3 with the first removal and stay so with this one.
    RemoveElectron(t, 2);
    EXPECT_EQ(t.ElectronCount, 1);
    EXPECT_EQ(t.Electrons[1].DrawnX, 2);
    EXPECT_EQ(t.Electrons[2].DrawnX, 3);
}

TEST(ElectronTable, NewElectronStateAtBothEndsOfTheDraws)
{
    FakeRandom zeros({0, 0, 0, 0});
    const ElectronState lo = NewElectronState(zeros);
    EXPECT_EQ(lo.VX, 120000.0L);
    EXPECT_EQ(lo.VY, 120000.0L);
    EXPECT_EQ(lo.X, Extended(0.001L));
    EXPECT_EQ(lo.Y, Extended(0.002L));
    EXPECT_EQ(zeros.requests, (std::vector<int32_t>{30000, 30000, 20, 120}));

    // The largest answers for ranges 30000, 30000, 20 and 120. A draw never reaches its range, so
    // the speeds are not symmetric: (15000 - 29999) * 8 = -119992, against +120000 for a draw of
    // 0.
    FakeRandom highs({29999, 29999, 19, 119});
    const ElectronState hi = NewElectronState(highs);
    EXPECT_EQ(hi.VX, -119992.0L);
    EXPECT_EQ(hi.VY, -119992.0L);
    EXPECT_EQ(hi.X, Extended(0.001L) - Extended(19) / Extended(10000));
    EXPECT_EQ(hi.Y, Extended(119) / Extended(10000) + Extended(0.002L));
    EXPECT_DOUBLE_EQ(static_cast<double>(hi.X), -0.0009);
    EXPECT_DOUBLE_EQ(static_cast<double>(hi.Y), 0.0139);
}

TEST(ElectronTable, NewElectronStateKeepsTheDrawOrder)
{
    // Four different draws, so two swapped ones would show: VX 119992, VY 119984, X 0.0007 and Y
    // 0.0024.
    FakeRandom r({1, 2, 3, 4});
    const ElectronState s = NewElectronState(r);
    EXPECT_EQ(s.VX, (15000 - 1) * 8);
    EXPECT_EQ(s.VY, (15000 - 2) * 8);
    EXPECT_EQ(s.X, Extended(0.001L) - Extended(3) / Extended(10000));
    EXPECT_EQ(s.Y, Extended(4) / Extended(10000) + Extended(0.002L));
}

TEST(ElectronTable, SeedTakesTwoHundredDrawsInElectronOrder)
{
    std::vector<int32_t> script;
    // The values stay inside their ranges up to the last electron, whose draws are 49, 98, 9 and
    // 109.
    for (int32_t n = 0; n < 50; ++n)
        script.insert(script.end(), {n, 2 * n, n % 20, n + 60});
    FakeRandom r(script);
    ElectronTable t;
    SeedElectrons(t, r);

    ASSERT_EQ(r.requests.size(), 200u);
    EXPECT_EQ(t.ElectronCount, 50);
    for (int32_t n = 0; n < 50; ++n) {
        SCOPED_TRACE(n);
        const TElectron& e = t.Electrons[n + 1];
        EXPECT_EQ(e.VX, (15000 - n) * 8);
        EXPECT_EQ(e.VY, (15000 - 2 * n) * 8);
        EXPECT_EQ(e.X, Extended(0.001L) - Extended(n % 20) / Extended(10000));
        EXPECT_EQ(e.Y, Extended(n + 60) / Extended(10000) + Extended(0.002L));
        EXPECT_EQ(e.DrawnX, 1);
        EXPECT_EQ(e.DrawnY, 1);
        EXPECT_EQ(e.Flash, 0);
        EXPECT_FALSE(e.GridPassed);
    }
}

// A later Start must show a fresh cloud of 50, whatever the last run left.
TEST(ElectronTable, StartAfterARunSeedsFiftyFreshElectrons)
{
    // Fewer than, exactly and more than the 50 electrons that seeding leaves.
    for (const int32_t left : {20, 50, 300}) {
        SCOPED_TRACE(left);
        ElectronTable t;
        Fill(t, left);
        FakeRandom r({}, 5);
        // Clearing comes first, since afterwards it would put the new electrons back at rest. It
        // keeps the old count, so seeding has to set 50 itself.
        ClearElectrons(t);
        SeedElectrons(t, r);
        EXPECT_EQ(t.ElectronCount, 50);
        for (int32_t i = 1; i <= 50; ++i) {
            ASSERT_FALSE(IsRest(t.Electrons[i])) << "slot " << i;
            ASSERT_EQ(t.Electrons[i].DrawnX, 1);
            ASSERT_EQ(t.Electrons[i].X, Extended(0.001L) - Extended(5) / Extended(10000));
        }
    }
}
