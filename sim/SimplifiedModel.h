#pragma once

#include "ElectronTable.h"
#include "FrameStep.h"
#include "TubeModel.h"

#include <cstdint>

namespace sim {

// The simplified model: the table stepped by StepFrame, and an electron
// emitted every 0.6 of the spawn period while fewer than 800 are in flight.
class SimplifiedModel final : public TubeModel {
public:
    // Every slot at rest and no electron live; Seed gives the first ones.
    SimplifiedModel();
    void Seed(RandomSource& random) { SeedElectrons(table, random); }

    int32_t Frame(const FrameSettings& frame, TubeMarks& marks, RandomSource& random) override;
    int64_t Live() const override { return table.ElectronCount; }
    const Departures& Left() const override { return departures; }
    // Every slot at rest; the count stays, as the table's clearing keeps it.
    void Clear() override { ClearElectrons(table); }

    static constexpr int32_t EmissionCap = 800;

    ElectronTable table;
    FrameWork work;
    Departures departures;
    // Frames since the last emission.
    int32_t frameCounter = 0;
};

} // namespace sim
