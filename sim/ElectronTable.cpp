#include "ElectronTable.h"

namespace sim {

namespace {

constexpr int32_t SeedCount = 50;
constexpr Extended EmissionLeft = ExtendedConstant(0.001L, 0x3ff5, 0x83126e978d4fdf3bu);
constexpr Extended EmissionTop = ExtendedConstant(0.002L, 0x3ff6, 0x83126e978d4fdf3bu);

// Above the raster's top edge, so the mark never shows, and inside the
// removal bounds, so the record is not removed for its position.
constexpr TElectron RestState{0.0L, ExtendedConstant(-0.0009L, 0xbff4, 0xebedfa43fe5c91d1u), 0.0L, 0.0L, 0, 0, 0,
                              false};

} // namespace

void ClearElectrons(ElectronTable& table)
{
    table.Electrons.fill(RestState);
}

bool AddElectron(ElectronTable& table, Extended X, Extended Y, Extended VX, Extended VY, int32_t DrawnX, int32_t DrawnY)
{
    if (table.ElectronCount >= MaxElectrons)
        return false;
    ++table.ElectronCount;
    table.Electrons[table.ElectronCount] = TElectron{X, Y, VX, VY, DrawnX, DrawnY, 0, false};
    return true;
}

void RemoveElectron(ElectronTable& table, int32_t i)
{
    for (int32_t k = i; k < table.ElectronCount; ++k)
        table.Electrons[k] = table.Electrons[k + 1];
    --table.ElectronCount;
}

ElectronState NewElectronState(RandomSource& random)
{
    // The velocities are whole numbers, exact in integer arithmetic; the
    // position quotients are rounded in extended precision before the sum.
    const int32_t vx = (15000 - random.Random(30000)) * 8;
    const int32_t vy = (15000 - random.Random(30000)) * 8;
    const Extended x = EmissionLeft - static_cast<Extended>(random.Random(20)) / Extended(10000);
    const Extended y = static_cast<Extended>(random.Random(120)) / Extended(10000) + EmissionTop;
    return ElectronState{x, y, static_cast<Extended>(vx), static_cast<Extended>(vy)};
}

void SeedElectrons(ElectronTable& table, RandomSource& random)
{
    // Every Start shows a fresh cloud: without emptying the table first, a
    // later Start would leave the records at rest in the live slots.
    table.ElectronCount = 0;
    for (int32_t n = 0; n < SeedCount; ++n) {
        const ElectronState s = NewElectronState(random);
        AddElectron(table, s.X, s.Y, s.VX, s.VY, 1, 1);
    }
}

} // namespace sim
